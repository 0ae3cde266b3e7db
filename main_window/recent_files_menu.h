#pragma once

#include "core/recent_files.h"

#include <QObject>

class QAction;
class QMenu;

namespace tallyvan {

class MasterListCommands;
class YourListCommands;

// File > Open Recent, right after the Open submenu: the lists last opened or saved, newest first,
// each with its kind; a file no longer there is shown greyed out. Choosing one opens it as Open
// would, without the file dialog. The list is written to its state file whenever it changes.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // It goes into `fileMenu` before `before`.
    RecentFilesMenu(QMenu* fileMenu, QAction* before, const QString& dataDir,
                    MasterListCommands& masterList, YourListCommands& yourList,
                    QObject* parent = nullptr);

    QMenu* menu() const { return m_menu; }
    const RecentFiles& files() const { return m_files; }

private:
    void take(RecentFiles::Kind kind, const QString& path);
    void rebuild();
    void open(const RecentFiles::Entry& entry);
    void store();

    QString m_statePath;
    MasterListCommands& m_masterList;
    YourListCommands& m_yourList;
    RecentFiles m_files;
    QMenu* m_menu = nullptr;
};

} // namespace tallyvan
