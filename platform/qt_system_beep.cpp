/*
 * Sounds the application's alert through Qt's static call, keeping no state.
 */
#include "platform/qt_system_beep.h"

#include <QApplication>

namespace tallyvan {

void QtSystemBeep::beep() {
    QApplication::beep();
}

} // namespace tallyvan
