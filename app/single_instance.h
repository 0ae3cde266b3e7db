#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tallyvan {

// One program per state folder. Two runs on one folder would each write "Memory", "Recent" and
// the word lists at exit, and the last to exit would drop what the other remembered. The first
// run holds a lock for the folder and listens on a local socket; a later start with the same
// folder hands its command line over and ends. Another user, or another portable copy, has a
// folder of its own and runs beside it.
//
// The lock and the socket live in the user's runtime folder, named after the state folder's
// canonical path, so they never land in a synced folder and vanish with the session.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Ours,       // this run holds the folder
        HandedOver, // another run holds it and took the files
        Unreachable // another run holds it but did not answer in time
    };

    explicit SingleInstance(const QString& stateFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder for this run, or hands `files` to the run that holds it, waiting at most
    // `waitMs` for it to answer. A lock left by a run that died is taken over.
    Claim claim(const QStringList& files, int waitMs = 5000);

    QString lockPath() const { return m_lockPath; }
    QString socketPath() const { return m_socketPath; }

signals:
    // In the run that holds the folder: a later start asked for these files (possibly none) and
    // for the window to come to the front.
    void handedOver(const QStringList& files);

private:
    bool listen();
    bool handOver(const QStringList& files, int waitMs);
    void receive();

    QString m_lockPath;
    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace tallyvan
