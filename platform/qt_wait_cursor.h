#pragma once

#include "platform/services.h"

namespace tallyvan {

// The application-wide wait cursor. Setting the state it already has changes nothing, so
// any number of "waiting" calls is undone by one "not waiting".
class QtWaitCursor : public WaitCursor {
public:
    ~QtWaitCursor() override;
    void setWaiting(bool waiting) override;
    bool isWaiting() const { return m_waiting; }

private:
    bool m_waiting = false;
};

} // namespace tallyvan
