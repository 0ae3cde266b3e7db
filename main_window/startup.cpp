#include "startup.h"

#include "core/file_replace.h"
#include "main_window.h"
#include "recovery_keeper.h"
#include "windows/splash_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

namespace tallyvan {

namespace {
// Permission bits do not tell the whole story (read-only mounts, ACLs): try to make a file.
bool isWritableDirectory(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".tallyvan-probe-XXXXXX")));
    return probe.open();
}
} // namespace

QString chooseDataDirectory(const QString& programDir, const QString& fallbackDir) {
    if (isWritableDirectory(programDir))
        return QDir(programDir).absolutePath();
    if (!fallbackDir.isEmpty() && QDir().mkpath(fallbackDir) && isWritableDirectory(fallbackDir))
        return QDir(fallbackDir).absolutePath();
    return QDir(programDir).absolutePath();
}

Startup::Startup(const Services& services, const QString& dataDir, int splashDelayMs,
                 QObject* parent)
    : QObject(parent), m_services(services), m_dataDir(dataDir), m_splashDelayMs(splashDelayMs) {}

Startup::~Startup() {
    delete m_splash.data();
    restoreCursor();
}

void Startup::run() {
    if (m_phase != Phase::NotStarted)
        return;
    m_window = std::make_unique<MainWindow>(m_services, m_dataDir);
    connect(m_window.get(), &MainWindow::closed, this, &Startup::mainWindowClosed);

    // Stage 1: the splash window, the wait cursor, and one pass of the event loop to draw them.
    m_phase = Phase::Loading;
    m_splash = new SplashWindow(m_splashDelayMs);
    connect(m_splash, &SplashWindow::timerElapsed, this, &Startup::splashTimerElapsed);
    m_sinceSplash.start();
    m_splash->show();
    m_cursorWaiting = true;
    m_services.cursor->setWaiting(true);
    m_services.pump->pump();

    // Stage 2: the load step, then the main window is shown; the wait cursor stays. Scratch
    // copies of saves killed in an earlier run go first: each may hold a whole list.
    removeStaleSaveScratchFiles(m_dataDir);
    m_window->load();
    m_window->show();
    m_splash->raise(); // the splash stays in front until its timer brings the main window forward
    m_phase = Phase::Shown;

    // The timer cannot interrupt the load step; when it came due meanwhile, finish now.
    if (m_splashDue || m_sinceSplash.elapsed() >= m_splashDelayMs)
        finish();
}

void Startup::splashTimerElapsed() {
    if (m_phase == Phase::Loading)
        m_splashDue = true; // fired in stage 1's event pass: wait for the load step
    else if (m_phase == Phase::Shown)
        finish();
}

// Stage 3.
void Startup::finish() {
    if (m_phase != Phase::Shown)
        return;
    m_phase = Phase::Ready; // before the event pass, which may run queued user actions
    if (m_splash)
        m_splash->timer()->stop();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_services.sounds->play(Cue::Zoom);
    m_services.pump->pump();
    closeSplash();
    restoreCursor();
    // Once the window is up and the pointer normal: the question is about what it will show.
    if (m_phase == Phase::Ready)
        m_window->recoveryKeeper().offerLeftCopies();
    if (m_phase == Phase::Ready)
        emit ready();
}

// Closing the main window ends the program, so nothing of the start-up may bring it back.
void Startup::mainWindowClosed() {
    m_phase = Phase::Closed;
    closeSplash();
    restoreCursor();
}

void Startup::closeSplash() {
    if (!m_splash)
        return;
    SplashWindow* splash = m_splash;
    m_splash = nullptr;
    splash->timer()->stop();
    splash->close();
    splash->deleteLater();
}

void Startup::restoreCursor() {
    if (!m_cursorWaiting)
        return;
    m_cursorWaiting = false;
    m_services.cursor->setWaiting(false);
}

} // namespace tallyvan
