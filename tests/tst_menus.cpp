/*
 * Sets off the main window's menu entries, pop-ups and shortcuts and checks what comes of each.
 * Data tables name an entry with its place or its effect; the tests trigger it and read the
 * outcome from the harness's fakes for files, sounds, messages and shell, and from ButtonSpies,
 * which counts button clicks. An entry that opens a modal window holds up its caller, so a
 * ModalCloser must exist before it is triggered. Other tests cover focus, tab order, disabled
 * buttons and the category view, under which the list commands must stay out of reach.
 */
#include "fakes/main_window_harness.h"
#include "main_window/help_commands.h"
#include "main_window/menus.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "windows/about_window.h"
#include "windows/add_in_item_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace tallyvan;

namespace {

const QString homePage = QStringLiteral(TALLYVAN_HOME_PAGE);
// Adjacent literals are joined at compile time, so the macro has to be a string literal. The space
// in the subject is left as it is, since the entry is expected to hand over exactly this text.
const QString mailLink =
    QStringLiteral("MAILTO:" TALLYVAN_SUPPORT_MAIL "?Subject=Tallyvan Support");

// Closes every modal window that opens while it lives, the way a user would, and notes its
// objectName: About by OK, Add-in Item by Done, the help text by its close box.
class ModalCloser : public QObject {
public:
    // The timer keeps firing inside the event loop of a modal window, which is how that window
    // gets closed while the call that opened it is still waiting. Each tick, 10 ms apart, deals
    // with one window, so a second one opened after it waits for a later tick.
    ModalCloser() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // There may be no modal window at the moment, or one that is not on screen yet; both
            // are left to a later tick.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // The name is noted before the window is closed, while the pointer is sure to be good.
            // A window that stayed open would be noted again at the next tick, so comparing with a
            // single name also shows that it closed at the first try.
            seen.append(modal->objectName());
            if (auto* about = qobject_cast<AboutWindow*>(modal))
                about->okButton()->click();
            else if (auto* addIn = qobject_cast<AddInItemWindow*>(modal))
                addIn->findChild<QPushButton*>(QStringLiteral("SSCommand12"))->click();
            else
                modal->close();
        });
        m_timer.start(10);
    }
    // Object names in the order the windows were met. Read it while the closer still exists, or
    // copy it out of its scope.
    QStringList seen;

private:
    // It ends with the closer, so no window is closed behind a test's back once the scope is left.
    QTimer m_timer;
};

// Every button an entry may stand for, and how often each was clicked.
struct ButtonSpies {
    explicit ButtonSpies(const MainWindowControls& ui) {
        // The search starts at the toolbar's parent and goes through all levels, so it covers the
        // buttons beside the lists as well as those in the toolbar. Clicks count only from here
        // on, so the spies have to be made before the entry is triggered.
        for (QPushButton* button : ui.toolbar->parentWidget()->findChildren<QPushButton*>())
            spies.emplace_back(button->objectName(),
                               std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    }
    // A button clicked twice is named twice, so a match with one name proves a single click. The
    // names come in the order the buttons were found, not in the order of the clicks.
    QStringList clicked() const {
        QStringList names;
        for (const auto& [name, spy] : spies)
            for (int i = 0; i < spy->count(); ++i)
                names.append(name);
        return names;
    }
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

// Gives for example "open Master List(*.drl)|*.drl", the form used in the effect strings and in
// the shortcut test. A kind other than Open is written as a save.
QString dialogText(const FileDialogCall& call) {
    return (call.kind == FileDialogKind::Open ? QStringLiteral("open ") : QStringLiteral("save ")) +
           call.request.filter;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test of its own: it supplies the rows for the slot named without that ending, which then runs
// once per row.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void menuTree_data();
    void menuTree();
    void additionsSitInTheirPlaces();
    void popupsStayOutOfTheMenuBar();
    void entryRunsItsCommand_data();
    void entryRunsItsCommand();
    void exitClosesThroughTheShutDown();
    void webAndMailFailuresAreHandled();
    void lnkRule_data();
    void lnkRule();
    void mailLinkText();
    void categoryViewDisablesFileAndHelp();
    void rightButtonOpensThePopup_data();
    void rightButtonOpensThePopup();
    void scrollingAListPlaysTheScrollCue();
    void shortcuts_data();
    void shortcuts();
    void openAndSaveFollowTheFocusedList();
    void keyboardOpensThePopupAtTheCurrentRow_data();
    void keyboardOpensThePopupAtTheCurrentRow();
    void tabOrderRunsThroughTheWindow();
    void entryOfADisabledButtonDoesNothing_data();
    void entryOfADisabledButtonDoesNothing();
    void underTheCategoryViewNoListCommandRuns();
    void toolsWindowsHandTheFocusToWhatIsSeen_data();
    void toolsWindowsHandTheFocusToWhatIsSeen();
};

void TestMenus::menuTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");
    // The entry's name doubles as the row's tag, so a failure names the entry, and two rows should
    // not share one name.
    const auto row = [](const char* name, const char* caption, const char* parent) {
        QTest::newRow(name) << name << caption << parent;
    };
    // "menuBar" is the object name of the bar itself; menuTree() compares it like the name of a
    // menu and then checks the bar by pointer too.
    row("mnuFile", "&File", "menuBar");
    row("mnuOpen", "&Open", "mnuFile");
    row("mnuOpenDrag", "&Master List", "mnuOpen");
    row("mnuOpenYour", "&Your List", "mnuOpen");
    row("mnuSave", "&Save", "mnuFile");
    row("mnuSaveDrag", "&Master List", "mnuSave");
    row("mnuSaveYour", "&Your List", "mnuSave");
    // Each list back to its file: named by the list while it is tied to none.
    row("mnuSaveBackDrag", "S&ave Master List…", "mnuFile");
    row("mnuSaveBackYour", "Sa&ve Your List…", "mnuFile");
    row("mnuPrint", "&Print Your List", "mnuFile");
    row("mnuUN", "&Units/Notes tools", "mnuFile");
    row("mnuExit", "&Exit", "mnuFile");
    row("mnuEdit", "&Edit", "menuBar");
    row("mnuUndo", "&Undo", "mnuEdit");
    row("mnuRedo", "&Redo", "mnuEdit");
    row("mnuTools", "&Tools", "menuBar");
    row("mnuTunits", "&Units", "mnuTools");
    row("mnuTnotes", "&Notes", "mnuTools");
    row("mnuTCategories", "&Categories", "mnuTools");
    row("mnuMemList", "&Memorized list", "mnuTools");
    row("mnuHelp", "&Help", "menuBar");
    row("mnuUsing", "&Using Tallyvan", "mnuHelp");
    row("mnuOnWeb", "&Tallyvan on the Web", "mnuHelp");
    row("mnuAbout", "&About Tallyvan", "mnuHelp");
    row("mnue", "&e-mail Support", "mnuHelp");
    // From here to the additions the parents are the two pop-ups and the help menus inside them.
    // These captions carry no & and so have no access keys.
    row("mnuOpenD", "Open Master List", "mnuPopupD");
    row("mnuSaveD", "Save Master List", "mnuPopupD");
    row("mnuClearD", "Clear Master List", "mnuPopupD");
    // The blank at the end belongs to the caption, which is compared character for character.
    row("mnuAddNewD", "Add new list item ", "mnuPopupD");
    row("mnuRemoveItemD", "Remove item", "mnuPopupD");
    row("mnuHelpPop2", "Help", "mnuPopupD");
    row("mnuUsingPop2", "Using Tallyvan", "mnuHelpPop2");
    row("mnuWePop2", "Tallyvan on the Web", "mnuHelpPop2");
    row("mnu1", "About Tallyvan", "mnuHelpPop2");
    row("mnuOpenY", "Open Your List", "mnuPopupY");
    row("mnuSaveY", "Save Your List", "mnuPopupY");
    row("mnuClearY", "Clear Your List", "mnuPopupY");
    row("mnuAddRemoveY", "Units/notes tools", "mnuPopupY");
    row("mnuPrintY", "Print Your List", "mnuPopupY");
    row("mnuRemoveItemY", "Remove item", "mnuPopupY");
    row("mnuHelpPop", "Help", "mnuPopupY");
    row("mnuUsingPop", "Using Tallyvan", "mnuHelpPop");
    row("mnuWebPop", "Tallyvan on the Web", "mnuHelpPop");
    row("mnu2", "About Tallyvan", "mnuHelpPop");
    // The additions, each where additionsSitInTheirPlaces() puts it.
    row("recentFilesMenu", "Open &Recent", "mnuFile");
    row("mnuSampleLists", "Sample &lists", "mnuOpen");
    row("mnuSendToPhone", "Send to p&hone", "mnuFile");
    row("mnuExportYour", "Expor&t Your List\u2026", "mnuFile");
    row("mnuShopOrder", "&Shop order", "mnuTools");
    row("mnuCheckOff", "Check &off\u2026", "mnuTools");
}

void TestMenus::menuTree() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    MainWindowHarness h;
    QAction* entry = h.window.menus().entry(name);
    // QVERIFY leaves the test when the name is unknown, so the lines below never work on a null
    // entry.
    QVERIFY(entry);
    QCOMPARE(entry->text(), caption);
    // A fresh window has nothing to undo or redo.
    const bool idle = name == QLatin1String("mnuUndo") || name == QLatin1String("mnuRedo");
    QCOMPARE(entry->isEnabled(), !idle);
    // The entry sits in the menu (or the menu bar) named as its parent, and in no other named
    // menu (the menu bar's own overflow menu has no name).
    QStringList holders;
    // An entry that opens a submenu shares its name with that submenu, as mnuFile does, so a
    // holder with the entry's own name is left out.
    for (QObject* o : entry->associatedObjects())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->objectName().isEmpty() && w->objectName() != name)
            holders.append(w->objectName());
    // The comparison is with a list of exactly one name, so an entry that sits nowhere fails, and
    // so does one that sits in two menus.
    QCOMPARE(holders, QStringList{parent});
    if (parent == QLatin1String("menuBar"))
        QVERIFY(entry->associatedObjects().contains(h.window.menuBar()));
}

// The menus' entries in order, separators as "-": the original entries keep their order, and each
// addition stands where people look for it.
void TestMenus::additionsSitInTheirPlaces() {
    MainWindowHarness h;
    // A missing menu gives the text "no menu", so the comparison fails with a readable reason and
    // no null pointer is used.
    const auto entries = [&h](const char* menuName) {
        QStringList names;
        const auto* menu = h.window.findChild<QMenu*>(QString::fromLatin1(menuName));
        if (!menu)
            return QStringList{QStringLiteral("no menu")};
        for (const QAction* action : menu->actions())
            names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return names;
    };
    QCOMPARE(
        entries("mnuFile"),
        (QStringList{"mnuOpen", "recentFilesMenu", "mnuSave", "mnuSaveBackDrag", "mnuSaveBackYour",
                     "mnuPrint", "mnuSendToPhone", "mnuExportYour", "mnuUN", "-", "mnuExit"}));
    QCOMPARE(entries("mnuOpen"), (QStringList{"mnuOpenDrag", "mnuOpenYour", "mnuSampleLists"}));
    QCOMPARE(entries("mnuSave"), (QStringList{"mnuSaveDrag", "mnuSaveYour"}));
    QCOMPARE(entries("mnuEdit"), (QStringList{"mnuUndo", "mnuRedo", "-", "mnuCopyYour"}));
    QCOMPARE(entries("mnuTools"), (QStringList{"mnuTunits", "mnuTnotes", "mnuTCategories",
                                               "mnuMemList", "mnuShopOrder", "mnuCheckOff"}));
    QCOMPARE(entries("mnuHelp"), (QStringList{"mnuUsing", "mnuOnWeb", "mnuAbout", "mnue"}));
    // Exit is last; the menu bar holds Edit right after File.
    QCOMPARE(h.window.menus().fileMenu()->actions().last(), h.window.menus().actions().exit);
    const QList<QAction*> bar = h.window.menuBar()->actions();
    // The bar's length is checked first because at() must not be called with an index beyond the
    // end.
    QVERIFY(bar.size() >= 4);
    QCOMPARE(bar.at(0)->objectName(), QStringLiteral("mnuFile"));
    QCOMPARE(bar.at(1)->objectName(), QStringLiteral("mnuEdit"));
}

void TestMenus::popupsStayOutOfTheMenuBar() {
    MainWindowHarness h;
    QStringList bar;
    for (QAction* a : h.window.menuBar()->actions())
        bar.append(a->objectName());
    // The whole list of titles is compared, so a pop-up that found its way into the bar would show
    // up as an extra name.
    QCOMPARE(bar, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuTools", "mnuHelp"}));
    QCOMPARE(h.window.menus().masterListPopup()->title(), QStringLiteral("PopupDrag"));
    QCOMPARE(h.window.menus().yourListPopup()->title(), QStringLiteral("PopupYour"));
    // Both pop-ups exist from the start, but stay hidden until a list asks for one.
    QVERIFY(!h.window.menus().masterListPopup()->isVisible());
    QVERIFY(!h.window.menus().yourListPopup()->isVisible());
    // The window grows by the menu bar and keeps its client area.
    QVERIFY(h.window.menuBar()->isVisible());
    // The bar must not take its height out of the central widget, so the window has to be at least
    // as high as both together.
    QVERIFY(h.window.height() >= h.window.menuBar()->height() + h.window.centralWidget()->height());
}

// Each entry against what it must do. The fixture: Master List "apples", "pears" with "apples"
// current; Your List with one entry, selected; every dialog cancelled.
void TestMenus::entryRunsItsCommand_data() {
    // An effect is the text that entryRunsItsCommand() puts together, with parts joined by "; ".
    // The order of the parts is fixed: button, file dialog, cues, modal windows, shell, browser,
    // messages, changed lists, signals. It says nothing about the order in time, so a new row has
    // to follow this sequence.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("effect");
    // The piece "; open " is more than a label: the test looks for it, and for "; save ", to
    // decide which dialog answer to prepare. An effect that began with the dialog would not be
    // recognized.
    const QString openMaster = QStringLiteral("button SSCommand4; open Master List(*.drl)|*.drl");
    const QString openYour = QStringLiteral("button SSCommand5; open Your List(*.yrl)|*.yrl");
    const QString saveMaster = QStringLiteral("button SSCommand3; save Master List(*.drl)|*.drl");
    const QString saveYour = QStringLiteral("button SSCommand6; save Your List(*.yrl)|*.yrl");
    const QString helpText = QStringLiteral("modal Form3");
    const QString about = QStringLiteral("cues click; modal Form6");
    const QString browser = QStringLiteral("browser ") + homePage;
    // The tools window at its first tab, without the click cue of the buttons.
    const QString tools = QStringLiteral("modal Form2; units/notes tools requested");
    const QString printOptions = QStringLiteral("button SSCommand11; modal Form8");
    // Open Your List lets the old list go before the file dialog, even when it is cancelled.
    const QString yourListCleared = QStringLiteral("; cues insert; Your List: 0");
    QTest::newRow("mnuOpenDrag") << "mnuOpenDrag" << openMaster;
    QTest::newRow("mnuOpenYour") << "mnuOpenYour" << openYour + yourListCleared;
    QTest::newRow("mnuSaveDrag") << "mnuSaveDrag" << saveMaster;
    QTest::newRow("mnuSaveYour") << "mnuSaveYour" << saveYour;
    QTest::newRow("mnuPrint") << "mnuPrint" << printOptions;
    QTest::newRow("mnuUN") << "mnuUN" << tools;
    QTest::newRow("mnuTunits") << "mnuTunits"
                               << "button SSCommand22; cues click; modal Form2";
    QTest::newRow("mnuTnotes") << "mnuTnotes"
                               << "button SSCommand21; cues click; modal Form2";
    QTest::newRow("mnuTCategories") << "mnuTCategories"
                                    << "button SSCommand24; modal Form7";
    QTest::newRow("mnuMemList") << "mnuMemList"
                                << "modal Form9; memorized list requested";
    QTest::newRow("mnuUsing") << "mnuUsing" << helpText;
    // The menu bar's web entry goes through the shell's Open operation, while mnuWePop2 and
    // mnuWebPop in the pop-ups start a browser for the same address.
    QTest::newRow("mnuOnWeb") << "mnuOnWeb"
                              << "shell Open " + homePage;
    QTest::newRow("mnuAbout") << "mnuAbout" << about;
    QTest::newRow("mnue") << "mnue"
                          << "shell Open " + mailLink;
    QTest::newRow("mnuOpenD") << "mnuOpenD" << openMaster;
    QTest::newRow("mnuSaveD") << "mnuSaveD" << saveMaster;
    // Clearing leaves no items to join, so the expected text ends right after the colon and its
    // blank.
    QTest::newRow("mnuClearD") << "mnuClearD"
                               << "button SSCommand7; cues insert; Master List: ";
    QTest::newRow("mnuAddNewD") << "mnuAddNewD"
                                << "button SSCommand10; cues click; modal Form1";
    // Apples is the current row, so it is the one removed and pears is what remains.
    QTest::newRow("mnuRemoveItemD") << "mnuRemoveItemD"
                                    << "button SSCommand2; cues delete; Master List: pears";
    QTest::newRow("mnuUsingPop2") << "mnuUsingPop2" << helpText;
    QTest::newRow("mnuWePop2") << "mnuWePop2" << browser;
    QTest::newRow("mnu1") << "mnu1" << about;
    QTest::newRow("mnuOpenY") << "mnuOpenY" << openYour + yourListCleared;
    QTest::newRow("mnuSaveY") << "mnuSaveY" << saveYour;
    QTest::newRow("mnuClearY") << "mnuClearY"
                               << "button SSCommand8; cues insert; Your List: 0";
    QTest::newRow("mnuAddRemoveY") << "mnuAddRemoveY" << tools;
    QTest::newRow("mnuPrintY") << "mnuPrintY" << printOptions;
    QTest::newRow("mnuRemoveItemY") << "mnuRemoveItemY"
                                    << "button SSCommand13; cues delete; Your List: 0";
    QTest::newRow("mnuUsingPop") << "mnuUsingPop" << helpText;
    QTest::newRow("mnuWebPop") << "mnuWebPop" << browser;
    QTest::newRow("mnu2") << "mnu2" << about;
}

void TestMenus::entryRunsItsCommand() {
    QFETCH(QString, name);
    QFETCH(QString, effect);
    MainWindowHarness h;
    h.state().masterList.setItems({QStringLiteral("apples"), QStringLiteral("pears")});
    h.ui().masterListBox->setListIndex(0);
    YourListEntry entry;
    entry.item = QStringLiteral("milk");
    entry.category = QStringLiteral("Uncategorized");
    h.yourList().append(entry);
    h.ui().yourListBox->setListIndex(0);
    // A flag of 0 brings up the save question in exitClosesThroughTheShutDown(). Both documents
    // get -1 here, after the lists were filled, and no row expects a message.
    h.state().yourListDocument.setSavedFlag(-1);
    h.state().masterListDocument.setSavedFlag(-1);
    // Drops what the setup itself has recorded, so that the sounds and calls read below come from
    // the entry alone.
    h.fake.clearRecords();
    // An answer is prepared only for a row that opens a dialog, because allAnswersUsed() at the
    // end fails on one left over.
    if (effect.contains(QStringLiteral("; open ")))
        h.fake.files.expectCancel(FileDialogKind::Open);
    if (effect.contains(QStringLiteral("; save ")))
        h.fake.files.expectCancel(FileDialogKind::Save);

    MainMenus& menus = h.window.menus();
    QSignalSpy tools(&menus, &MainMenus::unitsNotesToolsRequested);
    QSignalSpy memorized(&menus, &MainMenus::memorizedListRequested);
    ButtonSpies buttons(h.ui());
    // The state before the trigger is kept, since a list is mentioned in the result only if it has
    // changed.
    const QStringList masterBefore = h.state().masterList.items();
    const int yourBefore = h.yourList().count();
    QStringList modals;
    {
        // trigger() returns only after the modal windows it opened have been closed, so the names
        // are complete when they are copied. The copy is needed because the closer goes with this
        // scope.
        ModalCloser closer;
        QAction* action = menus.entry(name);
        QVERIFY(action);
        action->trigger();
        modals = closer.seen;
    }

    // For mnuRemoveItemD the pieces are "button SSCommand2", "cues delete" and "Master List:
    // pears", which joined give the row's effect. Whatever did not happen adds nothing, so an
    // unexpected side effect makes the text longer and fails the comparison.
    QStringList seen;
    for (const QString& button : buttons.clicked())
        seen.append(QStringLiteral("button ") + button);
    for (const FileDialogCall& call : h.fake.files.calls)
        seen.append(dialogText(call));
    if (!h.fake.sounds.played.isEmpty())
        seen.append(QStringLiteral("cues ") + h.cues().join(QLatin1Char(' ')));
    for (const QString& modal : modals)
        seen.append(QStringLiteral("modal ") + modal);
    // Targets and operations are parallel lists: the same index in both belongs to one call.
    for (qsizetype i = 0; i < h.fake.shell.targets.size(); ++i)
        seen.append((h.fake.shell.operations[i] == Shell::Operation::Open
                         ? QStringLiteral("shell Open ")
                         : QStringLiteral("shell default ")) +
                    h.fake.shell.targets[i]);
    for (const QString& address : h.fake.shell.browserStarts)
        seen.append(QStringLiteral("browser ") + address);
    // None of the rows has a message part, so a message box of any kind fails its row.
    for (const MessageRequest& message : h.fake.messages.requests)
        seen.append(QStringLiteral("message ") + message.text);
    if (h.state().masterList.items() != masterBefore)
        seen.append(QStringLiteral("Master List: ") +
                    h.state().masterList.items().join(QLatin1Char(',')));
    // Only the number of entries is looked at, so clearing Your List and removing its single entry
    // both read "Your List: 0".
    if (h.yourList().count() != yourBefore)
        seen.append(QStringLiteral("Your List: ") + QString::number(h.yourList().count()));
    if (tools.count())
        seen.append(QStringLiteral("units/notes tools requested"));
    if (memorized.count())
        seen.append(QStringLiteral("memorized list requested"));
    QCOMPARE(seen.join(QStringLiteral("; ")), effect);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    // No entry in the table may close the main window; mnuExit has a test of its own.
    QVERIFY(h.window.isVisible());
}

void TestMenus::exitClosesThroughTheShutDown() {
    MainWindowHarness h;
    // With the flag at 0 the shutdown asks whether to save Your List. The question comes up inside
    // trigger(), so its answer has to be prepared before.
    h.state().yourListDocument.setSavedFlag(0);
    QSignalSpy closed(&h.window, &MainWindow::closed);
    h.fake.messages.expect(MessageAnswer::No, QStringLiteral("Save current Your List?"));
    h.window.menus().entry(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!h.window.isVisible());
    QCOMPARE(h.fake.messages.requests.first().caption, QStringLiteral("Tallyvan reminder"));
    // The answer No concerns Your List alone: these five files must be in the folder after the
    // exit all the same.
    for (const char* file : {"File", "UnitY", "NoteY", "CatY", "Memory"})
        QVERIFY2(QFile::exists(QDir(h.dir.path()).filePath(QString::fromLatin1(file))), file);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

// The menu bar's web and mail entries never report anything; the pop-up web entries say where
// to go when no browser starts.
void TestMenus::webAndMailFailuresAreHandled() {
    MainWindowHarness h;
    // Two separate switches: the first makes the shell refuse, as met by the menu bar's entries,
    // and the second makes the browser start fail, as met by the pop-ups' entries.
    h.fake.shell.accepts = false;
    h.fake.shell.browserStartSucceeds = false;
    MainMenus& menus = h.window.menus();
    menus.entry(QStringLiteral("mnuOnWeb"))->trigger();
    menus.entry(QStringLiteral("mnue"))->trigger();
    // Both calls were made in spite of the refusal, and in the order of the triggers.
    QCOMPARE(h.fake.shell.targets, (QStringList{homePage, mailLink}));
    QVERIFY(h.fake.messages.requests.isEmpty());

    // The three blanks on either side of the address are part of the message and have to match.
    const QString text = QStringLiteral("Please visit   ") + homePage +
                         QStringLiteral("   for online support. Installing Microsoft Internet "
                                        "Explorer will make this Help item automatic.");
    // One answer for each of the two pop-up entries, since each shows the message on its own.
    h.fake.messages.expect(MessageAnswer::Ok, text);
    h.fake.messages.expect(MessageAnswer::Ok, text);
    menus.entry(QStringLiteral("mnuWebPop"))->trigger();
    menus.entry(QStringLiteral("mnuWePop2"))->trigger();
    QCOMPARE(h.fake.shell.browserStarts, (QStringList{homePage, homePage}));
    QCOMPARE(h.fake.messages.requests.size(), 2);
    for (const MessageRequest& request : h.fake.messages.requests)
        QCOMPARE(request, MessageRequest{text}); // OK only, no icon, "Tallyvan"
    QCOMPARE(HelpCommands::browserFailedText(), text);
    QVERIFY(h.cues().isEmpty());
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestMenus::lnkRule_data() {
    // The last three characters decide, and they must be lnk in lower case. The dot plays no part:
    // "lnk" alone and "Help. lnk" get the default operation, while "Help.LNK" gets Open. A name
    // shorter than three characters, or an empty one, gets Open too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("defaultAction");
    QTest::newRow("shortcut") << "C:\\Tallyvan\\Help.lnk" << true;
    QTest::newRow("upper case") << "C:\\Tallyvan\\Help.LNK" << false;
    QTest::newRow("mixed case") << "Help.Lnk" << false;
    QTest::newRow("just lnk") << "lnk" << true;
    QTest::newRow("space before") << "Help. lnk" << true;
    QTest::newRow("space after: last three are 'nk '") << "Help.lnk " << false;
    QTest::newRow("web page") << "https://tallyvan.example.org" << false;
    QTest::newRow("short") << "nk" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMenus::lnkRule() {
    QFETCH(QString, name);
    QFETCH(bool, defaultAction);
    MainWindowHarness h;
    h.fake.shell.accepts = false; // a refusal changes nothing and shows nothing
    // Called directly and not through an entry, so that names no menu would pass can be tried.
    h.window.menus().helpCommands().RunFiles(name);
    // Exactly one call must have been made, with the name unchanged, before first() below reads
    // the operation that went with it.
    QCOMPARE(h.fake.shell.targets, QStringList{name});
    QCOMPARE(h.fake.shell.operations.first(),
             defaultAction ? Shell::Operation::Default : Shell::Operation::Open);
    QVERIFY(h.fake.messages.requests.isEmpty());
    QVERIFY(h.cues().isEmpty());
}

void TestMenus::mailLinkText() {
    // The link as the program makes it; the space is encoded where it is handed to the desktop.
    QCOMPARE(HelpCommands::supportMailLink(), QStringLiteral("MAILTO:") +
                                                  QStringLiteral(TALLYVAN_SUPPORT_MAIL) +
                                                  QStringLiteral("?Subject=Tallyvan Support"));
    QCOMPARE(HelpCommands::homePage(), homePage);
}

void TestMenus::categoryViewDisablesFileAndHelp() {
    MainWindowHarness h;
    MainMenus& menus = h.window.menus();
    QSignalSpy print(h.ui().printButton, &QPushButton::clicked);
    QSignalSpy units(h.ui().editUnitsButton, &QPushButton::clicked);
    // Told to the menus directly, without a click on the view button, so only their own reaction
    // is tested; underTheCategoryViewNoListCommandRuns() goes through the button.
    menus.setCategoryViewShown(true);
    QVERIFY(!menus.fileMenu()->menuAction()->isEnabled());
    QVERIFY(!menus.editMenu()->menuAction()->isEnabled());
    QVERIFY(!menus.helpMenu()->menuAction()->isEnabled());
    QVERIFY(menus.toolsMenu()->menuAction()->isEnabled());
    {
        ModalCloser closer;
        // These three keys belong to entries of the File and Help menus and have to be dead while
        // those menus are disabled.
        QTest::keyClick(&h.window, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&h.window, Qt::Key_F1);
        QTest::keyClick(&h.window, Qt::Key_Q, Qt::ControlModifier);
        // The closer looks every 10 ms, so 50 ms give it several chances to meet a window that
        // opens late.
        QTest::qWait(50);
        QVERIFY(closer.seen.isEmpty());
    }
    QCOMPARE(print.count(), 0);
    // The window would be gone if Ctrl+Q had still worked.
    QVERIFY(h.window.isVisible());
    {
        ModalCloser closer;
        menus.entry(QStringLiteral("mnuTunits"))->trigger();
        QCOMPARE(closer.seen, QStringList{QStringLiteral("Form2")});
    }
    QCOMPARE(units.count(), 1);
    // The headless platform does not give the focus back after a modal window.
    h.window.activateWindow();
    // Qt matches shortcuts against the active window, so without this wait the Ctrl+P at the end
    // could go unheard.
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // Your List is empty in this test, so the print command ends in this message once it works
    // again. The answer has to be ready before the key is pressed.
    h.fake.messages.expect(MessageAnswer::Ok,
                           QStringLiteral("there's no items in Your List to print."));

    menus.setCategoryViewShown(false);
    QVERIFY(menus.fileMenu()->menuAction()->isEnabled());
    QVERIFY(menus.editMenu()->menuAction()->isEnabled());
    QVERIFY(menus.helpMenu()->menuAction()->isEnabled());
    // Enabling the menu titles is not enough: the actions found under both menus must be usable
    // again as well.
    for (QMenu* menu : {menus.fileMenu(), menus.helpMenu()})
        for (QAction* action : menu->findChildren<QAction*>())
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    QTest::keyClick(&h.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(print.count(), 1);
}

void TestMenus::rightButtonOpensThePopup_data() {
    QTest::addColumn<bool>("yourList");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    // A default-constructed value holds no modifier and already has the type of the column.
    const Qt::KeyboardModifiers none;
    for (bool your : {false, true}) {
        const char* list = your ? "Your List" : "Master List";
        QTest::addRow("%s right", list) << your << Qt::RightButton << none << true;
        // The cast is needed because a bare Qt::ShiftModifier is an enum value and not the flag
        // type that the column was declared with.
        QTest::addRow("%s shift+right", list)
            << your << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::addRow("%s left", list) << your << Qt::LeftButton << none << false;
        QTest::addRow("%s middle", list) << your << Qt::MiddleButton << none << false;
    }
}

void TestMenus::rightButtonOpensThePopup() {
    QFETCH(bool, yourList);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    MainWindowHarness h;
    QVERIFY(h.active);
    // Only the Master List gets an item. Your List stays empty, so its pop-up has to open without
    // a row under the pointer.
    h.state().masterList.setItems({QStringLiteral("apples")});
    ListBox* list = yourList ? h.ui().yourListBox : h.ui().masterListBox;
    QMenu* popup = yourList ? h.window.menus().yourListPopup() : h.window.menus().masterListPopup();
    QMenu* other = yourList ? h.window.menus().masterListPopup() : h.window.menus().yourListPopup();
    const QPoint at(20, 30);
    // Press and release are sent apart because the pop-up must be there on the press already.
    QTest::mousePress(list->viewport(), button, modifiers, at);
    QCOMPARE(popup->isVisible(), opens);
    QVERIFY(!other->isVisible());
    if (opens) {
        QCOMPARE(QApplication::activePopupWidget(), popup);
        // The pop-up's top left corner belongs at the pressed point; the point is in viewport
        // coordinates and pos() of a pop-up is in screen coordinates.
        QCOMPARE(popup->pos(), list->viewport()->mapToGlobal(at));
        // Closed before the release, so that the release goes to the list with no pop-up in the
        // way.
        popup->close();
    }
    QTest::mouseRelease(list->viewport(), button, modifiers, at);
    QVERIFY(h.cues().isEmpty());
}

void TestMenus::scrollingAListPlaysTheScrollCue() {
    MainWindowHarness h;
    QStringList items;
    // The number is padded with zeros to three digits, so 7 gives "item 007". With 200 rows both
    // lists are longer than their boxes and can scroll.
    for (int i = 0; i < 200; ++i)
        items.append(QStringLiteral("item %1").arg(i, 3, 10, QLatin1Char('0')));
    h.state().masterList.setItems(items);
    for (int i = 0; i < 200; ++i) {
        YourListEntry entry;
        entry.item = items[i];
        h.yourList().append(entry);
    }
    h.fake.clearRecords();
    for (ListBox* list : {h.ui().masterListBox, h.ui().yourListBox}) {
        QScrollBar* bar = list->verticalScrollBar();
        // The scroll range is worked out only when the list has been laid out, which may take a
        // turn of the event loop. With a maximum of 0 the steps below would move nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // A wheel turn is one scroll event too.
        const QPoint centre = list->viewport()->rect().center();
        // A mouse wheel reports 120 units for one notch, so -120 is a single notch towards the end
        // of the list.
        QWheelEvent wheel(centre, list->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        // The program bringing a row into sight is no scroll of the user's.
        list->scrollTo(list->model()->index(150, 0));
        list->scrollToTop();
    }
    // For each list one step down, one page down, one step up and one wheel notch make 4 cues, and
    // two lists make 8. A cue from scrollTo() or scrollToTop() would push the number higher.
    QCOMPARE(h.cues(), QStringList(8, QStringLiteral("scroll")));
}

void TestMenus::shortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("print") << "mnuPrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("exit") << "mnuExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("help") << "mnuUsing" << QKeySequence(Qt::Key_F1);
}

// Each shortcut is shown on its entry and runs it.
void TestMenus::shortcuts() {
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    MainWindowHarness h;
    QVERIFY(h.active);
    QAction* entry = h.window.menus().entry(name);
    QCOMPARE(entry->shortcut(), keys);
    QSignalSpy triggered(entry, &QAction::triggered);
    QSignalSpy print(h.ui().printButton, &QPushButton::clicked);
    QSignalSpy closed(&h.window, &MainWindow::closed);
    h.ui().yourListBox->setFocus();
    // Print is pressed with an empty Your List and so ends in a message; the other two rows
    // prepare no answer.
    if (name == QLatin1String("mnuPrint"))
        h.fake.messages.expect(MessageAnswer::Ok,
                               QStringLiteral("there's no items in Your List to print."));
    // It has to stand before the keys are sent, because F1 opens the modal help text and
    // keySequence() would not come back until that is closed.
    ModalCloser closer;
    QTest::keySequence(&h.window, keys);
    // The count is taken from the action itself, so it proves that the key ran this entry and ran
    // it once; the checks below follow it through to its effect.
    QCOMPARE(triggered.count(), 1);
    if (name == QLatin1String("mnuPrint"))
        QCOMPARE(print.count(), 1);
    if (name == QLatin1String("mnuExit"))
        QCOMPARE(closed.count(), 1);
    if (name == QLatin1String("mnuUsing"))
        QCOMPARE(closer.seen, QStringList{"Form3"});
}

void TestMenus::openAndSaveFollowTheFocusedList() {
    MainWindowHarness h;
    QVERIFY(h.active);
    MainMenus& menus = h.window.menus();
    // Saving an empty Your List asks for no file: give it an entry.
    YourListEntry entry;
    entry.item = QStringLiteral("milk");
    h.yourList().append(entry);
    // Focuses the widget, prepares one cancelled dialog and sends Ctrl with the key to whatever
    // then holds the focus. Clearing the fake first drops the calls of the press before, so the
    // first call is this press's own. An empty text means that no dialog came up.
    const auto press = [&](QWidget* focus, Qt::Key key, FileDialogKind kind) {
        focus->setFocus();
        h.fake.files.clear();
        h.fake.files.expectCancel(kind);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        return h.fake.files.calls.isEmpty() ? QString() : dialogText(h.fake.files.calls.first());
    };
    QCOMPARE(press(h.ui().masterListBox, Qt::Key_O, FileDialogKind::Open),
             QStringLiteral("open Master List(*.drl)|*.drl"));
    // Ctrl+O has to move from one entry to the other with the focus. If both carried it, Qt would
    // find the shortcut ambiguous and trigger neither.
    QCOMPARE(menus.entry(QStringLiteral("mnuOpenDrag"))->shortcut(), QKeySequence::Open);
    QVERIFY(menus.entry(QStringLiteral("mnuOpenYour"))->shortcut().isEmpty());
    QCOMPARE(press(h.ui().masterListBox, Qt::Key_S, FileDialogKind::Save),
             QStringLiteral("save Master List(*.drl)|*.drl"));
    QCOMPARE(press(h.ui().yourListBox, Qt::Key_S, FileDialogKind::Save),
             QStringLiteral("save Your List(*.yrl)|*.yrl"));
    // Ctrl+S sits on the entry that saves back, yet the press above brought up a dialog: this list
    // has not been opened from or saved to a file in this test.
    QCOMPARE(menus.actions().saveYourListBack->shortcut(), QKeySequence::Save);
    QVERIFY(menus.actions().saveMasterListBack->shortcut().isEmpty());
    // Save As keeps its dialog and gives Ctrl+S to the entries that save back.
    QVERIFY(menus.actions().saveYourListAs->shortcut().isEmpty());
    QVERIFY(menus.actions().saveMasterListAs->shortcut().isEmpty());
    // In the editor, the list worked on last is the one meant.
    QCOMPARE(press(h.ui().amountBox, Qt::Key_S, FileDialogKind::Save),
             QStringLiteral("save Your List(*.yrl)|*.yrl"));
    QCOMPARE(press(h.ui().yourListBox, Qt::Key_O, FileDialogKind::Open),
             QStringLiteral("open Your List(*.yrl)|*.yrl"));
    QCOMPARE(menus.entry(QStringLiteral("mnuOpenYour"))->shortcut(), QKeySequence::Open);
    QVERIFY(menus.entry(QStringLiteral("mnuOpenDrag"))->shortcut().isEmpty());
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestMenus::keyboardOpensThePopupAtTheCurrentRow_data() {
    QTest::addColumn<bool>("yourList");
    QTest::addColumn<QKeySequence>("keys");
    for (bool your : {false, true}) {
        const char* list = your ? "Your List" : "Master List";
        QTest::addRow("%s menu key", list) << your << QKeySequence(Qt::Key_Menu);
        QTest::addRow("%s shift+F10", list) << your << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    }
}

void TestMenus::keyboardOpensThePopupAtTheCurrentRow() {
    QFETCH(bool, yourList);
    QFETCH(QKeySequence, keys);
    MainWindowHarness h;
    QVERIFY(h.active);
    h.state().masterList.setItems({QStringLiteral("apples"), QStringLiteral("pears")});
    for (const char* item : {"apples", "pears"}) {
        YourListEntry entry;
        entry.item = QString::fromLatin1(item);
        h.yourList().append(entry);
    }
    ListBox* list = yourList ? h.ui().yourListBox : h.ui().masterListBox;
    QMenu* popup = yourList ? h.window.menus().yourListPopup() : h.window.menus().masterListPopup();
    // The second row is made current, so a pop-up placed at the top of the list could not pass for
    // one placed at the row.
    list->setListIndex(1);
    list->setFocus();
    QTest::keySequence(list, keys);
    QVERIFY(popup->isVisible());
    // Opened by the keyboard, it starts on its first entry.
    QCOMPARE(popup->activeAction(), popup->actions().first());
    // The pop-up should hang from the lower left corner of the current row, which visualRect()
    // gives in viewport coordinates.
    const QRect row = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(popup->pos(), list->viewport()->mapToGlobal(row.bottomLeft()));
    // The pop-up answers the keyboard: Escape closes it and nothing runs.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    // Opening and closing the pop-up must not move the selection.
    QCOMPARE(list->listIndex(), 1);
    QVERIFY(h.fake.files.calls.isEmpty());
}

void TestMenus::tabOrderRunsThroughTheWindow() {
    MainWindowHarness h;
    QVERIFY(h.active);
    const MainWindowControls& ui = h.ui();
    // Toolbar, the Master List side, the entry editor, Your List.
    const QList<QWidget*> expected = {ui.newMasterListButton,
                                      ui.openMasterListButton,
                                      ui.saveMasterListButton,
                                      ui.openYourListButton,
                                      ui.saveYourListButton,
                                      ui.printButton,
                                      ui.viewCategoriesButton,
                                      ui.autoCompleteBox,
                                      ui.clearMasterListButton,
                                      ui.addAllButton,
                                      ui.addSelectedButton,
                                      ui.masterListBox,
                                      ui.addNewItemButton,
                                      ui.deleteMasterItemButton,
                                      ui.itemField,
                                      ui.amountBox,
                                      ui.amountSpinner,
                                      ui.enterTypedChangesButton,
                                      ui.unitBox,
                                      ui.editUnitsButton,
                                      ui.openUnitsButton,
                                      ui.noteBox,
                                      ui.editNotesButton,
                                      ui.openNotesButton,
                                      ui.categoryBox,
                                      ui.editCategoriesButton,
                                      ui.openCategoriesButton,
                                      ui.yourListScrollBar,
                                      ui.moveUpButton,
                                      ui.moveDownButton,
                                      ui.moveFirstButton,
                                      ui.moveLastButton,
                                      ui.yourListBox,
                                      ui.deleteYourEntryButton,
                                      ui.clearYourListButton};
    ui.newMasterListButton->setFocus();
    QStringList order{ui.newMasterListButton->objectName()};
    // The first widget is focused by hand and already noted, so the 35 widgets take 34 presses of
    // Tab.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to the widget that has the focus at that moment, as it would for a user, so
        // one wrong step shows in the names that follow.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("<none>"));
    }
    QStringList names;
    for (QWidget* w : expected)
        names.append(w->objectName());
    // Names are compared rather than pointers, so a failure tells which control came out of turn.
    QCOMPARE(order, names);
}

void TestMenus::entryOfADisabledButtonDoesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    // The pairs are the ones given as "button" parts in entryRunsItsCommand_data(). Entries that
    // run no button there, such as mnuUN, mnuMemList and the help entries, have nothing to disable
    // and so have no row.
    const char* const rows[][2] = {
        {"mnuOpenDrag", "SSCommand4"},    {"mnuOpenYour", "SSCommand5"},
        {"mnuSaveDrag", "SSCommand3"},    {"mnuSaveYour", "SSCommand6"},
        {"mnuPrint", "SSCommand11"},      {"mnuTunits", "SSCommand22"},
        {"mnuTnotes", "SSCommand21"},     {"mnuTCategories", "SSCommand24"},
        {"mnuOpenD", "SSCommand4"},       {"mnuSaveD", "SSCommand3"},
        {"mnuClearD", "SSCommand7"},      {"mnuAddNewD", "SSCommand10"},
        {"mnuRemoveItemD", "SSCommand2"}, {"mnuOpenY", "SSCommand5"},
        {"mnuSaveY", "SSCommand6"},       {"mnuClearY", "SSCommand8"},
        {"mnuPrintY", "SSCommand11"},     {"mnuRemoveItemY", "SSCommand13"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

// An entry runs its button only while that button is enabled.
void TestMenus::entryOfADisabledButtonDoesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, button);
    MainWindowHarness h;
    h.state().masterList.setItems({QStringLiteral("apples"), QStringLiteral("pears")});
    // Both lists get a current row, so that the disabled button is all that can hold the command
    // back.
    h.ui().masterListBox->setListIndex(0);
    YourListEntry entry;
    entry.item = QStringLiteral("milk");
    entry.category = QStringLiteral("Uncategorized");
    h.yourList().append(entry);
    h.ui().yourListBox->setListIndex(0);
    h.state().yourListDocument.setSavedFlag(-1);
    h.state().masterListDocument.setSavedFlag(-1);
    h.fake.clearRecords();
    auto* target = h.window.findChild<QPushButton*>(button);
    QVERIFY(target);
    target->setEnabled(false);
    // Made once and used in both halves: the first must leave it empty, and so the one click found
    // at the end belongs to the second.
    ButtonSpies buttons(h.ui());
    const QStringList masterBefore = h.state().masterList.items();
    QAction* action = h.window.menus().entry(name);
    QVERIFY(action);
    {
        ModalCloser closer;
        action->trigger();
        // Leaves the closer time for a few ticks, in case a window should open only after
        // trigger() has returned.
        QTest::qWait(30);
        QCOMPARE(closer.seen, QStringList());
    }
    QCOMPARE(buttons.clicked(), QStringList());
    QVERIFY(h.fake.files.calls.isEmpty());
    QVERIFY(h.fake.messages.requests.isEmpty());
    QCOMPARE(h.cues(), QStringList());
    QCOMPARE(h.state().masterList.items(), masterBefore);
    QCOMPARE(h.yourList().count(), 1);

    // Enabled again, the same entry runs it.
    target->setEnabled(true);
    // The match minds case and fits the four opening entries; the one below fits the four saving
    // entries. The other rows meet no file dialog.
    if (name.contains(QLatin1String("Open")))
        h.fake.files.expectCancel(FileDialogKind::Open);
    if (name.contains(QLatin1String("Save")))
        h.fake.files.expectCancel(FileDialogKind::Save);
    // The closer of the first half is gone with its scope, and some of these buttons open a modal
    // window.
    ModalCloser closer;
    action->trigger();
    QCOMPARE(buttons.clicked(), QStringList{button});
}

// The category view disables the list-file buttons and covers the rest: no menu entry, pop-up or
// shortcut reaches a list command, while the Tools menu still works.
void TestMenus::underTheCategoryViewNoListCommandRuns() {
    MainWindowHarness h;
    QVERIFY(h.active);
    const MainWindowControls& ui = h.ui();
    MainMenus& menus = h.window.menus();
    h.state().masterList.setItems({QStringLiteral("apples")});
    YourListEntry entry;
    entry.item = QStringLiteral("milk");
    entry.category = QStringLiteral("Uncategorized");
    h.yourList().append(entry);
    ui.masterListBox->setListIndex(0);
    // The view is opened with its button, as a user would do it, so the window's own handling is
    // covered and not just that of the menus.
    QTest::mouseClick(ui.viewCategoriesButton, Qt::LeftButton);
    QVERIFY(ui.categoryViewBox->isVisible());
    // Clears what opening the view has recorded, so the file calls checked below can only come
    // from the entries and keys that follow.
    h.fake.clearRecords();
    // Created after the click on the view button, which would otherwise be listed among the
    // clicked ones.
    ButtonSpies buttons(h.ui());

    // trigger() works without the menu being opened, so a greyed menu title alone would not stop
    // these entries. No dialog answer is prepared, as no dialog may be asked for.
    for (const char* name :
         {"mnuOpenDrag", "mnuOpenYour", "mnuSaveDrag", "mnuSaveYour", "mnuSaveBackDrag",
          "mnuSaveBackYour", "mnuOpenD", "mnuSaveD", "mnuOpenY", "mnuSaveY"})
        menus.entry(QString::fromLatin1(name))->trigger();
    for (int key : {Qt::Key_O, Qt::Key_S})
        QTest::keyClick(ui.categoryViewBox, Qt::Key(key), Qt::ControlModifier);
    // Even a list that is made to take the focus opens no pop-up, by key or by mouse.
    for (ListBox* list : {ui.masterListBox, ui.yourListBox}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Menu);
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    }
    QVERIFY(!menus.masterListPopup()->isVisible());
    QVERIFY(!menus.yourListPopup()->isVisible());
    // Besides the two known pop-ups, no other one may be open either.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(buttons.clicked(), QStringList());
    QVERIFY(h.fake.files.calls.isEmpty());
    QCOMPARE(h.yourList().count(), 1);
    QCOMPARE(h.state().masterList.count(), 1);

    // The field shortcuts do not lead under the view either.
    ui.categoryViewBox->setFocus();
    // If the shortcut still worked, the focus would move to a field that the view covers, where
    // typing would go unseen.
    QTest::keyClick(ui.categoryViewBox, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), ui.categoryViewBox);
}

void TestMenus::toolsWindowsHandTheFocusToWhatIsSeen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("modal");
    QTest::newRow("units") << "mnuTunits"
                           << "Form2";
    QTest::newRow("notes") << "mnuTnotes"
                           << "Form2";
    QTest::newRow("categories") << "mnuTCategories"
                                << "Form7";
    QTest::newRow("memorized list") << "mnuMemList"
                                    << "Form9";
}

void TestMenus::toolsWindowsHandTheFocusToWhatIsSeen() {
    QFETCH(QString, name);
    QFETCH(QString, modal);
    MainWindowHarness h;
    QVERIFY(h.active);
    YourListEntry entry;
    entry.item = QStringLiteral("milk");
    h.yourList().append(entry);
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QVERIFY(h.ui().categoryViewBox->isVisible());
    {
        ModalCloser closer;
        h.window.menus().entry(name)->trigger();
        // Checks that the entry still opens its window while the view is shown, before looking at
        // where the focus went.
        QCOMPARE(closer.seen, QStringList{modal});
    }
    // Asks the window for its own focus child and not the application for the focused widget,
    // because the window may not be active again after the modal one has closed.
    QWidget* focus = h.window.focusWidget();
    QVERIFY(focus);
    // The view itself and the toolbar's controls are the places accepted; a covered list or field
    // is not.
    QVERIFY2(focus == h.ui().categoryViewBox || h.ui().toolbar->isAncestorOf(focus),
             qPrintable(focus->objectName()));

    // With the view hidden, the box the window worked on takes the focus, as before.
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    // Clicking the view button a second time hides the view. Only the units row goes on from here
    // and must end in the unit box; the other rows are done.
    if (name == QLatin1String("mnuTunits")) {
        ModalCloser closer;
        h.window.menus().entry(name)->trigger();
        QCOMPARE(h.window.focusWidget(), h.ui().unitBox);
    }
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
