/*
 * Keeps at most one entry of its own on Qt's override cursor stack, which the destructor takes off
 * if still there.
 */
#include "platform/qt_wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tallyvan {

QtWaitCursor::~QtWaitCursor() {
    setWaiting(false);
}

void QtWaitCursor::setWaiting(bool waiting) {
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    if (waiting)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tallyvan
