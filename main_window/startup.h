#pragma once

#include "platform/services.h"
#include "windows/splash_window.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace tallyvan {

class MainWindow;

// The data directory: the program's own directory when it can be written to (a portable
// install), otherwise `fallbackDir`, created when missing. When neither can be written to, the
// program directory: its state can still be read, and failed writes are reported at shut-down.
QString chooseDataDirectory(const QString& programDir, const QString& fallbackDir);

// Takes the program from its start to a ready main window: the splash window and the wait
// cursor, the main window's load step, the main window shown, and, once the splash window's
// timer has fired and the load step has ended, the zoom cue, the splash closed and the cursor
// back to normal.
class Startup : public QObject {
    Q_OBJECT
public:
    enum class Phase { NotStarted, Loading, Shown, Ready, Closed };

    Startup(const Services& services, const QString& dataDir, int splashDelayMs = kSplashDelayMs,
            QObject* parent = nullptr);
    ~Startup() override;

    static constexpr int kSplashDelayMs = 3000;

    // Creates and loads the main window and shows it; returns before the splash window closes
    // unless the load step outlasted the splash delay.
    void run();

    Phase phase() const { return m_phase; }
    MainWindow* mainWindow() const { return m_window.get(); }
    SplashWindow* splashWindow() const { return m_splash; } // null once closed

signals:
    void ready(); // the splash window has closed and the pointer is normal again

private:
    void splashTimerElapsed();
    void finish();
    void mainWindowClosed();
    void closeSplash();
    void restoreCursor();

    Services m_services;
    QString m_dataDir;
    int m_splashDelayMs;
    Phase m_phase = Phase::NotStarted;
    bool m_splashDue = false;
    bool m_cursorWaiting = false;
    QElapsedTimer m_sinceSplash;
    std::unique_ptr<MainWindow> m_window;
    QPointer<SplashWindow> m_splash;
};

} // namespace tallyvan
