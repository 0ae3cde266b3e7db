#pragma once

#include "context/main_context.h"
#include "status_notice.h"

#include <QObject>
#include <QSet>

namespace tallyvan {

class MasterListCommands;
class YourListCommands;

// Watches the files the Master List and Your List were read from or saved to. When one changes
// on disk (a synced folder brought another machine's version), a list with no changes of its own
// since then is read again quietly; one with changes asks first.
class ListFileWatch : public QObject {
    Q_OBJECT
public:
    ListFileWatch(MainContext& ctx, MasterListCommands& masterList, YourListCommands& yourList,
                  QObject* parent = nullptr);
    ~ListFileWatch() override;

    // Once the load step has run: the Master List it read is followed too.
    void start();
    // The watcher's notice: `path` was changed, replaced or removed.
    void fileChanged(const QString& path);

private:
    void masterListFiled();
    void yourListFiled();
    void rewatch();
    void showReloaded(const QString& what, const QString& path);

    MainContext& m_ctx;
    MasterListCommands& m_masterList;
    YourListCommands& m_yourList;
    StatusNotice m_notice;
    // The lists as they stood when last read or saved: "no changes here" means equal to these,
    // whatever the saved-flags say (selecting an entry marks Your List changed).
    QStringList m_masterAsFiled;
    QList<YourListEntry> m_yourAsFiled;
    // The disk's contents the user chose to keep their own list over: not asked about again.
    QByteArray m_masterRefused;
    QByteArray m_yourRefused;
    // The files whose damage on a reload was told in this run: told once, however often the file
    // changes after.
    QSet<QString> m_damageTold;
};

} // namespace tallyvan
