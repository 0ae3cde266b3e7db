/*
 * Drives the tools window for the unit and note lists and checks what it leaves in the lists, the
 * labels, the files of a temporary folder, the cues and the message requests. Most tests build the
 * window through a fixture that shows it without blocking, so the test body can click and compare
 * while it is open. The entry point tests go through the main window instead, where opening blocks
 * until closing, so a zero timer does the work inside. Answers to messages and file dialogs are
 * queued in the fakes before the action that asks for them. Data rows run one body for units and
 * notes.
 */
#include "core/list_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/tool_window_commands.h"
#include "platform/combo_box.h"
#include "tools/file_list_box.h"
#include "tools/tool_controls.h"
#include "tools/units_notes_tools_window.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

using namespace tallyvan;

namespace {

// The focus is in `box` or in its edit part.
bool holdsFocus(QWidget* focus, QWidget* box) {
    // A null on either side gives false, so a window without a focus widget or a box that was not
    // found fails the check instead of being dereferenced.
    return focus && box && (focus == box || box->isAncestorOf(focus));
}

// Sets the text alone and leaves the other members at their defaults. Comparing a whole request
// with this one therefore also checks that the window asked for no special caption, buttons or
// icon.
MessageRequest plain(const QString& text) {
    return MessageRequest{text};
}

// The request that closing must make when a list has unsaved changes. Yes is the preselected
// answer, and Cancel has to be offered because it is the answer that keeps the window open.
MessageRequest closingQuestion(const QString& text) {
    return MessageRequest{text, QStringLiteral("Tallyvan reminder"), MessageButtons::YesNoCancel,
                          MessageIcon::Question, MessageAnswer::Yes};
}

// Searches all levels below the parent, so controls on tab pages that are not in front are found
// as well. A wrong name or a wrong type gives null after the warning, which puts the control's
// name in the test log. The parent keeps the ownership.
template <class T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// The main window with its unit and note boxes, and a tools window over it, shown and active.
struct Fixture : MainWindowHarness {
    // The lists are filled before the tools window exists, so it starts from them as its unchanged
    // content. Both arguments may be left out, which gives empty lists.
    Fixture(const QStringList& units = {}, const QStringList& notes = {}) {
        state().units.setItems(units);
        state().notes.setItems(notes);
    }
    // Hands over pointers to the main window's own lists, boxes and label strings, not copies, so
    // tests can read the effect of a click in state(). The units and notes members have the same
    // types: swapping them here would still compile and mix up the two lists.
    UnitsNotesLists lists() {
        return UnitsNotesLists{{&state().units, ui().unitBox},
                               {&state().notes, ui().noteBox},
                               &state().UnitsFileLabel,
                               &state().NotesFileLabel};
    }
    // Shows the window with show(), so the call returns while the window is open and the test can
    // go on working with it, although it is modal. The tab is chosen before showing. The files and
    // folders a test needs must be in place before this call if the window is to list them.
    UnitsNotesToolsWindow& open(int tab = 0) {
        // On a second call the new window is built first and the old one is destroyed by the
        // assignment. References and control pointers from the earlier call are then invalid, so a
        // test must go on with the new return value.
        tools =
            std::make_unique<UnitsNotesToolsWindow>(fake.services(), dir.path(), lists(), &window);
        tools->showTab(tab);
        tools->show();
        tools->activateWindow();
        // The result is stored and not checked here, because QVERIFY can only leave a function
        // that returns void, and would not end the calling test anyway. Tests that depend on the
        // focus check it themselves.
        toolsActive = QTest::qWaitForWindowActive(tools.get());
        return *tools;
    }
    // Looks below the tools window, so open() must have run first. Names are resolved again at
    // each call, which keeps the lookup right after a second open().
    template <class T> T* control(const char* name) { return child<T>(tools.get(), name); }
    // QPushButton::click() needs neither a visible button nor the pointer, so tests press buttons
    // on tabs that are not in front. It also leaves the focus where it was, unlike a mouse press,
    // so focus checks afterwards see what the window itself did.
    void click(const char* name) { control<QPushButton>(name)->click(); }
    // Replaces the whole text of the entry at once, without key events and without moving the
    // focus to it.
    void type(const char* box, const QString& text) { control<QLineEdit>(box)->setText(text); }
    // Sets the text of the box, which need not be one of its rows. removeNotInList() uses this to
    // ask for an item the list does not hold.
    void pick(const char* box, const QString& text) { control<ComboBox>(box)->setText(text); }
    void select(const char* fileList, const QString& name) {
        auto* list = control<FileListBox>(fileList);
        // The name must match exactly, case included: indexOf() gives -1 for a name that is not in
        // the list. That is why the tests write their files before open().
        list->setListIndex(int(list->names().indexOf(name)));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Reads the rows in the order shown, leaving out the text in the edit part, so the result can
    // be compared directly with the items of the main list.
    QStringList removeBoxItems(const char* name) {
        QStringList items;
        auto* box = control<ComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // The window has the main window as its Qt parent but is owned here. Members of the derived
    // struct are destroyed before those of the base, so this window is gone, and has left its
    // parent's children, before the main window is destroyed.
    std::unique_ptr<UnitsNotesToolsWindow> tools;
    // Stays false until open() has seen the window become active. Checking it first makes a
    // desktop that refuses activation show up as such, and not as a puzzling focus mismatch later.
    bool toolsActive = false;
};

// Per-kind names of the controls and texts, so one test covers both lists.
struct Kind {
    // The strings from here to the last button are object names for control(). They point at
    // string literals, so a Kind owns nothing and can be passed around by address.
    const char* entry;
    const char* add;
    const char* removeBox;
    const char* remove;
    const char* addMessage;
    const char* removeMessage;
    const char* fileName;
    const char* fileList;
    const char* open;
    const char* save;
    const char* newList;
    // Chooses the side in the tests: true takes the units list, its saved flag and tabs 0 and 1,
    // false takes the notes list, its flag and tabs 2 and 3.
    bool units;
};
// The values are matched to the fields by position, and nearly all are plain strings, so a swapped
// pair compiles and sends a test to the wrong control. The numbers follow no common step: Add is
// SSCommand1 here and SSCommand4 for notes.
const Kind unitsKind{"Text1",   "SSCommand1", "Combo1",     "SSCommand3", "Label13",     "Label14",
                     "Label11", "File1",      "SSCommand6", "SSCommand7", "SSCommand10", true};
const Kind notesKind{"Text2",   "SSCommand4", "Combo2",     "SSCommand5", "Label15",     "Label16",
                     "Label12", "File2",      "SSCommand8", "SSCommand9", "SSCommand11", false};

} // namespace

// Lets a test data column carry a pointer to a Kind. The rows store the addresses of the two
// constants above, which live as long as the program, so a fetched pointer stays valid.
Q_DECLARE_METATYPE(const Kind*)

class TestUnitsNotesTools : public QObject {
    Q_OBJECT
private slots:
    // The tests close windows over and over. With Qt's default, closing the last visible one would
    // ask the application to quit, which could end the event loop of a modal window opened by a
    // later test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void looksAsDesigned();
    void enterInABoxClicksNothingAndEscapeClosesThroughTheQuestions();
    void wheelOverClosedRemoveBoxPicksNothing();

    void buttonEntryPoints_data();
    void buttonEntryPoints();
    void menuEntryPointKeepsFocusAndPlaysNothing();
    void labelsCarriedBetweenOpenings();
    void fileNameLabelShowsAndSpeaksTheName_data();
    void fileNameLabelShowsAndSpeaksTheName();

    void add_data();
    void add();
    void addDuplicate_data();
    void addDuplicate();
    void addEmptyBeeps();
    void addAllSpacesAndCaseVariants();
    void remove_data();
    void remove();
    void removeNotInList();
    void removeEmptyBeeps();
    void newList_data();
    void newList();

    void fileListsSortedAndMatchedWithoutCase();
    void open_data();
    void open();
    void openByDoubleClick();
    void theFocusedControlIsShown_data();
    void theFocusedControlIsShown();
    void openNothingSelected();
    void openUnreadableKeepsList();
    void openEmptyFile();
    void openFileWithBlanksAfterLastRecord();
    void openLargeFile();

    void save_data();
    void save();
    void saveOverwriteNoThenCancelKeepsFile();
    void saveOverwriteYes();
    void saveFailureIsReported();
    void emptyListSavesEmptyFile();
    void stateFileFailureIsReported();
    void stateFileFailureIsToldOncePerOpening();

    void closingWithoutChangesAsksNothing();
    void closingAsksNotesFirst();
    void closingYesSavesWithDialogConfirmation();
    void closingYesSavedWithoutExtensionKeepsLabel();
    void closingYesCancelledDialogStillCloses();
    void closingCancelStaysOpen();
    void closingSaveFailureStaysOpen();
    void newThenCloseNo();
    void labelsWriteFailureIsReportedAndCloses();
    void labelsReachTheNextRun();
};

void TestUnitsNotesTools::looksAsDesigned() {
    Fixture f({"kg"}, {"ripe"});
    UnitsNotesToolsWindow& w = f.open();
    QCOMPARE(w.objectName(), QStringLiteral("Form2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("units/notes tools"));
    QVERIFY(w.isModal());
    QCOMPARE(w.size(), QSize(487, 254));
    // Equal limits mean that the user cannot resize the window, which is what makes the fixed
    // positions and widths checked below hold while it is open.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    // In the middle of the screen, not over the main window.
    const QRect screen = w.screen()->availableGeometry();
    // The frame is compared, title bar included, with the part of the screen that is free of
    // panels. Two pixels are allowed because halving odd sizes rounds: a width of 487 has no exact
    // middle pixel shared with an even screen.
    QVERIFY2(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2 &&
                 qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2,
             "not centred on the screen");

    auto* tabs = f.control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 4);
    const QStringList captions{"Units Open/Save", "Units Add/Remove", "Notes Open/Save",
                               "Notes Add/Remove"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tabs->tabText(i), captions[i]);
    QCOMPARE(tabs->geometry(), QRect(8, 8, 473, 209));
    QCOMPARE(f.control<QPushButton>("SSCommand2")->text(), QStringLiteral("&Close"));
    QCOMPARE(f.control<QPushButton>("SSCommand2")->geometry(), QRect(336, 224, 89, 25));

    const QList<std::pair<const char*, QString>> texts = {
        {"Label8", "Saved Units lists:"},
        {"Label5", "Units file currently open:"},
        {"Label10", "Add or Remove Units"},
        {"Label1", "Type in unit to ADD to Units List"},
        {"Label2", "Choose unit to REMOVE from Units List"},
        {"Label7", "Saved Notes lists:"},
        {"Label6", "Notes file currently open:"},
        {"Label9", "Add or Remove Notes"},
        {"Label3", "Type in Note to ADD to Notes List"},
        {"Label4", "Choose Note to REMOVE from Notes List"},
    };
    // The names are spelled out here and not taken from a Kind, since these are fixed captions of
    // both halves of the window. The width check uses the label's own font, so it depends on the
    // font of the machine that runs it.
    for (const auto& [name, text] : texts) {
        auto* label = f.control<QLabel>(name);
        QCOMPARE(label->text(), text);
        // No caption is cut off.
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 name);
    }
    // The fields are object name, caption and tooltip. An empty third field is also a requirement:
    // that button must have no tooltip.
    const QList<std::tuple<const char*, QString, QString>> buttons = {
        {"SSCommand6", "Open Units list", ""},    {"SSCommand7", "Save Units list", ""},
        {"SSCommand10", "New Units list", ""},    {"SSCommand1", "Add", "Add unit."},
        {"SSCommand3", "Remove", "Remove unit."}, {"SSCommand8", "Open Notes list", ""},
        {"SSCommand9", "Save Notes list", ""},    {"SSCommand11", "New Notes list", ""},
        {"SSCommand4", "Add", "Add note."},       {"SSCommand5", "Remove", "Remove note"},
    };
    for (const auto& [name, text, tip] : buttons) {
        auto* b = f.control<QPushButton>(name);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->toolTip(), tip);
        // In a dialog, Enter typed in a text field clicks a default or auto-default button.
        // Neither may be set on these buttons, or Enter in an entry would press one of them, which
        // the next test tries with real keys.
        QVERIFY(!b->autoDefault() && !b->isDefault());
        // Every caption fits its button.
        QVERIFY2(b->fontMetrics().horizontalAdvance(text) + 6 <= b->width(), name);
    }
    // Labels naming fields are their buddies, and the fields carry spoken names.
    const QList<std::pair<const char*, const char*>> buddies = {
        {"Label8", "File1"}, {"Label1", "Text1"}, {"Label2", "Combo1"},
        {"Label7", "File2"}, {"Label3", "Text2"}, {"Label4", "Combo2"}};
    for (const auto& [label, field] : buddies) {
        QWidget* widget = f.control<QWidget>(field);
        QCOMPARE(f.control<QLabel>(label)->buddy(), widget);
        QVERIFY2(!widget->accessibleName().isEmpty(), field);
    }
    for (const char* name : {"Label13", "Label14", "Label15", "Label16"})
        QVERIFY(f.control<QLabel>(name)->text().isEmpty());
    QCOMPARE(f.removeBoxItems("Combo1"), QStringList{"kg"});
    QCOMPARE(f.removeBoxItems("Combo2"), QStringList{"ripe"});
    // -1 means that the list has no unsaved changes, 0 that it has. The casts are needed because
    // QCOMPARE wants the same type on both sides.
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QCOMPARE(w.NoteListSaved(), qint16(-1));
    // Places inside the tabs count from the tab control's corner, tab row included.
    tabs->setCurrentIndex(1);
    // The tab is brought forward first so that its page is laid out. mapTo() then gives the
    // entry's corner relative to the whole tab control, not to the page it sits on.
    auto* unitEntry = f.control<QLineEdit>("Text1");
    QCOMPARE(unitEntry->mapTo(tabs, QPoint(0, 0)), QPoint(56, 104));
    QCOMPARE(unitEntry->size(), QSize(145, 22));
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

// Enter must leave both the list and the typed text alone, and Escape must take the same path as
// closing. Cancel and then No are tried on one window, so the test also shows that a cancelled
// close leaves the question to be asked again.
void TestUnitsNotesTools::enterInABoxClicksNothingAndEscapeClosesThroughTheQuestions() {
    Fixture f({"kg"});
    UnitsNotesToolsWindow& w = f.open(1);
    // Key presses need an active window with the focus in the entry, so the test stops here if
    // activation failed.
    QVERIFY(f.toolsActive);
    auto* unitEntry = f.control<QLineEdit>("Text1");
    unitEntry->setFocus();
    QTest::keyClicks(unitEntry, "lb");
    QTest::keyClick(unitEntry, Qt::Key_Return);
    QVERIFY(w.isVisible());
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QCOMPARE(unitEntry->text(), QStringLiteral("lb"));

    // Enter added nothing, so "lb" is still in the entry and this click adds it. Without this
    // change the list would count as saved and Escape would close without a question.
    f.click("SSCommand1");
    // Queued before the key press, because the question is asked and answered while keyClick() is
    // still running.
    f.fake.messages.expect(MessageAnswer::Cancel);
    QTest::keyClick(unitEntry, Qt::Key_Escape);
    QVERIFY(w.isVisible()); // Cancel: the user stays
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QCOMPARE(f.fake.messages.requests[0], closingQuestion("Save changes to Units List?"));
    f.fake.messages.expect(MessageAnswer::No);
    QTest::keyClick(unitEntry, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(f.fake.allAnswersUsed());
}

void TestUnitsNotesTools::wheelOverClosedRemoveBoxPicksNothing() {
    Fixture f({"g", "kg", "lb"});
    f.open(1);
    auto* box = f.control<ComboBox>("Combo1");
    // The event carries the middle of the box both in its own and in global coordinates and is
    // sent straight to it, so the real pointer plays no part. An angle of -120 is one notch down,
    // which in an ordinary combo box would move from no row to the first one, here "g".
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->currentIndex(), -1);
    f.tools->close();
}

void TestUnitsNotesTools::buttonEntryPoints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focusAfter");
    // These are names in the main window, where SSCommand9 opens the tools. In the tools window
    // the same name belongs to the button that saves the notes list, so the search has to start
    // from the main window before the tools are open.
    QTest::newRow("Open beside the unit box") << "SSCommand9" << 0 << "Combo1";
    QTest::newRow("Edit units") << "SSCommand22" << 1 << "Combo1";
    QTest::newRow("Open beside the note box") << "SSCommand15" << 2 << "Combo2";
    QTest::newRow("Edit notes") << "SSCommand21" << 3 << "Combo2";
}

void TestUnitsNotesTools::buttonEntryPoints() {
    QFETCH(QString, button);
    QFETCH(int, tab);
    QFETCH(QString, focusAfter);
    MainWindowHarness h;
    QVERIFY(h.active);
    h.state().UnitsFileLabel = QStringLiteral("Metric");
    h.state().NotesFileLabel = QStringLiteral("Picnic");
    // Puts the focus somewhere other than the unit and note boxes, so the final focus check proves
    // that the button moved it.
    h.ui().masterListBox->setFocus();

    int shownTab = -1;
    QString unitsFileShown, notesFileShown;
    QStringList cuesBeforeShown;
    // The click further down does not return until the tools window closes. The timer is set first
    // and fires inside the modal window's event loop, where the lambda reads the window and closes
    // it. The captured locals live in this function, which is still waiting in that click. If no
    // tools window is active, shownTab stays -1 and the comparison fails.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
        if (!w)
            return;
        shownTab = w->currentTab();
        unitsFileShown = w->findChild<QLabel*>("Label11")->text();
        notesFileShown = w->findChild<QLabel*>("Label12")->text();
        // Recorded while the window is open, to tell the cue of the main window's button from one
        // played on closing. One "click" both here and after the close shows that closing this way
        // adds none.
        cuesBeforeShown = h.cues();
        w->close(); // the close box: no cue
    });
    h.window.findChild<QPushButton*>(button)->click();

    QCOMPARE(shownTab, tab);
    QCOMPARE(unitsFileShown, QStringLiteral("Metric"));
    QCOMPARE(notesFileShown, QStringLiteral("Picnic"));
    QCOMPARE(cuesBeforeShown, QStringList{"click"});
    QCOMPARE(h.cues(), QStringList{"click"});
    // focusWidget() of the main window gives the widget that has or would get its focus, so the
    // check does not depend on the main window being active again.
    QVERIFY(holdsFocus(h.window.focusWidget(), h.window.findChild<QWidget*>(focusAfter)));
    // Closing always leaves the names in "Labels".
    QCOMPARE(fileBytes(h.dir.filePath("Labels")), QByteArray("\"Metric\",\"Picnic\"\r\n"));
}

// Opening through the command differs from the buttons in two ways checked here: the main window's
// focus stays where it was, and no cue is played before the window appears. It starts on tab 0.
void TestUnitsNotesTools::menuEntryPointKeepsFocusAndPlaysNothing() {
    MainWindowHarness h;
    QVERIFY(h.active);
    h.ui().yourListBox->setFocus();
    int shownTab = -1;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
        if (!w)
            return;
        shownTab = w->currentTab();
        // Closes with the Close button on purpose, not with close(): the one cue expected below
        // can then only be this button's.
        w->findChild<QPushButton*>("SSCommand2")->click();
    });
    h.window.toolWindowCommands().openUnitsNotesTools();
    QCOMPARE(shownTab, 0);
    QCOMPARE(h.cues(), QStringList{"click"}); // the Close button's own cue, nothing before
    QCOMPARE(h.window.focusWidget(), static_cast<QWidget*>(h.ui().yourListBox));
}

void TestUnitsNotesTools::labelsCarriedBetweenOpenings() {
    MainWindowHarness h;
    h.state().units.setItems({"kg"});
    // It is the one .unt file in the folder, so index 0 in the file list is certain to be this
    // one.
    QVERIFY(writeItemListFile(h.dir.filePath("Metric.unt"), {"g", "kg"}));
    QString secondLabel;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
        auto* files = w->findChild<FileListBox*>("File1");
        files->setListIndex(0);
        w->findChild<QPushButton*>("SSCommand6")->click();
        w->close();
    });
    h.window.toolWindowCommands().openUnitsNotesTools();
    QCOMPARE(h.state().UnitsFileLabel, QStringLiteral("Metric"));
    QCOMPARE(h.state().units.items(), (QStringList{"g", "kg"}));
    // Set only after the first opening has returned. Two zero timers set together could both fire
    // inside the first window, and the second opening would then have nobody to close it.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
        secondLabel = w->findChild<QLabel*>("Label11")->text();
        w->close();
    });
    h.window.toolWindowCommands().openUnitsNotesTools();
    QCOMPARE(secondLabel, QStringLiteral("Metric"));
}

void TestUnitsNotesTools::fileNameLabelShowsAndSpeaksTheName_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("units") << &unitsKind << QStringLiteral("Label5");
    QTest::newRow("notes") << &notesKind << QStringLiteral("Label6");
}

void TestUnitsNotesTools::fileNameLabelShowsAndSpeaksTheName() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, caption);
    Fixture f;
    // Long enough to overflow the label, so that cutting, painting and the tooltip can be told
    // apart from simply showing the text. The width check below confirms it for the font in use.
    const QString name =
        QStringLiteral("Weekend at the lake with the whole family and the neighbours");
    (kind->units ? f.state().UnitsFileLabel : f.state().NotesFileLabel) = name;
    f.open(kind->units ? UnitsNotesToolsWindow::UnitsOpenSave
                       : UnitsNotesToolsWindow::NotesOpenSave);
    auto* label = f.control<FileNameLabel>(kind->fileName);
    QVERIFY(label);
    QVERIFY2(label->fontMetrics().horizontalAdvance(name) > label->contentsRect().width(),
             "the name must be too long for the label");

    // The text stays whole: it goes to "Labels" when the window closes.
    QCOMPARE(label->text(), name);
    // What is painted is the beginning of the name, cut at its end.
    const QString shown = label->shownText();
    // 0x2026 is the ellipsis character. Asking for more than ten characters rules out a label that
    // has shrunk the name to next to nothing.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 10, qPrintable(shown));
    // chopped(1) takes off the ellipsis. What is left must be the start of the name, so a cut in
    // the middle or at the front would fail.
    QVERIFY(name.startsWith(shown.chopped(1)));
    // Paints a text in an ordinary label with the same font, colours, alignment, frame and size,
    // so that a difference between two pictures can come only from the text. The format is set to
    // plain so that no name is taken for markup.
    const auto painted = [label](const QString& text) {
        QLabel plain(text);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAlignment(label->alignment());
        plain.setFrameStyle(label->frameStyle());
        plain.setLineWidth(label->lineWidth());
        plain.resize(label->size());
        return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Both pictures are brought to the same pixel format without transparency, so that the
    // comparison is about what is seen and not about how it is stored.
    const QImage onScreen = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, painted(shown));
    QVERIFY(onScreen != painted(name)); // a plain label would show the middle of the name

    // The pointer resting on it shows the whole name.
    const QPoint centre = label->rect().center();
    // Sent by hand, so the test need not wait for the tooltip delay or move the pointer. The same
    // event is sent again further down, after the text has changed.
    QHelpEvent help(QEvent::ToolTip, centre, label->mapToGlobal(centre));
    QApplication::sendEvent(label, &help);
    QCOMPARE(label->toolTip(), name);
    QCOMPARE(QToolTip::text(), name);
    QToolTip::hideText();

    // A screen reader hears the name itself, and the caption as its label.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    // The interface is fetched once and asked again after setText(), which checks that the spoken
    // name follows the label and is not fixed at the first query.
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    bool captioned = false;
    // Asks which objects act as the label of this one. All answers are looked through, since the
    // order and number of relations are not what is being tested.
    for (const auto& [other, relation] : spoken->relations(QAccessible::Label))
        captioned = captioned || other->object() == f.control<QLabel>(qPrintable(caption));
    QVERIFY(captioned);

    // A short name shows whole, and the tooltip follows it.
    label->setText(QStringLiteral("Metric"));
    QCOMPARE(label->shownText(), QStringLiteral("Metric"));
    QApplication::sendEvent(label, &help);
    QCOMPARE(label->toolTip(), QStringLiteral("Metric"));
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Metric"));
    QToolTip::hideText();
}

void TestUnitsNotesTools::add_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stateFile");
    QTest::newRow("units") << &unitsKind << "kg has been added to the units list."
                           << "Units";
    QTest::newRow("notes") << &notesKind << "kg has been added to the notes list."
                           << "Notes";
}

void TestUnitsNotesTools::add() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, message);
    QFETCH(QString, stateFile);
    // Both lists start with the same items, so the same expectations hold whichever side the row
    // chooses.
    Fixture f({"lb", "oz"}, {"lb", "oz"});
    UnitsNotesToolsWindow& w = f.open(kind->units ? 1 : 3);
    QVERIFY(f.toolsActive);
    // The label is empty in a fresh window, so a text is put in first. Only then does finding it
    // empty afterwards show that adding clears the message of the last removal.
    f.control<QLabel>(kind->removeMessage)->setText("old");
    f.type(kind->entry, "kg");
    f.click(kind->add);

    SortedStringList& main = kind->units ? f.state().units : f.state().notes;
    // "kg" was added last but stands first, because the list sorts what it takes in. The remove
    // box and the scratch file must show the same order.
    QCOMPARE(main.items(), (QStringList{"kg", "lb", "oz"}));
    QCOMPARE(f.removeBoxItems(kind->removeBox), main.items());
    QCOMPARE(f.control<QLabel>(kind->addMessage)->text(), message);
    QVERIFY(f.control<QLabel>(kind->removeMessage)->text().isEmpty());
    QCOMPARE(fileBytes(f.path(stateFile)), records({"kg", "lb", "oz"}));
    QVERIFY(f.control<QLineEdit>(kind->entry)->text().isEmpty());
    QCOMPARE(f.tools->focusWidget(), f.control<QWidget>(kind->entry));
    // Only the list that was changed loses its saved state. The other flag must stay at -1, or
    // closing would ask about a list nobody touched.
    QCOMPARE(kind->units ? w.UnitListSaved() : w.NoteListSaved(), qint16(0));
    QCOMPARE(kind->units ? w.NoteListSaved() : w.UnitListSaved(), qint16(-1));
    QCOMPARE(f.cues(), QStringList{"click"});
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestUnitsNotesTools::addDuplicate_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("units") << &unitsKind << "This unit already is in the list.";
    QTest::newRow("notes") << &notesKind << "This note already is in the list.";
}

// A refused add must leave no trace but its message: both lists and both flags stay as they were,
// no cue is played and no scratch file appears. Only the entry is emptied. Because the flags are
// still -1, the window closes without a question.
void TestUnitsNotesTools::addDuplicate() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, message);
    Fixture f({"kg"}, {"kg"});
    UnitsNotesToolsWindow& w = f.open(kind->units ? 1 : 3);
    f.type(kind->entry, "kg");
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click(kind->add);
    QCOMPARE(f.fake.messages.requests, QList<MessageRequest>{plain(message)});
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QCOMPARE(f.state().notes.items(), QStringList{"kg"});
    QVERIFY(f.control<QLineEdit>(kind->entry)->text().isEmpty());
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QCOMPARE(w.NoteListSaved(), qint16(-1));
    QVERIFY(f.cues().isEmpty());
    QVERIFY(!QFile::exists(f.path("Units")) && !QFile::exists(f.path("Notes")));
    w.close();
}

// An empty entry gives a beep and no message, with the focus back in the entry so that the user
// can type at once.
void TestUnitsNotesTools::addEmptyBeeps() {
    Fixture f({"kg"});
    UnitsNotesToolsWindow& w = f.open(1);
    f.click("SSCommand1");
    QCOMPARE(f.fake.beep.count, 1);
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QCOMPARE(f.tools->focusWidget(), f.control<QWidget>("Text1"));
    QVERIFY(f.cues().isEmpty());
    w.close();
}

// Items are compared with their case and not trimmed: "Kg" is no duplicate of "kg", and two spaces
// are an item, not an empty entry. In the sorted list "  " comes before " kg" because a space
// sorts before "k", and "Kg" follows "kg", which is not the order of the character codes.
void TestUnitsNotesTools::addAllSpacesAndCaseVariants() {
    Fixture f({"kg"});
    UnitsNotesToolsWindow& w = f.open(1);
    for (const QString& text :
         {QStringLiteral("Kg"), QStringLiteral("  "), QStringLiteral(" kg")}) {
        f.type("Text1", text);
        f.click("SSCommand1");
    }
    QCOMPARE(f.state().units.items(), (QStringList{"  ", " kg", "kg", "Kg"}));
    QCOMPARE(f.removeBoxItems("Combo1"), f.state().units.items());
    QCOMPARE(fileBytes(f.path("Units")), records({"  ", " kg", "kg", "Kg"}));
    QVERIFY(f.fake.messages.requests.isEmpty());
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestUnitsNotesTools::remove_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stateFile");
    QTest::newRow("units") << &unitsKind << "oz has been removed from the units list."
                           << "Units";
    QTest::newRow("notes") << &notesKind << "oz has been removed from the notes list."
                           << "Notes";
}

void TestUnitsNotesTools::remove() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, message);
    QFETCH(QString, stateFile);
    // A list read from a file may hold an item twice: both go.
    const QStringList start{"kg", "oz", "oz", "Oz"};
    Fixture f(start, start);
    UnitsNotesToolsWindow& w = f.open(kind->units ? 1 : 3);
    QVERIFY(f.toolsActive);
    // Counterpart of the step in add(): a text must be there before the test can show that
    // removing clears it.
    f.control<QLabel>(kind->addMessage)->setText("old");
    f.pick(kind->removeBox, "oz");
    f.click(kind->remove);

    SortedStringList& main = kind->units ? f.state().units : f.state().notes;
    QCOMPARE(main.items(), (QStringList{"kg", "Oz"}));
    QCOMPARE(f.removeBoxItems(kind->removeBox), main.items());
    QCOMPARE(f.control<QLabel>(kind->removeMessage)->text(), message);
    QVERIFY(f.control<QLabel>(kind->addMessage)->text().isEmpty());
    QCOMPARE(fileBytes(f.path(stateFile)), records({"kg", "Oz"}));
    QVERIFY(f.control<ComboBox>(kind->removeBox)->text().isEmpty());
    QVERIFY(holdsFocus(f.tools->focusWidget(), f.control<ComboBox>(kind->removeBox)));
    QCOMPARE(kind->units ? w.UnitListSaved() : w.NoteListSaved(), qint16(0));
    QCOMPARE(f.cues(), QStringList{"delete"});
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestUnitsNotesTools::removeNotInList() {
    Fixture f({"kg"});
    UnitsNotesToolsWindow& w = f.open(1);
    // Differs from the item only in case. The box must not treat it as "kg", so the removal is
    // refused with a message, the box is emptied, and the list stays unchanged and saved.
    f.pick("Combo1", "KG");
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand3");
    QCOMPARE(f.fake.messages.requests,
             QList<MessageRequest>{plain("Cannot remove an item that is not in the list.")});
    QVERIFY(f.control<ComboBox>("Combo1")->text().isEmpty());
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QVERIFY(!QFile::exists(f.path("Units")));
    w.close();
}

void TestUnitsNotesTools::removeEmptyBeeps() {
    Fixture f({}, {"ripe"});
    UnitsNotesToolsWindow& w = f.open(3);
    // The list does hold an item, but none has been picked. The beep is therefore about the empty
    // box, not about an empty list.
    f.click("SSCommand5");
    QCOMPARE(f.fake.beep.count, 1);
    QCOMPARE(f.state().notes.items(), QStringList{"ripe"});
    QCOMPARE(w.NoteListSaved(), qint16(-1));
    w.close();
}

void TestUnitsNotesTools::newList_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("message");
    QTest::newRow("units") << &unitsKind << 1
                           << "You may begin adding items to your new units list";
    QTest::newRow("notes") << &notesKind << 3
                           << "You may begin adding items to your new notes list";
}

void TestUnitsNotesTools::newList() {
    QFETCH(const Kind*, kind);
    QFETCH(int, tab);
    QFETCH(QString, message);
    Fixture f({"kg", "lb"}, {"ripe"});
    ComboBox* mainBox = kind->units ? f.ui().unitBox : f.ui().noteBox;
    mainBox->setText("lb");
    f.state().UnitsFileLabel = "Metric";
    f.state().NotesFileLabel = "Picnic";
    // Opens on the other list's Open/Save tab: tab 2 for units, tab 0 for notes. The expected tabs
    // 1 and 3 can then be reached only through the click on New.
    UnitsNotesToolsWindow& w = f.open(kind->units ? 2 : 0);
    f.click(kind->newList);

    QCOMPARE(f.control<QLabel>(kind->fileName)->text(), QStringLiteral("Untitled"));
    QCOMPARE(w.currentTab(), tab);
    QCOMPARE(f.control<QLabel>(kind->addMessage)->text(), message);
    QCOMPARE((kind->units ? f.state().units : f.state().notes).count(), 0);
    QCOMPARE(mainBox->text(), QString());
    QCOMPARE(f.control<ComboBox>(kind->removeBox)->count(), 0);
    QCOMPARE(f.tools->focusWidget(), f.control<QWidget>(kind->entry));
    // A new list counts as changed although it is empty, so closing asks whether to save it. That
    // is why an answer is queued at the end.
    QCOMPARE(kind->units ? w.UnitListSaved() : w.NoteListSaved(), qint16(0));
    QCOMPARE(f.cues(), QStringList{"click"});
    // The other list is untouched.
    QCOMPARE((kind->units ? f.state().notes : f.state().units).count(), kind->units ? 1 : 2);
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

// "old.unt.bak" belongs in the units list although it ends differently, while the bare name "unt"
// and the folder "folder.unt" do not. "b.unt" stands before "METRIC.UNT", which a sort by
// character code would turn round, as capitals come first there.
void TestUnitsNotesTools::fileListsSortedAndMatchedWithoutCase() {
    Fixture f;
    for (const char* name :
         {"b.unt", "A.unt", "METRIC.UNT", "old.unt.bak", "c.nts", "x.txt", "unt", "Z.Nts"})
        QVERIFY(writeBytes(f.path(name), ""));
    QVERIFY(QDir(f.dir.path()).mkdir("folder.unt"));
    f.open();
    QCOMPARE(f.control<FileListBox>("File1")->names(),
             (QStringList{"A.unt", "b.unt", "METRIC.UNT", "old.unt.bak"}));
    QCOMPARE(f.control<FileListBox>("File2")->names(), (QStringList{"c.nts", "Z.Nts"}));
    // Nothing is selected until the user picks a file.
    QCOMPARE(f.control<FileListBox>("File1")->selectedName(), QString());
    f.tools->close();
}

void TestUnitsNotesTools::open_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("label");
    QTest::newRow("units") << &unitsKind << "Metric.unt"
                           << "Metric";
    QTest::newRow("upper-case extension") << &unitsKind << "METRIC.UNT"
                                          << "METRIC";
    // The label is cut where the list's extension starts, not at the last dot, which would have
    // left "old.unt". The case of the name is kept, as the row above shows.
    QTest::newRow("backup name") << &unitsKind << "old.unt.bak"
                                 << "old";
    QTest::newRow("notes") << &notesKind << "Picnic.nts"
                           << "Picnic";
    QTest::newRow("notes, upper case") << &notesKind << "PICNIC.NTS"
                                       << "PICNIC";
}

void TestUnitsNotesTools::open() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, label);
    // Duplicates, an empty item and a record of two fields come in as they stand.
    Fixture f({"old"}, {"old"});
    // Four records give five items, since the second holds two fields: kg, g, lb, kg and an empty
    // one. Sorted, that is "", g, kg, kg, lb. The list refuses a second "kg" from the entry but
    // keeps the one from a file.
    QVERIFY(writeBytes(f.path(fileName), "\"kg\"\r\n\"g\",\"lb\"\r\n\"kg\"\r\n\"\"\r\n"));
    ComboBox* mainBox = kind->units ? f.ui().unitBox : f.ui().noteBox;
    mainBox->setText("old");
    UnitsNotesToolsWindow& w = f.open(kind->units ? 0 : 2);
    QVERIFY(f.toolsActive);
    f.type(kind->entry, "typed"); // make the list changed first
    f.click(kind->add);
    // Drops the "click" of the add just made, so the cue compared below comes from opening alone.
    f.fake.clearRecords();
    // Goes back to the Open/Save tab, so that the tab check at the end proves a change made by
    // opening the file.
    w.showTab(kind->units ? 0 : 2);
    f.select(kind->fileList, fileName);
    f.click(kind->open);

    const QStringList expected{"", "g", "kg", "kg", "lb"};
    QCOMPARE((kind->units ? f.state().units : f.state().notes).items(), expected);
    QCOMPARE(f.removeBoxItems(kind->removeBox), expected);
    QCOMPARE(mainBox->text(), QString());
    QCOMPARE(f.control<QLabel>(kind->fileName)->text(), label);
    QCOMPARE(kind->units ? w.UnitListSaved() : w.NoteListSaved(), qint16(-1));
    QCOMPARE(f.cues(), QStringList{"insert"});
    // The remove box takes the focus, so its tab comes forward.
    QCOMPARE(w.currentTab(), kind->units ? 1 : 3);
    // The list had unsaved changes when the file replaced it, and still no question was asked. The
    // question belongs to closing the window.
    QVERIFY(f.fake.messages.requests.isEmpty());
    w.close();
}

void TestUnitsNotesTools::openByDoubleClick() {
    Fixture f({"old"});
    QVERIFY(writeBytes(f.path("Metric.unt"), records({"g", "kg"})));
    UnitsNotesToolsWindow& w = f.open(0);
    QVERIFY(f.toolsActive);
    auto* list = f.control<FileListBox>("File1");
    // The viewport, not the list itself, receives the mouse events of an item view, and
    // visualRect() is given in its coordinates. Row 0 is the only units file in the folder.
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(f.state().units.items(), (QStringList{"g", "kg"}));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Metric"));
    QVERIFY(holdsFocus(f.tools->focusWidget(), f.control<ComboBox>("Combo1")));
    w.close();
}

void TestUnitsNotesTools::theFocusedControlIsShown_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<bool>("open");
    QTest::newRow("Open Units list") << &unitsKind << true;
    QTest::newRow("Save Units list") << &unitsKind << false;
    QTest::newRow("Open Notes list") << &notesKind << true;
    QTest::newRow("Save Notes list") << &notesKind << false;
}

// Open and Save end with the focus in the remove box of the other tab: that tab is shown, and
// what the user types next lands where it can be seen.
void TestUnitsNotesTools::theFocusedControlIsShown() {
    QFETCH(const Kind*, kind);
    QFETCH(bool, open);
    Fixture f({"g"}, {"ripe"});
    const QString fileName = kind->units ? "Metric.unt" : "Picnic.nts";
    QVERIFY(writeBytes(f.path(fileName), records({"kg", "lb"})));
    const int openSaveTab = kind->units ? 0 : 2;
    UnitsNotesToolsWindow& w = f.open(openSaveTab);
    QVERIFY(f.toolsActive);
    if (open) {
        f.select(kind->fileList, fileName);
        f.click(kind->open);
    } else {
        // The part from the dot on is the extension, so "Metric.unt" becomes "Saved.unt". A name
        // not yet in the folder keeps the overwrite question out of this test.
        f.fake.files.expectSave(f.path("Saved" + fileName.mid(fileName.indexOf('.'))));
        f.click(kind->save);
    }

    auto* removeBox = f.control<ComboBox>(kind->removeBox);
    QVERIFY(holdsFocus(f.tools->focusWidget(), removeBox));
    QCOMPARE(w.currentTab(), openSaveTab + 1);
    QVERIFY(removeBox->isVisible());
    // The keys go to whichever widget has the focus and not to the remove box by name. Finding the
    // text in the box then proves that typing really lands there.
    QTest::keyClicks(f.tools->focusWidget(), QStringLiteral("kg"));
    QCOMPARE(removeBox->text(), QStringLiteral("kg"));
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    w.close();
    // Neither opening nor saving leaves the list marked as changed, and text typed in the remove
    // box is no change to it, so closing had nothing to ask.
    QVERIFY(f.fake.messages.requests.isEmpty());
}

// Without a selected file, Open changes nothing and plays no cue. The focus goes to the file list,
// where the choice has to be made.
void TestUnitsNotesTools::openNothingSelected() {
    Fixture f({"kg"});
    QVERIFY(writeBytes(f.path("Metric.unt"), records({"g"})));
    UnitsNotesToolsWindow& w = f.open(0);
    QVERIFY(f.toolsActive);
    f.click("SSCommand6");
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QVERIFY(f.cues().isEmpty());
    QCOMPARE(f.tools->focusWidget(), f.control<QWidget>("File1"));
    w.close();
}

void TestUnitsNotesTools::openUnreadableKeepsList() {
    Fixture f({"kg", "lb"});
    QVERIFY(writeBytes(f.path("Gone.unt"), records({"g"})));
    f.state().UnitsFileLabel = "Metric";
    UnitsNotesToolsWindow& w = f.open(0);
    QVERIFY(QFile::remove(f.path("Gone.unt"))); // removed after the list was filled
    f.select("File1", "Gone.unt");
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand6");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    const QString text = f.fake.messages.requests[0].text;
    // The message must name the file with its full path in the platform's own separators, and the
    // next check wants the reason too.
    QVERIFY2(text.contains(QDir::toNativeSeparators(f.path("Gone.unt"))), qPrintable(text));
    QVERIFY2(text.contains("No such file", Qt::CaseInsensitive), qPrintable(text));
    // The old list survives whole, along with its label, box and saved flag, so a file that cannot
    // be read must not clear anything on the way.
    QCOMPARE(f.state().units.items(), (QStringList{"kg", "lb"}));
    QCOMPARE(f.removeBoxItems("Combo1"), (QStringList{"kg", "lb"}));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Metric"));
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    w.close();
}

void TestUnitsNotesTools::openEmptyFile() {
    Fixture f({"kg"});
    QVERIFY(writeBytes(f.path("Empty.unt"), ""));
    UnitsNotesToolsWindow& w = f.open(0);
    // Makes the list changed first. The -1 checked below must then come from opening the file and
    // not from the initial state.
    f.type("Text1", "lb");
    f.click("SSCommand1");
    f.select("File1", "Empty.unt");
    f.click("SSCommand6");
    // An empty file is a valid list without items. No answer is queued because it must not be
    // reported as an error.
    QCOMPARE(f.state().units.count(), 0);
    QCOMPARE(f.control<ComboBox>("Combo1")->count(), 0);
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Empty"));
    w.close();
}

void TestUnitsNotesTools::openFileWithBlanksAfterLastRecord() {
    // The last read fails on the blanks, but every item was read before it: the list opens.
    // A read that did not reach a clean end is damage: the file is kept as it was, and the user
    // told.
    Fixture f({"old"});
    QVERIFY(writeBytes(f.path("Trailing.unt"), "\"kg\"\r\n\"g\"\r\n   "));
    UnitsNotesToolsWindow& w = f.open(0);
    f.select("File1", "Trailing.unt");
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand6");
    QCOMPARE(f.state().units.items(), (QStringList{"g", "kg"}));
    QCOMPARE(f.removeBoxItems("Combo1"), (QStringList{"g", "kg"}));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Trailing"));
    // One message even though the items, the box and the label were all taken over: the warning
    // goes with the opened list and does not replace it.
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests.first().text.contains(
        QDir::toNativeSeparators(f.path("Trailing.unt"))));
    w.close();
}

void TestUnitsNotesTools::openLargeFile() {
    Fixture f;
    QStringList items;
    // Names are made in descending order, from "unit 49999" down to "unit 00000", so the window
    // has to sort the whole list. Padding to five digits makes the text order agree with the
    // number order.
    for (int i = 0; i < 50000; ++i)
        items.append(QStringLiteral("unit %1").arg(49999 - i, 5, 10, QLatin1Char('0')));
    QVERIFY(writeItemListFile(f.path("Big.unt"), items));
    UnitsNotesToolsWindow& w = f.open(0);
    f.select("File1", "Big.unt");
    f.click("SSCommand6");
    QCOMPARE(f.state().units.count(), 50000);
    QCOMPARE(f.state().units.at(0), QStringLiteral("unit 00000"));
    QCOMPARE(f.control<ComboBox>("Combo1")->count(), 50000);
    QCOMPARE(f.removeBoxItems("Combo1"), f.state().units.items());
    w.close();
}

// The last column is the saved flag expected after saving. A name without the list's extension is
// written, but the label keeps its old text and the list still counts as changed, hence 0.
void TestUnitsNotesTools::save_data() {
    QTest::addColumn<const Kind*>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint16>("flag");
    QTest::newRow("units") << &unitsKind << "Metric.unt"
                           << "Metric" << qint16(-1);
    QTest::newRow("units, upper case") << &unitsKind << "METRIC.UNT"
                                       << "METRIC" << qint16(-1);
    // Written under exactly that name, but it does not name a units list.
    QTest::newRow("units, no extension") << &unitsKind << "Kitchen"
                                         << "Before" << qint16(0);
    QTest::newRow("notes") << &notesKind << "Picnic.nts"
                           << "Picnic" << qint16(-1);
    QTest::newRow("notes, no extension") << &notesKind << "Picnic"
                                         << "Before" << qint16(0);
}

void TestUnitsNotesTools::save() {
    QFETCH(const Kind*, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, label);
    QFETCH(qint16, flag);
    Fixture f({"oz"}, {"oz"});
    f.state().UnitsFileLabel = "Before";
    f.state().NotesFileLabel = "Before";
    UnitsNotesToolsWindow& w = f.open(kind->units ? 0 : 2);
    QVERIFY(f.toolsActive);
    // The added item sets the flag to 0, so a -1 after saving is the work of Save. It also shows
    // that the file gets the current list, "kg" included.
    f.type(kind->entry, "kg");
    f.click(kind->add);
    f.fake.clearRecords();
    f.fake.files.expectSave(f.path(fileName));
    f.click(kind->save);

    QCOMPARE(fileBytes(f.path(fileName)), records({"kg", "oz"}));
    QCOMPARE(f.control<QLabel>(kind->fileName)->text(), label);
    QCOMPARE(kind->units ? w.UnitListSaved() : w.NoteListSaved(), flag);
    QCOMPARE(f.cues(), QStringList{"click"});
    QCOMPARE(f.fake.files.calls.size(), 1);
    QCOMPARE(f.fake.files.calls[0].kind, FileDialogKind::Save);
    const QString filter = kind->units ? "Units List(*.unt)|*.unt" : "Notes List(*.nts)|*.nts";
    // The dialog starts with the current label as its file name. The last member is false here and
    // true when saving on closing: with false, the dialog leaves the question about replacing a
    // file to the program.
    QCOMPARE(f.fake.files.calls[0].request,
             (FileDialogRequest{QStringLiteral("Before"), filter, 2, false}));
    QVERIFY(holdsFocus(f.tools->focusWidget(), f.control<ComboBox>(kind->removeBox)));
    // A list that still counts as changed brings up the question on closing, and only then is an
    // answer queued. The check after the close catches an answer that was never used.
    if (flag == 0)
        f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(f.fake.allAnswersUsed());
}

void TestUnitsNotesTools::saveOverwriteNoThenCancelKeepsFile() {
    Fixture f({"kg"});
    QVERIFY(writeBytes(f.path("Metric.unt"), "\"old\"\r\n"));
    UnitsNotesToolsWindow& w = f.open(0);
    // The answers are used in this order: a name that exists, No to replacing it, then Cancel in
    // the dialog that comes up again. Nothing may be written on the way.
    f.fake.files.expectSave(f.path("Metric.unt"));
    f.fake.messages.expect(MessageAnswer::No, "Overwrite existing file?");
    f.fake.files.expectCancel(FileDialogKind::Save);
    f.click("SSCommand7");
    QCOMPARE(fileBytes(f.path("Metric.unt")), QByteArray("\"old\"\r\n"));
    QCOMPARE(f.fake.messages.requests[0],
             (MessageRequest{"Overwrite existing file?", "Tallyvan", MessageButtons::YesNo,
                             MessageIcon::Question, MessageAnswer::No}));
    // The second dialog starts with the refused path, not with the label, so the user can correct
    // the name just given.
    QCOMPARE(f.fake.files.calls[1].request.fileName, f.path("Metric.unt"));
    QVERIFY(f.control<QLabel>("Label11")->text().isEmpty());
    QCOMPARE(w.UnitListSaved(), qint16(-1));
    QVERIFY(f.fake.allAnswersUsed());
    w.close();
}

void TestUnitsNotesTools::saveOverwriteYes() {
    Fixture f({"kg"});
    QVERIFY(writeBytes(f.path("Metric.unt"), "\"old\"\r\n"));
    UnitsNotesToolsWindow& w = f.open(0);
    f.fake.files.expectSave(f.path("Metric.unt"));
    f.fake.messages.expect(MessageAnswer::Yes, "Overwrite existing file?");
    f.click("SSCommand7");
    QCOMPARE(fileBytes(f.path("Metric.unt")), records({"kg"}));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Metric"));
    w.close();
}

void TestUnitsNotesTools::saveFailureIsReported() {
    Fixture f({"kg"});
    f.state().UnitsFileLabel = "Before";
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "lb");
    f.click("SSCommand1");
    // The folder is never created, so the file cannot be written, whatever rights the test runs
    // with.
    const QString target = f.path("missing-folder/Metric.unt");
    f.fake.files.expectSave(target);
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand7");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(target)));
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Before"));
    // A failed save must not count as saved: the change is still marked, the label keeps its old
    // name, and closing asks again.
    QCOMPARE(w.UnitListSaved(), qint16(0));
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestUnitsNotesTools::emptyListSavesEmptyFile() {
    Fixture f;
    UnitsNotesToolsWindow& w = f.open(0);
    f.fake.files.expectSave(f.path("Empty.unt"));
    f.click("SSCommand7");
    // No items means no bytes at all. A record holding an empty string would be read back as one
    // empty item, as the file in open() shows.
    QCOMPARE(fileBytes(f.path("Empty.unt")), QByteArray());
    QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("Empty"));
    w.close();
}

void TestUnitsNotesTools::stateFileFailureIsReported() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("Notes")); // a folder where the scratch copy goes
    UnitsNotesToolsWindow& w = f.open(3);
    f.type("Text2", "ripe");
    // This answer is for the failed scratch copy. The question on closing needs one of its own,
    // queued later, because the new item has changed the list.
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand4");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(f.path("Notes"))));
    // The add itself went through: the list is the user's, the scratch copy only a copy.
    QCOMPARE(f.state().notes.items(), QStringList{"ripe"});
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestUnitsNotesTools::stateFileFailureIsToldOncePerOpening() {
    Fixture f({"kg"}, {"ripe"});
    // Folders where the scratch copies go: neither can be written.
    QVERIFY(QDir(f.dir.path()).mkdir("Units"));
    QVERIFY(QDir(f.dir.path()).mkdir("Notes"));
    UnitsNotesToolsWindow& w = f.open(UnitsNotesToolsWindow::UnitsAddRemove);
    // One answer for the four changes that follow. The units copy fails first and is reported.
    // After that, further failures in this window stay silent, including the first one for the
    // notes copy.
    f.fake.messages.expect(MessageAnswer::Ok);
    f.type("Text1", "lb");
    f.click("SSCommand1");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(f.path("Units"))));
    f.type("Text1", "oz");
    f.click("SSCommand1");
    f.pick("Combo1", "kg");
    f.click("SSCommand3");
    w.showTab(UnitsNotesToolsWindow::NotesAddRemove);
    f.type("Text2", "soft");
    f.click("SSCommand4");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    // Every change went through all the same.
    QCOMPARE(f.state().units.items(), (QStringList{"lb", "oz"}));
    QCOMPARE(f.state().notes.items(), (QStringList{"ripe", "soft"}));
    // Both lists were changed, so closing asks twice.
    f.fake.messages.expect(MessageAnswer::No);
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(!w.isVisible());

    // The next opening tells it again, once.
    f.fake.clearRecords();
    // Destroys the first window, so w must not be used from here on. The memory of having told the
    // user goes with the window: a failure is reported again here, this time for the notes copy.
    UnitsNotesToolsWindow& again = f.open(UnitsNotesToolsWindow::NotesAddRemove);
    f.fake.messages.expect(MessageAnswer::Ok);
    f.type("Text2", "hard");
    f.click("SSCommand4");
    f.type("Text2", "crisp");
    f.click("SSCommand4");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(f.path("Notes"))));
    f.fake.messages.expect(MessageAnswer::No);
    again.close();
}

void TestUnitsNotesTools::closingWithoutChangesAsksNothing() {
    Fixture f({"kg"});
    f.state().UnitsFileLabel = "Metric";
    f.state().NotesFileLabel = "Picnic";
    UnitsNotesToolsWindow& w = f.open();
    f.click("SSCommand2");
    QVERIFY(!w.isVisible());
    QVERIFY(f.fake.messages.requests.isEmpty());
    QCOMPARE(f.cues(), QStringList{"click"});
    // The file with the two names is written even when nothing has changed, units first and notes
    // second.
    QCOMPARE(fileBytes(f.path("Labels")), QByteArray("\"Metric\",\"Picnic\"\r\n"));
}

// The units are changed before the notes, so the order of the questions cannot simply follow the
// order of the changes. Answering No drops the saving to a list file, not the changes in memory.
void TestUnitsNotesTools::closingAsksNotesFirst() {
    Fixture f;
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "kg");
    f.click("SSCommand1");
    f.type("Text2", "ripe");
    f.click("SSCommand4");
    f.fake.clearRecords();
    f.fake.messages.expect(MessageAnswer::No);
    f.fake.messages.expect(MessageAnswer::No);
    w.close(); // the close box: no cue
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.messages.requests,
             (QList<MessageRequest>{closingQuestion("Save changes to Notes List?"),
                                    closingQuestion("Save changes to Units List?")}));
    QVERIFY(f.cues().isEmpty());
    // Labels that were never set are written as two empty quoted fields, so the record keeps its
    // two places.
    QCOMPARE(fileBytes(f.path("Labels")), QByteArray("\"\",\"\"\r\n"));
    // The main window keeps every change, saved or not.
    QCOMPARE(f.state().units.items(), QStringList{"kg"});
    QCOMPARE(f.state().notes.items(), QStringList{"ripe"});
}

void TestUnitsNotesTools::closingYesSavesWithDialogConfirmation() {
    Fixture f({"oz"});
    f.state().UnitsFileLabel = "Metric";
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "kg");
    f.click("SSCommand1");
    f.fake.clearRecords();
    f.fake.messages.expect(MessageAnswer::Yes);
    // Yes does not write to the current name by itself. The dialog comes up with "Metric" as a
    // suggestion, and the name chosen there is the one used for the file and the label.
    f.fake.files.expectSave(f.path("Kitchen.unt"));
    f.click("SSCommand2");
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.files.calls.size(), 1);
    // No question of the program's own: the dialog confirms replacing a file.
    QCOMPARE(f.fake.files.calls[0].request,
             (FileDialogRequest{"Metric", "Units List(*.unt)|*.unt", 2, true}));
    // A plain close with this button gives one "click", as closingWithoutChangesAsksNothing()
    // shows. The second one comes with the saving.
    QCOMPARE(f.cues(), (QStringList{"click", "click"}));
    QCOMPARE(fileBytes(f.path("Kitchen.unt")), records({"kg", "oz"}));
    QCOMPARE(f.state().UnitsFileLabel, QStringLiteral("Kitchen"));
    QCOMPARE(fileBytes(f.path("Labels")), QByteArray("\"Kitchen\",\"\"\r\n"));
}

void TestUnitsNotesTools::closingYesSavedWithoutExtensionKeepsLabel() {
    Fixture f;
    f.state().UnitsFileLabel = "Metric";
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "kg");
    f.click("SSCommand1");
    f.fake.messages.expect(MessageAnswer::Yes);
    // The file is written under this name, but the label stays, as with Save. On closing, this
    // does not hold the window open or bring the question up a second time.
    f.fake.files.expectSave(f.path("Kitchen"));
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(fileBytes(f.path("Kitchen")), records({"kg"}));
    QCOMPARE(f.state().UnitsFileLabel, QStringLiteral("Metric"));
}

void TestUnitsNotesTools::closingYesCancelledDialogStillCloses() {
    Fixture f;
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "kg");
    f.click("SSCommand1");
    f.fake.messages.expect(MessageAnswer::Yes);
    // Cancelling the file dialog is not the same as Cancel in the question: the window closes and
    // the list is simply not saved to a file of the user's.
    f.fake.files.expectCancel(FileDialogKind::Save);
    w.close();
    QVERIFY(!w.isVisible());
    // "Units" is the scratch copy written by the add, and "Labels" comes from closing. No third
    // file means that nothing was saved under a list name.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), (QStringList{"Labels", "Units"}));
}

void TestUnitsNotesTools::closingCancelStaysOpen() {
    Fixture f;
    UnitsNotesToolsWindow& w = f.open(1);
    f.type("Text1", "kg");
    f.click("SSCommand1");
    f.type("Text2", "ripe");
    f.click("SSCommand4");
    // Notes saved, then Cancel for the units: the window stays, "Labels" is not written.
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectSave(f.path("Picnic.nts"));
    f.fake.messages.expect(MessageAnswer::Cancel);
    w.close();
    QVERIFY(w.isVisible());
    QVERIFY(!QFile::exists(f.path("Labels")));
    // The save made before the cancel stays valid, so the notes are not asked about again, while
    // the units flag is still 0.
    QCOMPARE(w.NoteListSaved(), qint16(-1));
    QCOMPARE(w.UnitListSaved(), qint16(0));
    QCOMPARE(f.control<QLabel>("Label12")->text(), QStringLiteral("Picnic"));
    QCOMPARE(f.state().NotesFileLabel, QString()); // taken back only when the window closes
    // Closing again asks only about the units.
    f.fake.clearRecords();
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.messages.requests,
             QList<MessageRequest>{closingQuestion("Save changes to Units List?")});
    QCOMPARE(fileBytes(f.path("Labels")), QByteArray("\"\",\"Picnic\"\r\n"));
}

void TestUnitsNotesTools::closingSaveFailureStaysOpen() {
    Fixture f;
    f.state().NotesFileLabel = "Picnic";
    UnitsNotesToolsWindow& w = f.open(3);
    f.type("Text2", "ripe");
    f.click("SSCommand4");
    // Three steps follow in one close: Yes to the question, a path that cannot be written, and Ok
    // to the failure message. The window must then stay, or the user would lose the chance to save
    // elsewhere.
    f.fake.messages.expect(MessageAnswer::Yes);
    const QString target = f.path("missing-folder/Picnic.nts");
    f.fake.files.expectSave(target);
    f.fake.messages.expect(MessageAnswer::Ok);
    w.close();
    QVERIFY(w.isVisible());
    // The last request is looked at because the first is the question about saving.
    QVERIFY(f.fake.messages.requests.last().text.contains(QDir::toNativeSeparators(target)));
    QCOMPARE(w.NoteListSaved(), qint16(0));
    QCOMPARE(f.control<QLabel>("Label12")->text(), QStringLiteral("Picnic"));
    QVERIFY(!QFile::exists(f.path("Labels")));
    // The notes still count as changed, so a second close asks again, and No lets it through.
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(!w.isVisible());
}

void TestUnitsNotesTools::newThenCloseNo() {
    Fixture f({"kg"});
    f.state().UnitsFileLabel = "Metric";
    f.state().NotesFileLabel = "Picnic";
    UnitsNotesToolsWindow& w = f.open(0);
    f.click("SSCommand10");
    f.fake.messages.expect(MessageAnswer::No, "Save changes to Units List?");
    w.close();
    // "Untitled" is stored like any other name, even though no file of that name was saved. The
    // name of the other list passes through unchanged.
    QCOMPARE(fileBytes(f.path("Labels")), QByteArray("\"Untitled\",\"Picnic\"\r\n"));
    QCOMPARE(f.state().units.count(), 0);
    QCOMPARE(f.ui().unitBox->count(), 0);
    QCOMPARE(f.state().UnitsFileLabel, QStringLiteral("Untitled"));
}

void TestUnitsNotesTools::labelsWriteFailureIsReportedAndCloses() {
    Fixture f;
    // A folder of this name makes the file impossible to write. Unlike a failed save of a list,
    // this must not keep the window open: the message is shown and the names still reach the main
    // window.
    QVERIFY(QDir(f.dir.path()).mkdir("Labels"));
    f.state().UnitsFileLabel = "Metric";
    UnitsNotesToolsWindow& w = f.open();
    f.fake.messages.expect(MessageAnswer::Ok);
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(f.path("Labels"))));
    QCOMPARE(f.state().UnitsFileLabel, QStringLiteral("Metric"));
}

void TestUnitsNotesTools::labelsReachTheNextRun() {
    // Declared outside the inner block so that the folder outlives the first run. It is the only
    // thing the two runs have in common.
    QTemporaryDir dir;
    {
        // The services are declared before the window that uses them, so they are destroyed after
        // it. The second run gets a new set, which keeps anything held by the fakes from reaching
        // it.
        FakeServices fake;
        MainWindow run(fake.services(), dir.path());
        run.load();
        QVERIFY(writeItemListFile(dir.filePath("Metric.unt"), {"g", "kg"}));
        // The opening below blocks, so the choice of the file, the click and the close are done
        // from inside it, as in labelsCarriedBetweenOpenings().
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
            w->findChild<FileListBox*>("File1")->setListIndex(0);
            w->findChild<QPushButton*>("SSCommand6")->click();
            w->close();
        });
        run.toolWindowCommands().openUnitsNotesTools();
        run.close();
    }
    FakeServices fake;
    MainWindow next(fake.services(), dir.path());
    next.load();
    // Checked right after load(), before the tools are opened, so both the name and the items must
    // have come from the folder.
    QCOMPARE(next.state().UnitsFileLabel, QStringLiteral("Metric"));
    QCOMPARE(next.state().units.items(), (QStringList{"g", "kg"}));
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<UnitsNotesToolsWindow*>(QApplication::activeModalWidget());
        shown = w->findChild<QLabel*>("Label11")->text();
        w->close();
    });
    next.toolWindowCommands().openUnitsNotesTools();
    QCOMPARE(shown, QStringLiteral("Metric"));
    next.close();
}

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because the class with Q_OBJECT is defined in a source file, so its generated code has to be
// compiled in here.
QTEST_MAIN(TestUnitsNotesTools)
#include "tst_units_notes_tools.moc"
