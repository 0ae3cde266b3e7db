/*
 * Declares the Qt-backed beep service, reached by callers through the SystemBeep interface.
 */
#pragma once

#include "platform/services.h"

namespace tallyvan {

class QtSystemBeep : public SystemBeep {
public:
    void beep() override;
};

} // namespace tallyvan
