#include "app/handed_over_files.h"

#include "app/launch.h"
#include "main_window/main_window.h"

#include <QApplication>

namespace tallyvan {

HandedOverFiles::HandedOverFiles(MainWindow& window, QObject* parent)
    : QObject(parent), m_window(window) {
    // A modal window gives no signal when it closes that reaches us here; looking twice a second
    // while files wait costs nothing otherwise.
    m_retry.setInterval(500);
    connect(&m_retry, &QTimer::timeout, this, &HandedOverFiles::openWaiting);
}

void HandedOverFiles::setReady() {
    m_ready = true;
    openWaiting();
}

void HandedOverFiles::deliver(const QStringList& files) {
    m_waiting.append(files);
    m_wantsFront = true;
    openWaiting();
}

void HandedOverFiles::openWaiting() {
    if (m_ready && m_wantsFront) {
        // Brought forward even while a question is up, so the user sees why nothing opened yet.
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
        m_window.show();
        m_window.raise();
        m_window.activateWindow();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
        m_wantsFront = false;
    }
    if (!m_ready || QApplication::activeModalWidget() != nullptr) {
        if (!m_waiting.isEmpty() && m_ready)
            m_retry.start();
        return;
    }
    m_retry.stop();
    // One at a time: opening one may ask a question, and the rest wait for its answer.
    while (!m_waiting.isEmpty()) {
        const QString file = m_waiting.takeFirst();
        openListFile(m_window, file);
        if (QApplication::activeModalWidget() != nullptr) {
            if (!m_waiting.isEmpty())
                m_retry.start();
            return;
        }
    }
}

} // namespace tallyvan
