/*
 * Lets code that holds an EventPump process Qt's waiting events.
 */
#pragma once

#include "platform/services.h"

namespace tallyvan {

class QtEventPump : public EventPump {
public:
    void pump() override;
};

} // namespace tallyvan
