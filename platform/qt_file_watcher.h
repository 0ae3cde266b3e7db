#pragma once

#include "platform/services.h"

#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

namespace tallyvan {

// QFileSystemWatcher on the open list files. A file replaced by a rename (how synced folders and
// careful editors save) drops out of the watcher, so it is watched again as soon as the new file
// is there. Notices are held back until the file has been quiet for a moment: one write often
// raises several, and a half-written file is not worth reading.
class QtFileWatcher : public FileWatcher {
public:
    explicit QtFileWatcher(int settleMs = 300);

    void watch(const QStringList& paths) override;

private:
    void noticed(const QString& path);
    void settled();

    QFileSystemWatcher m_watcher;
    QStringList m_paths;
    QSet<QString> m_pending;
    QTimer m_settle;
    int m_missingRounds = 0;
};

} // namespace tallyvan
