#include "recent_files_menu.h"

#include "main_window_text.h"
#include "master_list_commands.h"
#include "your_list_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tallyvan {

RecentFilesMenu::RecentFilesMenu(QMenu* fileMenu, QAction* before, const QString& dataDir,
                                 MasterListCommands& masterList, YourListCommands& yourList,
                                 QObject* parent)
    : QObject(parent), m_statePath(QDir(dataDir).filePath(RecentFiles::fileName())),
      m_masterList(masterList), m_yourList(yourList) {
    m_files.read(m_statePath);
    // A level up from where it began: two clicks from the File menu, not three.
    m_menu = new QMenu(MainWindowText::tr("Open &Recent"), fileMenu);
    fileMenu->insertMenu(before, m_menu);
    m_menu->setObjectName(QStringLiteral("recentFilesMenu"));
    m_menu->menuAction()->setObjectName(QStringLiteral("recentFilesMenu"));
    m_menu->setToolTipsVisible(true);
    // Built when it opens, so a file deleted meanwhile shows greyed out.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFilesMenu::rebuild);
    rebuild();

    connect(&masterList, &MasterListCommands::fileTaken, this,
            [this](const QString& path) { take(RecentFiles::Kind::MasterList, path); });
    connect(&yourList, &YourListCommands::fileTaken, this,
            [this](const QString& path) { take(RecentFiles::Kind::YourList, path); });
}

void RecentFilesMenu::take(RecentFiles::Kind kind, const QString& path) {
    // Saving the same list again and again leaves the list as it was: not written each time.
    if (m_files.add(kind, QFileInfo(path).absoluteFilePath()))
        store();
}

void RecentFilesMenu::store() {
    // The list is a convenience: a folder that cannot take it costs the list, never a command.
    static_cast<void>(m_files.write(m_statePath));
}

void RecentFilesMenu::rebuild() {
    m_menu->clear();
    int number = 0;
    for (const RecentFiles::Entry& entry : m_files.entries()) {
        ++number;
        const QString kind = entry.kind == RecentFiles::Kind::MasterList
                                 ? MainWindowText::tr("Master List")
                                 : MainWindowText::tr("Your List");
        const QString caption = QStringLiteral("&%1 %2 (%3)")
                                    .arg(QString::number(number % 10),
                                         menuText(QFileInfo(entry.path).fileName()), kind);
        QAction* action = m_menu->addAction(caption);
        action->setToolTip(entry.path);
        action->setStatusTip(entry.path);
        action->setEnabled(QFileInfo(entry.path).isFile());
        connect(action, &QAction::triggered, this, [this, entry] { open(entry); });
    }
    if (m_files.entries().isEmpty()) {
        QAction* none = m_menu->addAction(MainWindowText::tr("No recent files"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(MainWindowText::tr("&Clear Recent"));
    clear->setObjectName(QStringLiteral("clearRecentFiles"));
    clear->setEnabled(!m_files.entries().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        m_files.clear();
        store();
    });
}

void RecentFilesMenu::open(const RecentFiles::Entry& entry) {
    if (entry.kind == RecentFiles::Kind::MasterList)
        m_masterList.openPath(entry.path);
    else
        m_yourList.openPath(entry.path);
}

} // namespace tallyvan
