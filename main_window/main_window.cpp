#include "main_window.h"

#include "category_view.h"
#include "check_file_keeper.h"
#include "check_off_commands.h"
#include "core/state_files.h"
#include "entry_editor.h"
#include "item_adder.h"
#include "list_file_watch.h"
#include "main_window_layout.h"
#include "main_window_text.h"
#include "master_list_commands.h"
#include "menus.h"
#include "picture_icons.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "printing/print_your_list.h"
#include "recent_files_menu.h"
#include "recovery_keeper.h"
#include "sample_lists_menu.h"
#include "shut_down.h"
#include "status_bar_indicators.h"
#include "tool_window_commands.h"
#include "undo_history.h"
#include "your_list_commands.h"
#include "your_list_sharing.h"
#include "zoom_commands.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

namespace tallyvan {

namespace {
// A box refilled in bulk picks its first item as the current one; the editor starts empty.
void emptyEditText(ComboBox* box) {
    box->setCurrentIndex(-1);
    box->setText(QString());
}
} // namespace

MainWindow::MainWindow(const Services& services, const QString& dataDir, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Tallyvan"));
    setWindowIcon(pictures::windowIcon());
    // Fixed single border: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    m_ctx.window = this;
    m_ctx.services = services;
    if (services.pump) {
        m_pumpWatch = std::make_unique<WatchedEventPump>(services.pump);
        m_ctx.services.pump = m_pumpWatch.get();
    }
    m_ctx.state.dataDir = dataDir;

    buildMainWindowLayout(*this, m_ctx.ui, m_ctx.state);
    // The title labels show the documents' titles; nothing writes them otherwise.
    for (auto [document, label] :
         {std::pair{&m_ctx.state.masterListDocument, m_ctx.ui.masterListTitle},
          std::pair{&m_ctx.state.yourListDocument, m_ctx.ui.yourListTitle}}) {
        document->setTitle(label->text());
        connect(document, &ListDocument::titleChanged, label, &QLabel::setText);
    }
    m_indicators =
        new StatusBarIndicators({m_ctx.ui.panels[0], m_ctx.ui.panels[1], m_ctx.ui.panels[3],
                                 m_ctx.ui.panels[4], m_ctx.ui.panels[5]},
                                this);

    // The commands connect themselves to the controls, so they come after them; they record
    // their steps into the histories, so those come first.
    m_histories = std::make_unique<ListHistories>(m_ctx);
    m_ctx.histories = m_histories.get();
    m_entryEditor = std::make_unique<EntryEditor>(m_ctx);
    m_itemAdder = std::make_unique<ItemAdder>(m_ctx);
    m_masterListCommands = std::make_unique<MasterListCommands>(m_ctx);
    m_yourListCommands = std::make_unique<YourListCommands>(m_ctx);
    m_toolWindowCommands = std::make_unique<ToolWindowCommands>(m_ctx);
    m_categoryView = std::make_unique<CategoryView>(m_ctx);
    m_printYourList = std::make_unique<PrintYourList>(m_ctx, [this] { m_categoryView->run(); });
    m_yourListSharing = std::make_unique<YourListSharing>(m_ctx);
    m_menus = new MainMenus(m_ctx, *this);
    connect(m_menus, &MainMenus::copyYourListRequested, this,
            [this] { m_yourListSharing->copyYourList(); });
    connect(m_menus, &MainMenus::exportYourListRequested, this,
            [this] { m_yourListSharing->exportYourList(); });
    connect(m_menus, &MainMenus::sendToPhoneRequested, this,
            [this] { m_yourListSharing->sendToPhone(); });
    // A save that did not happen has said why itself; nothing waits on it here.
    connect(m_menus, &MainMenus::saveMasterListBackRequested, this,
            [this] { static_cast<void>(m_masterListCommands->saveBack()); });
    connect(m_menus, &MainMenus::saveYourListBackRequested, this,
            [this] { static_cast<void>(m_yourListCommands->saveBack()); });
    connect(m_menus, &MainMenus::unitsNotesToolsRequested, this,
            [this] { m_toolWindowCommands->openUnitsNotesTools(); });
    connect(m_menus, &MainMenus::memorizedListRequested, this,
            [this] { m_toolWindowCommands->showMemorizedList(); });
    connect(m_menus, &MainMenus::shopOrderRequested, this,
            [this] { m_toolWindowCommands->showShopOrder(); });
    connect(m_categoryView.get(), &CategoryView::shownChanged, m_menus,
            &MainMenus::setCategoryViewShown);
    connect(m_categoryView.get(), &CategoryView::shownChanged, this,
            [this](bool shown) { m_entryEditor->setFieldShortcutsEnabled(!shown); });
    m_recentFiles =
        new RecentFilesMenu(m_menus->fileMenu(), m_menus->actions().saveMenu->menuAction(), dataDir,
                            *m_masterListCommands, *m_yourListCommands, this);
    m_sampleLists =
        new SampleListsMenu(m_menus->actions().openMenu, *m_masterListCommands, m_menus);
    // The first start stays empty; the empty list tells where the lists to start from are, by
    // the menu captions as they are shown.
    QStringList path;
    for (const QMenu* menu :
         {m_menus->fileMenu(), m_menus->actions().openMenu, m_sampleLists->menu()})
        path.append(QString(menu->title()).remove(QLatin1Char('&')));
    //: Shown in the empty Master List; %1 is the menu path, e.g. "File > Open > Sample lists".
    m_ctx.ui.masterListBox->setEmptyHint(MainWindowText::tr("To start from a sample list: %1")
                                             .arg(path.join(QStringLiteral(" > "))));
    m_recoveryKeeper = std::make_unique<RecoveryKeeper>(m_ctx);
    connect(m_toolWindowCommands.get(), &ToolWindowCommands::memorizedListClosed,
            m_recoveryKeeper.get(), &RecoveryKeeper::noteChange);
    m_listFileWatch =
        std::make_unique<ListFileWatch>(m_ctx, *m_masterListCommands, *m_yourListCommands);
    m_checkFileKeeper = std::make_unique<CheckFileKeeper>(m_ctx);
    connect(m_yourListCommands.get(), &YourListCommands::savedTo, m_checkFileKeeper.get(),
            &CheckFileKeeper::listSavedTo);
    m_checkOffCommands = std::make_unique<CheckOffCommands>(
        m_ctx, *m_yourListCommands, [this] { return m_pumpWatch && m_pumpWatch->pumping(); });
    connect(m_menus, &MainMenus::checkOffRequested, this, [this] { m_checkOffCommands->show(); });
    connect(m_toolWindowCommands.get(), &ToolWindowCommands::shopOrderChanged,
            m_checkOffCommands.get(), &CheckOffCommands::shopOrderChanged);
    connect(m_categoryView.get(), &CategoryView::shownChanged, m_checkOffCommands.get(),
            &CheckOffCommands::setCategoryViewShown);
    m_zoomCommands = new ZoomCommands(m_ctx, *this, *m_menus);
}

MainWindow::~MainWindow() {
    delete m_zoomCommands; // it greys the View menu's entries
    delete m_recentFiles;  // it opens lists through the commands
    delete m_menus;        // it watches the controls and the focus
    m_checkOffCommands.reset();
    m_checkFileKeeper.reset();
    m_listFileWatch.reset();
    m_recoveryKeeper.reset();
    m_yourListSharing.reset();
    m_printYourList.reset();
    m_categoryView.reset();
    m_toolWindowCommands.reset();
    m_yourListCommands.reset();
    m_masterListCommands.reset();
    m_itemAdder.reset();
    m_entryEditor.reset();
    m_ctx.histories = nullptr;
    m_histories.reset();
    // The controls show the models held in m_ctx.state: let them go before the models do.
    delete centralWidget();
    delete statusBar();
}

void MainWindow::load() {
    MainWindowState& state = m_ctx.state;
    MainWindowControls& ui = m_ctx.ui;

    QDir::setCurrent(state.dataDir);
    setWindowTitle(QStringLiteral("Tallyvan"));
    state.yourListDocument.setSavedFlag(-1);
    state.masterListDocument.setSavedFlag(-1);

    // The directory listing is taken once; only names it holds are read.
    const StateDirectory directory(state.dataDir);
    StartupState saved = readStartupState(directory);

    state.masterListDocument.setTitle(saved.masterTitle);
    state.masterList.setItems(std::move(saved.masterItems));
    state.units.setItems(std::move(saved.units));
    state.notes.setItems(std::move(saved.notes));
    state.categories.setItems(std::move(saved.categories));
    emptyEditText(ui.unitBox);
    emptyEditText(ui.noteBox);
    emptyEditText(ui.categoryBox);
    state.UnitsFileLabel = saved.unitsFileLabel;
    state.NotesFileLabel = saved.notesFileLabel;
    state.memorized.setLoaded(std::move(saved.memory));
    state.shopOrder = std::move(saved.shopOrder);
    // The Master List of the last run comes from the state folder: it is that file's list.
    const QString masterFile =
        QDir(state.dataDir).filePath(saved.masterTitle + QStringLiteral(".drl"));
    if (state.masterList.count() > 0 && QFileInfo::exists(masterFile))
        state.masterListDocument.tieTo(markFile(masterFile));

    m_recoveryKeeper->start();
    m_listFileWatch->start();
    m_loaded = true;
    // Said once, here: the files concerned are left as they are or kept as they were.
    if (const QString notes = startupNotesText(saved.problems); !notes.isEmpty())
        m_ctx.services.messages->inform(notes);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        centreOnScreen();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::centreOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                             screen->availableGeometry())
             .topLeft());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing can never be cancelled, and the shut-down must not run twice.
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    runShutDown(m_ctx, *m_masterListCommands, *m_yourListCommands);
    m_recoveryKeeper->endCleanly();
    emit closed();
}

} // namespace tallyvan
