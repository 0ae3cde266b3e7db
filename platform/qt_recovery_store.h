#pragma once

#include "platform/services.h"

#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

namespace tallyvan {

// Each run's copy is "Recovery-<run>" in the state folder, next to "Recovery-<run>.lock", which
// the run holds for as long as it lives: a copy whose lock can be taken belongs to a run that
// ended; a lock without its copy, once taken, is removed. Copies are written on a thread of their
// own, one job after another, so a big list never holds up the window and a remove can never be
// overtaken by an older save.
class QtRecoveryStore : public RecoveryStore {
public:
    QtRecoveryStore();
    ~QtRecoveryStore() override;

    void setFolder(const QString& folder) override;
    void save(const RecoveryCopy& copy) override;
    void remove() override;
    bool flush() override;
    QList<LeftRecoveryCopy> leftCopies() override;
    void discardLeft(const QString& id) override;

    QString copyPath() const { return m_copyPath; }
    // Why the last write failed; empty when it went well.
    QString lastError() const;

private:
    template <class Job> void post(Job job);

    QString m_folder;
    QString m_copyPath;
    std::unique_ptr<QLockFile> m_ownLock;
    QHash<QString, std::shared_ptr<QLockFile>> m_heldLeft;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    // Lives on the thread that made the store, where `saveDone` is called; its end drops the calls
    // still on their way.
    std::unique_ptr<QObject> m_caller;
    std::atomic<quint64> m_latest{0};
    mutable QMutex m_errorMutex;
    QString m_lastError;
};

} // namespace tallyvan
