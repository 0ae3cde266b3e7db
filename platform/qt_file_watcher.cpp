/*
 * Reports changes to a set of files once they have gone quiet. watch() sets the wanted paths,
 * noticed() collects notices in m_pending and restarts the single-shot timer, and settled() calls
 * the changed callback for each path that is ready.
 */
#include "platform/qt_file_watcher.h"

#include <QFileInfo>

namespace tallyvan {

namespace {
// How long a file that was replaced may stay missing before it counts as removed.
constexpr int kMissingRounds = 10;
} // namespace

QtFileWatcher::QtFileWatcher(int settleMs) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle,
                     [this](const QString& path) { noticed(path); });
    QObject::connect(&m_settle, &QTimer::timeout, &m_settle, [this] { settled(); });
}

void QtFileWatcher::watch(const QStringList& paths) {
    QStringList wanted;
    for (const QString& path : paths)
        if (!path.isEmpty() && !wanted.contains(path))
            wanted.append(path);
    m_paths = wanted;
    const QStringList watched = m_watcher.files();
    for (const QString& path : watched)
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    for (const QString& path : wanted)
        if (!watched.contains(path) && QFileInfo::exists(path))
            m_watcher.addPath(path);
    // A path no longer wanted must not be reported when the timer fires.
    m_pending.intersect(QSet<QString>(wanted.begin(), wanted.end()));
}

void QtFileWatcher::noticed(const QString& path) {
    if (!m_paths.contains(path))
        return;
    m_pending.insert(path);
    // The count is shared by all pending paths, so a notice for one renews the wait for the
    // others.
    m_missingRounds = 0;
    m_settle.start();
}

void QtFileWatcher::settled() {
    bool waiting = false;
    // Iterates over a copy, because the loop removes entries and the callback may call watch(),
    // which also edits m_pending.
    const QSet<QString> pending = m_pending;
    for (const QString& path : pending) {
        const bool exists = QFileInfo::exists(path);
        if (exists && !m_watcher.files().contains(path))
            m_watcher.addPath(path);
        // Between the old file's removal and the new one's arrival, wait a little longer.
        if (!exists && m_missingRounds < kMissingRounds) {
            waiting = true;
            continue;
        }
        m_pending.remove(path);
        if (changed)
            changed(path);
    }
    // At 300 ms a round, a missing file is reported on the eleventh timeout, about 3.3 seconds
    // after the last notice.
    if (waiting) {
        ++m_missingRounds;
        m_settle.start();
    }
}

} // namespace tallyvan
