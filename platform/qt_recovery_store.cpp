#include "platform/qt_recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace tallyvan {

namespace {
const QString kPrefix = QStringLiteral("Recovery-");
const QString kLockSuffix = QStringLiteral(".lock");
} // namespace

QtRecoveryStore::QtRecoveryStore() : m_caller(std::make_unique<QObject>()) {
    m_thread.setObjectName(QStringLiteral("recovery copies"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

QtRecoveryStore::~QtRecoveryStore() {
    m_thread.quit();
    m_thread.wait();
}

void QtRecoveryStore::setFolder(const QString& folder) {
    m_folder = folder;
    // The process id alone could come round again after a crash; the random part keeps a new
    // run from taking over the copy of an old one.
    const QString run = QStringLiteral("%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_copyPath = QDir(folder).filePath(kPrefix + run);
    m_ownLock = std::make_unique<QLockFile>(m_copyPath + kLockSuffix);
    // A live run's lock never goes stale by age: only its end frees it.
    m_ownLock->setStaleLockTime(0);
    m_ownLock->tryLock(0);
}

template <class Job> void QtRecoveryStore::post(Job job) {
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

void QtRecoveryStore::save(const RecoveryCopy& copy) {
    if (m_copyPath.isEmpty())
        return;
    const quint64 job = ++m_latest;
    post([this, job, copy, path = m_copyPath] {
        // A newer save or remove is queued behind this one: writing now would be wasted.
        if (job != m_latest.load())
            return;
        QString error;
        if (!writeRecoveryCopy(path, copy, &error) && error.isEmpty())
            error = QStringLiteral("?");
        {
            QMutexLocker locker(&m_errorMutex);
            m_lastError = error;
        }
        QMetaObject::invokeMethod(
            m_caller.get(),
            [this, error] {
                if (saveDone)
                    saveDone(error);
            },
            Qt::QueuedConnection);
    });
}

void QtRecoveryStore::remove() {
    if (m_copyPath.isEmpty())
        return;
    ++m_latest;
    post([this, path = m_copyPath] {
        // No copy is wanted: nothing of this run is left unwritten, whatever failed before.
        QFile::remove(path);
        QMutexLocker locker(&m_errorMutex);
        m_lastError.clear();
    });
}

bool QtRecoveryStore::flush() {
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
    return lastError().isEmpty();
}

QString QtRecoveryStore::lastError() const {
    QMutexLocker locker(&m_errorMutex);
    return m_lastError;
}

QList<LeftRecoveryCopy> QtRecoveryStore::leftCopies() {
    QList<LeftRecoveryCopy> left;
    if (m_folder.isEmpty())
        return left;
    const QDir dir(m_folder);
    const QStringList names =
        dir.entryList({kPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
    const QString own = QFileInfo(m_copyPath).fileName();
    const QSet<QString> present(names.cbegin(), names.cend());
    for (const QString& name : names) {
        if (name.endsWith(kLockSuffix)) {
            // A run killed before it had anything to keep leaves its lock alone: once its run
            // has ended (the lock can be taken), nothing is left for it to guard.
            const QString copyName = name.chopped(kLockSuffix.size());
            if (copyName == own || present.contains(copyName) ||
                m_heldLeft.contains(copyName.mid(kPrefix.size())))
                continue;
            QLockFile stale(dir.filePath(name));
            stale.setStaleLockTime(0);
            if (stale.tryLock(0))
                stale.unlock();
            continue;
        }
        if (name == own)
            continue;
        const QString id = name.mid(kPrefix.size());
        if (m_heldLeft.contains(id))
            continue;
        auto lock = std::make_shared<QLockFile>(dir.filePath(name + kLockSuffix));
        lock->setStaleLockTime(0);
        // Taken only when the run that wrote the copy has ended.
        if (!lock->tryLock(0))
            continue;
        std::optional<RecoveryCopy> copy = readRecoveryCopy(dir.filePath(name));
        if (!copy)
            continue; // not a copy this run can read: left alone, and not offered
        m_heldLeft.insert(id, lock);
        left.append({id, std::move(*copy)});
    }
    std::sort(left.begin(), left.end(), [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) {
        return a.copy.changed < b.copy.changed;
    });
    return left;
}

void QtRecoveryStore::discardLeft(const QString& id) {
    const std::shared_ptr<QLockFile> lock = m_heldLeft.take(id);
    QFile::remove(QDir(m_folder).filePath(kPrefix + id));
    if (lock)
        lock->unlock(); // removes the lock file too
}

} // namespace tallyvan
