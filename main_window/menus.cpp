#include "menus.h"

#include "context/main_context.h"
#include "main_window_text.h"
#include "platform/list_box.h"
#include "undo_history.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tallyvan {

namespace {

bool opensPopup(const QKeyEvent* key) {
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

MainMenus::MainMenus(MainContext& ctx, QMainWindow& window)
    : QObject(&window), m_ctx(ctx), m_help(ctx) {
    buildMenuBar(window);
    buildPopups(window);
    addSharingEntries(window);
    connectList(ctx.ui.masterListBox, m_masterListPopup);
    connectList(ctx.ui.yourListBox, m_yourListPopup);
    listFocused(ctx.ui.masterListBox);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == m_ctx.ui.masterListBox || now == m_ctx.ui.yourListBox)
            listFocused(static_cast<ListBox*>(now));
    });
}

QAction* MainMenus::addEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction* MainMenus::addButtonEntry(QMenu* menu, const char* name, const QString& caption,
                                   QPushButton* button) {
    QAction* action = addEntry(menu, name, caption);
    // Whoever handles the button handles the entry too. click() does nothing on a disabled
    // button, so an entry cannot run a command whose button is out of reach.
    connect(action, &QAction::triggered, button, [button] { button->click(); });
    return action;
}

QMenu* MainMenus::addSubmenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void MainMenus::buildMenuBar(QMainWindow& window) {
    const MainWindowControls& ui = m_ctx.ui;
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar stays in the window on every desktop: the window's fixed size counts on it.
    bar->setNativeMenuBar(false);

    m_fileMenu = bar->addMenu(MainWindowText::tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("mnuFile"));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QMenu* open = addSubmenu(m_fileMenu, "mnuOpen", MainWindowText::tr("&Open"));
    m_actions.openMenu = open;
    m_actions.openMasterList = addButtonEntry(
        open, "mnuOpenDrag", MainWindowText::tr("&Master List"), ui.openMasterListButton);
    m_actions.openYourList = addButtonEntry(open, "mnuOpenYour", MainWindowText::tr("&Your List"),
                                            ui.openYourListButton);
    QMenu* save = addSubmenu(m_fileMenu, "mnuSave", MainWindowText::tr("&Save"));
    m_actions.saveMenu = save;
    m_actions.saveMasterListAs = addButtonEntry(
        save, "mnuSaveDrag", MainWindowText::tr("&Master List"), ui.saveMasterListButton);
    m_actions.saveYourListAs = addButtonEntry(save, "mnuSaveYour", MainWindowText::tr("&Your List"),
                                              ui.saveYourListButton);
    // Right after the Save submenu: each list back to its own file, named in the caption.
    m_actions.saveMasterListBack = addEntry(m_fileMenu, "mnuSaveBackDrag", QString());
    connect(m_actions.saveMasterListBack, &QAction::triggered, this,
            &MainMenus::saveMasterListBackRequested);
    m_actions.saveYourListBack = addEntry(m_fileMenu, "mnuSaveBackYour", QString());
    connect(m_actions.saveYourListBack, &QAction::triggered, this,
            &MainMenus::saveYourListBackRequested);
    for (auto [action, document] :
         {std::pair{m_actions.saveMasterListBack, &m_ctx.state.masterListDocument},
          std::pair{m_actions.saveYourListBack, &m_ctx.state.yourListDocument}}) {
        updateSaveBackCaption(action, *document);
        QAction* entry = action; // a structured binding cannot be captured by every compiler
        const ListDocument* tied = document;
        connect(document, &ListDocument::fileTieChanged, this,
                [this, entry, tied] { updateSaveBackCaption(entry, *tied); });
    }
    m_actions.print = addButtonEntry(m_fileMenu, "mnuPrint", MainWindowText::tr("&Print Your List"),
                                     ui.printButton);
    m_actions.print->setShortcut(QKeySequence::Print);
    QAction* unitsNotes = addEntry(m_fileMenu, "mnuUN", MainWindowText::tr("&Units/Notes tools"));
    m_actions.unitsNotesTools = unitsNotes;
    connect(unitsNotes, &QAction::triggered, this, &MainMenus::unitsNotesToolsRequested);
    m_fileMenu->addSeparator();
    QAction* exit = addEntry(m_fileMenu, "mnuExit", MainWindowText::tr("&Exit"));
    m_actions.exit = exit;
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Closing runs the shut-down, as the close box does.
    connect(exit, &QAction::triggered, &window, &QWidget::close);

    // Beside the list menus: undo and redo the last steps of the list worked on last.
    m_editMenu = bar->addMenu(MainWindowText::tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("mnuEdit"));
    m_editMenu->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    QAction* undo = addEntry(m_editMenu, "mnuUndo", MainWindowText::tr("&Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = addEntry(m_editMenu, "mnuRedo", MainWindowText::tr("&Redo"));
    m_actions.undo = undo;
    m_actions.redo = redo;
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    if (m_ctx.histories)
        m_ctx.histories->attachActions(undo, redo);

    // The size of every window. It stays in reach while the category view shows: the view is
    // read, and reading is what the zoom is for.
    m_viewMenu = bar->addMenu(MainWindowText::tr("&View"));
    m_viewMenu->setObjectName(QStringLiteral("mnuView"));
    m_viewMenu->menuAction()->setObjectName(QStringLiteral("mnuView"));
    m_actions.zoomIn = addEntry(m_viewMenu, "mnuZoomIn", MainWindowText::tr("Zoom &In"));
    m_actions.zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_actions.zoomOut = addEntry(m_viewMenu, "mnuZoomOut", MainWindowText::tr("Zoom &Out"));
    m_actions.zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_actions.actualSize =
        addEntry(m_viewMenu, "mnuActualSize", MainWindowText::tr("&Actual Size"));
    m_actions.actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    m_toolsMenu = bar->addMenu(MainWindowText::tr("&Tools"));
    m_toolsMenu->setObjectName(QStringLiteral("mnuTools"));
    m_toolsMenu->menuAction()->setObjectName(QStringLiteral("mnuTools"));
    addButtonEntry(m_toolsMenu, "mnuTunits", MainWindowText::tr("&Units"), ui.editUnitsButton);
    addButtonEntry(m_toolsMenu, "mnuTnotes", MainWindowText::tr("&Notes"), ui.editNotesButton);
    addButtonEntry(m_toolsMenu, "mnuTCategories", MainWindowText::tr("&Categories"),
                   ui.editCategoriesButton);
    connect(addEntry(m_toolsMenu, "mnuMemList", MainWindowText::tr("&Memorized list")),
            &QAction::triggered, this, &MainMenus::memorizedListRequested);
    connect(addEntry(m_toolsMenu, "mnuShopOrder", MainWindowText::tr("&Shop order")),
            &QAction::triggered, this, &MainMenus::shopOrderRequested);
    connect(addEntry(m_toolsMenu, "mnuCheckOff", MainWindowText::tr("Check &off…")),
            &QAction::triggered, this, &MainMenus::checkOffRequested);

    m_helpMenu = bar->addMenu(MainWindowText::tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    m_helpMenu->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    QAction* using_ = addEntry(m_helpMenu, "mnuUsing", MainWindowText::tr("&Using Tallyvan"));
    using_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(using_, &QAction::triggered, this, [this] { m_help.showUsing(); });
    connect(addEntry(m_helpMenu, "mnuOnWeb", MainWindowText::tr("&Tallyvan on the Web")),
            &QAction::triggered, this, [this] { m_help.openHomePage(); });
    connect(addEntry(m_helpMenu, "mnuAbout", MainWindowText::tr("&About Tallyvan")),
            &QAction::triggered, this, [this] { m_help.showAbout(); });
    connect(addEntry(m_helpMenu, "mnue", MainWindowText::tr("&e-mail Support")),
            &QAction::triggered, this, [this] { m_help.mailSupport(); });
}

void MainMenus::buildPopups(QMainWindow& window) {
    const MainWindowControls& ui = m_ctx.ui;
    const auto addHelp = [this](QMenu* popup, const char* submenu, const char* using_,
                                const char* web, const char* about) {
        QMenu* help = addSubmenu(popup, submenu, MainWindowText::tr("Help"));
        connect(addEntry(help, using_, MainWindowText::tr("Using Tallyvan")), &QAction::triggered,
                this, [this] { m_help.showUsing(); });
        connect(addEntry(help, web, MainWindowText::tr("Tallyvan on the Web")), &QAction::triggered,
                this, [this] { m_help.browseHomePage(); });
        connect(addEntry(help, about, MainWindowText::tr("About Tallyvan")), &QAction::triggered,
                this, [this] { m_help.showAbout(); });
    };

    // Never part of the menu bar: they open over their lists only. Their titles are names, not
    // texts: a pop-up never shows its title.
    m_masterListPopup = new QMenu(QStringLiteral("PopupDrag"), &window);
    m_masterListPopup->setObjectName(QStringLiteral("mnuPopupD"));
    addButtonEntry(m_masterListPopup, "mnuOpenD", MainWindowText::tr("Open Master List"),
                   ui.openMasterListButton);
    addButtonEntry(m_masterListPopup, "mnuSaveD", MainWindowText::tr("Save Master List"),
                   ui.saveMasterListButton);
    addButtonEntry(m_masterListPopup, "mnuClearD", MainWindowText::tr("Clear Master List"),
                   ui.clearMasterListButton);
    addButtonEntry(m_masterListPopup, "mnuAddNewD", MainWindowText::tr("Add new list item "),
                   ui.addNewItemButton);
    addButtonEntry(m_masterListPopup, "mnuRemoveItemD", MainWindowText::tr("Remove item"),
                   ui.deleteMasterItemButton);
    addHelp(m_masterListPopup, "mnuHelpPop2", "mnuUsingPop2", "mnuWePop2", "mnu1");

    m_yourListPopup = new QMenu(QStringLiteral("PopupYour"), &window);
    m_yourListPopup->setObjectName(QStringLiteral("mnuPopupY"));
    addButtonEntry(m_yourListPopup, "mnuOpenY", MainWindowText::tr("Open Your List"),
                   ui.openYourListButton);
    addButtonEntry(m_yourListPopup, "mnuSaveY", MainWindowText::tr("Save Your List"),
                   ui.saveYourListButton);
    addButtonEntry(m_yourListPopup, "mnuClearY", MainWindowText::tr("Clear Your List"),
                   ui.clearYourListButton);
    connect(addEntry(m_yourListPopup, "mnuAddRemoveY", MainWindowText::tr("Units/notes tools")),
            &QAction::triggered, this, &MainMenus::unitsNotesToolsRequested);
    addButtonEntry(m_yourListPopup, "mnuPrintY", MainWindowText::tr("Print Your List"),
                   ui.printButton);
    addButtonEntry(m_yourListPopup, "mnuRemoveItemY", MainWindowText::tr("Remove item"),
                   ui.deleteYourEntryButton);
    addHelp(m_yourListPopup, "mnuHelpPop", "mnuUsingPop", "mnuWebPop", "mnu2");
}

// Each older entry keeps its place. In the File menu the two go beside "Print Your List", the
// other ways Your List leaves the program, rather than after Exit.
void MainMenus::addSharingEntries(QMainWindow& window) {
    QAction* send = new QAction(MainWindowText::tr("Send to p&hone"), m_fileMenu);
    send->setObjectName(QStringLiteral("mnuSendToPhone"));
    m_fileMenu->insertAction(m_actions.unitsNotesTools, send);
    m_actions.sendToPhone = send;
    connect(send, &QAction::triggered, this, &MainMenus::sendToPhoneRequested);
    QAction* exportYour = new QAction(MainWindowText::tr("Expor&t Your List…"), m_fileMenu);
    exportYour->setObjectName(QStringLiteral("mnuExportYour"));
    m_fileMenu->insertAction(m_actions.unitsNotesTools, exportYour);
    connect(exportYour, &QAction::triggered, this, &MainMenus::exportYourListRequested);
    m_actions.exportYourList = exportYour;

    // Belongs to the window, so its shortcut works wherever the focus is.
    auto* copy = new QAction(MainWindowText::tr("&Copy Your List"), &window);
    copy->setObjectName(QStringLiteral("mnuCopyYour"));
    m_actions.copyYourList = copy;
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    window.addAction(copy);
    connect(copy, &QAction::triggered, this, &MainMenus::copyYourListRequested);
    m_editMenu->addSeparator();
    m_editMenu->addAction(copy);

    connect(addEntry(m_yourListPopup, "mnuSendToPhoneY", MainWindowText::tr("Send to phone")),
            &QAction::triggered, this, &MainMenus::sendToPhoneRequested);
    m_yourListPopup->addAction(copy);
    connect(addEntry(m_yourListPopup, "mnuCheckOffY", MainWindowText::tr("Check off…")),
            &QAction::triggered, this, &MainMenus::checkOffRequested);
}

QAction* MainMenus::entry(const QString& name) const {
    for (QMenu* top :
         {m_fileMenu, m_editMenu, m_toolsMenu, m_helpMenu, m_masterListPopup, m_yourListPopup}) {
        if (top->menuAction()->objectName() == name)
            return top->menuAction();
        for (QAction* action : top->findChildren<QAction*>()) {
            if (action->objectName() == name)
                return action;
        }
        for (QAction* action : top->actions()) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

void MainMenus::connectList(ListBox* list, QMenu* popup) {
    // Only the right button opens the pop-up; the list reports no other button here.
    connect(list, &ListBox::rightMouseDown, this,
            [this, list, popup](const QPoint& pos) { popupAt(list, popup, pos); });
    connect(list, &ListBox::scrolled, this, [this] { m_ctx.services.sounds->play(Cue::Scroll); });
    // The pop-up is opened here, from the mouse and the keyboard, and by nothing else.
    list->setContextMenuPolicy(Qt::PreventContextMenu);
    list->installEventFilter(this);
}

bool MainMenus::popupAt(ListBox* list, QMenu* popup, const QPoint& viewportPos) {
    // The category view covers both lists: what lies under it opens nothing.
    if (m_categoryViewShown)
        return false;
    popup->popup(list->viewport()->mapToGlobal(viewportPos));
    return true;
}

void MainMenus::popupAtCurrentRow(ListBox* list, QMenu* popup) {
    const int row = list->listIndex();
    QPoint pos(0, 0);
    if (row >= 0) {
        const QRect rowRect = list->visualRect(list->model()->index(row, list->modelColumn()));
        // The row may lie out of sight; the pop-up then opens at the top of the list.
        if (list->viewport()->rect().intersects(rowRect))
            pos = rowRect.bottomLeft();
    }
    // Opened from the keyboard, the pop-up starts on its first entry, so the arrow keys and a
    // screen reader both begin there.
    if (popupAt(list, popup, pos) && !popup->actions().isEmpty())
        popup->setActiveAction(popup->actions().first());
}

bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && opensPopup(static_cast<QKeyEvent*>(event))) {
        if (watched == m_ctx.ui.masterListBox) {
            popupAtCurrentRow(m_ctx.ui.masterListBox, m_masterListPopup);
            return true;
        }
        if (watched == m_ctx.ui.yourListBox) {
            popupAtCurrentRow(m_ctx.ui.yourListBox, m_yourListPopup);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainMenus::listFocused(ListBox* list) {
    // Ctrl+O and Ctrl+S work on the list that has the focus, or had it last; the menu shows
    // them on the entries they run. Ctrl+S saves back to the list's own file.
    const bool master = list == m_ctx.ui.masterListBox;
    m_actions.openMasterList->setShortcut(master ? QKeySequence(QKeySequence::Open)
                                                 : QKeySequence());
    m_actions.saveMasterListBack->setShortcut(master ? QKeySequence(QKeySequence::Save)
                                                     : QKeySequence());
    m_actions.openYourList->setShortcut(master ? QKeySequence() : QKeySequence(QKeySequence::Open));
    m_actions.saveYourListBack->setShortcut(master ? QKeySequence()
                                                   : QKeySequence(QKeySequence::Save));
}

void MainMenus::updateSaveBackCaption(QAction* action, const ListDocument& document) {
    const bool master = document.kind() == ListDocument::Kind::MasterList;
    if (!document.isTied()) {
        action->setText(master ? MainWindowText::tr("S&ave Master List…")
                               : MainWindowText::tr("Sa&ve Your List…"));
        return;
    }
    const QString name = menuText(QFileInfo(document.file().path).fileName());
    action->setText(master
                        //: File menu: save the Master List back to its file; %1 is the file's
                        //: name, e.g. "Week.drl".
                        ? MainWindowText::tr("S&ave \"%1\"").arg(name)
                        //: File menu: save Your List back to its file; %1 is the file's name.
                        : MainWindowText::tr("Sa&ve \"%1\"").arg(name));
}

void MainMenus::setCategoryViewShown(bool shown) {
    m_categoryViewShown = shown;
    if (shown) {
        for (QMenu* popup : {m_masterListPopup, m_yourListPopup})
            popup->close();
    }
    for (QMenu* menu : {m_fileMenu, m_helpMenu}) {
        menu->menuAction()->setEnabled(!shown);
        // The entries go with their menu, keyboard shortcuts included.
        for (QAction* action : menu->findChildren<QAction*>())
            action->setEnabled(!shown);
    }
    // The view covers both lists: a step undone under it could not be seen.
    m_editMenu->menuAction()->setEnabled(!shown);
    if (m_ctx.histories)
        m_ctx.histories->setSuspended(shown);
}

} // namespace tallyvan
