#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tallyvan {

class MainWindow;

// Opens the files a later start handed over, and brings the window to the front. The files wait
// while the program is still starting or a modal window is up (a save question, a file
// dialog): opening a list under an open question would answer for the user.
class HandedOverFiles : public QObject {
    Q_OBJECT

public:
    explicit HandedOverFiles(MainWindow& window, QObject* parent = nullptr);

    // The program has finished starting; files that came in before open now.
    void setReady();

    void deliver(const QStringList& files);

    QStringList waiting() const { return m_waiting; }

private:
    void openWaiting();

    MainWindow& m_window;
    QStringList m_waiting;
    bool m_ready = false;
    bool m_wantsFront = false;
    QTimer m_retry;
};

} // namespace tallyvan
