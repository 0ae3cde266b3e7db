#pragma once

#include "platform/services.h"

namespace tallyvan {

// The main window's event pump, telling whether a command is running it: what comes from
// outside (a check from the phone) waits until the command is over instead of landing inside its
// chain of events.
class WatchedEventPump : public EventPump {
public:
    explicit WatchedEventPump(EventPump* inner) : m_inner(inner) {}

    void pump() override {
        ++m_depth;
        m_inner->pump();
        --m_depth;
    }
    bool pumping() const { return m_depth > 0; }

private:
    EventPump* m_inner;
    int m_depth = 0;
};

} // namespace tallyvan
