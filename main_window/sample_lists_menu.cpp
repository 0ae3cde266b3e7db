/*
 * Fills a submenu with an action for each sample list and hands the chosen one to the Master List
 * commands. The constructor builds it without samples; setPlace then reads a folder's index and
 * rebuilds it.
 */
#include "sample_lists_menu.h"

#include "main_window_text.h"
#include "master_list_commands.h"

#include <QAction>
#include <QMenu>

namespace tallyvan {

SampleListsMenu::SampleListsMenu(QMenu* openMenu, MasterListCommands& commands, QObject* parent)
    : QObject(parent), m_commands(commands) {
    m_menu = new QMenu(MainWindowText::tr("Sample &lists"), openMenu);
    m_menu->setObjectName(QStringLiteral("mnuSampleLists"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuSampleLists"));
    openMenu->addMenu(m_menu);
    rebuild();
}

void SampleListsMenu::setPlace(const QString& samplesRoot, const QString& language) {
    m_folder = sampleFolderFor(samplesRoot, language);
    m_samples = m_folder.isEmpty() ? QList<SampleList>() : readSampleIndex(m_folder);
    rebuild();
}

void SampleListsMenu::rebuild() {
    // Deletes the actions the menu owns, and their connections with them, so a rebuild leaves no
    // duplicates.
    m_menu->clear();
    for (const SampleList& sample : std::as_const(m_samples)) {
        QAction* action = m_menu->addAction(sample.caption);
        action->setObjectName(QStringLiteral("sample-") + sample.name);
        // Each action keeps its own copy of the sample, while m_folder is read when it is chosen.
        connect(action, &QAction::triggered, this,
                [this, sample] { m_commands.openSample(m_folder, sample); });
    }
    if (m_samples.isEmpty()) {
        // A copy put together without its samples says so rather than showing an empty menu.
        QAction* none = m_menu->addAction(MainWindowText::tr("No sample lists found"));
        none->setEnabled(false);
    }
}

} // namespace tallyvan
