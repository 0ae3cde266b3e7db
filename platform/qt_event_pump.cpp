/*
 * Handles the Qt events already waiting, then returns to its caller.
 */
#include "platform/qt_event_pump.h"

#include <QCoreApplication>

namespace tallyvan {

void QtEventPump::pump() {
    QCoreApplication::processEvents();
}

} // namespace tallyvan
