/*
 * Drives the real main window through a test harness and checks that changes to Your List and the
 * Master List can be undone and redone. Tables of named steps pair an action with the caption it
 * must leave; a data-driven test snapshots the lists, flags, titles and scratch file, performs the
 * step, then triggers undo and redo and compares the snapshots. Further tests cover what the
 * tables cannot: the order of steps across the two lists, keyboard shortcuts, typing in fields,
 * and when a history is emptied. Tests build their own harness, usually filled by fill(), whose
 * starting state the expected numbers depend on.
 */
#include "core/list_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/menus.h"
#include "main_window/undo_history.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "windows/add_in_item_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>

using namespace tallyvan;

namespace {

// The display line is derived from the same four values the entry stores, so the two cannot
// disagree: amount "2", unit "lb" and item "apples" give "2 - lb - apples". With only an item
// given, the other texts stay empty and the category is the default one.
YourListEntry entry(const QString& item, const QString& amount = {}, const QString& unit = {},
                    const QString& note = {}, const QString& category = uncategorized()) {
    return YourListEntry{
        buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

// Includes the derived display line, so a failure message also reveals an entry whose fields are
// right but whose shown text is stale.
QString describe(const YourListEntry& e) {
    return QStringList{e.displayLine, e.amount, e.unit, e.item, e.note, e.category}.join(u'|');
}

QString describe(const MemorizedRecord& r) {
    return QStringList{r.amount, r.unit, r.item, r.note, r.category}.join(u'|');
}

// The single-row overloads must stay above this template: the unqualified call inside it finds
// ordinary functions only if they are declared before it. Two rows come out as "[a|b; c|d]", an
// empty list as "[]".
template <typename T> QString describe(const QList<T>& rows) {
    QStringList parts;
    for (const T& row : rows)
        parts.append(describe(row));
    return QLatin1Char('[') + parts.join(QStringLiteral("; ")) + QLatin1Char(']');
}

// Everything a step may change, and an undo must give back.
struct Lists {
    // The members are values, not references into the window's state, so a snapshot taken before a
    // step stays as it was while the step, undo and redo change the lists.
    QList<YourListEntry> entries;
    QList<MemorizedRecord> memorized;
    // The tests use -1 for saved and 0 for unsaved.
    qint16 saved = 0;
    QString title;
    QStringList master;
    qint16 masterSaved = 0;
    QString masterTitle;
    // Raw content of the file "Police" in the harness directory. It is compared byte for byte, so
    // a rewrite with the same content counts as no change.
    QByteArray police;
};

// Reads the model, the documents and the disk, not the widgets; what the window displays is
// checked separately by displayMismatch().
Lists lists(MainWindowHarness& h) {
    const MainWindowState& state = h.state();
    return Lists{state.yourList.entries(),
                 state.memorized.records(),
                 state.yourListDocument.savedFlag(),
                 h.state().yourListDocument.title(),
                 state.masterList.items(),
                 state.masterListDocument.savedFlag(),
                 h.state().masterListDocument.title(),
                 fileBytes(QDir(h.dir.path()).filePath(QStringLiteral("Police")))};
}

// Empty when `got` holds what `want` does; else what differs.
QString differences(const Lists& want, const Lists& got) {
    // Collects every mismatch instead of stopping at the first, so one failed test run shows the
    // whole extent of a bad undo, with one line of text per differing part.
    QStringList found;
    // The wanted and seen texts are built by the caller even when the two sides are equal; `same`
    // comes from comparing the values themselves, so the texts serve the message only.
    const auto check = [&](bool same, const char* what, const QString& wanted,
                           const QString& seen) {
        if (!same)
            found.append(QString::fromLatin1(what) + QStringLiteral(": wanted ") + wanted +
                         QStringLiteral(", got ") + seen);
    };
    check(want.entries == got.entries, "Your List", describe(want.entries), describe(got.entries));
    check(want.memorized == got.memorized, "Memorized list", describe(want.memorized),
          describe(got.memorized));
    check(want.saved == got.saved, "YourListSaved", QString::number(want.saved),
          QString::number(got.saved));
    check(want.title == got.title, "Your List title", want.title, got.title);
    check(want.master == got.master, "Master List", want.master.join(u','), got.master.join(u','));
    check(want.masterSaved == got.masterSaved, "MasterListSaved", QString::number(want.masterSaved),
          QString::number(got.masterSaved));
    check(want.masterTitle == got.masterTitle, "Master List title", want.masterTitle,
          got.masterTitle);
    check(want.police == got.police, "Police", QString::fromLatin1(want.police),
          QString::fromLatin1(got.police));
    return found.join(u'\n');
}

// Empty when the editor, the selection and the panels show the selected entry as it stands.
QString displayMismatch(MainWindowHarness& h) {
    const MainWindowControls& ui = h.ui();
    const int n = h.yourList().count();
    const int i = ui.yourListBox->listIndex();
    QStringList found;
    const auto check = [&](const QString& what, const QString& wanted, const QString& seen) {
        if (wanted != seen)
            found.append(what + QStringLiteral(": wanted ") + wanted + QStringLiteral(", got ") +
                         seen);
    };
    // An empty list has no entry to compare with, so only the position and a blank item field are
    // checked. The expected text has two spaces before "of", unlike the form for a filled list.
    if (n == 0) {
        check(QStringLiteral("position"), QStringLiteral("item 0  of 0"),
              ui.positionPanel()->text());
        check(QStringLiteral("item field"), QString(), ui.itemField->text());
        return found.join(u'\n');
    }
    // Must come before the entry is fetched: with entries in the list but none selected, the index
    // would be out of range for at().
    if (i < 0 || i >= n)
        return QStringLiteral("no entry selected");
    const YourListEntry& e = h.yourList().at(i);
    // The list index counts from 0 and the panel from 1: index 0 of three entries must read "item
    // 1 of 3".
    check(QStringLiteral("position"), QStringLiteral("item %1 of %2").arg(i + 1).arg(n),
          ui.positionPanel()->text());
    // Checks two widgets against each other; whether the title itself is right is covered by the
    // title comparison in differences().
    check(QStringLiteral("list name"), ui.yourListTitle->text() + QStringLiteral(" list"),
          ui.listNamePanel()->text());
    check(QStringLiteral("amount"), e.amount, ui.amountBox->text());
    check(QStringLiteral("unit"), e.unit, ui.unitBox->text());
    check(QStringLiteral("item"), e.item, ui.itemField->text());
    check(QStringLiteral("note"), e.note, ui.noteBox->text());
    check(QStringLiteral("category"), e.category, ui.categoryBox->text());
    return found.join(u'\n');
}

// Master List apples, milk, pears ("Food", saved); Your List "Picnic", saved, with three entries,
// entry 0 selected. Memorized: apples as its entry has it, pears with values its entry lacks (so
// selecting pears auto-completes it), milk none.
void fill(MainWindowHarness& h) {
    // The order matters here. Lists and records are loaded first, then an entry is selected, and
    // only then are the flags set and the histories emptied, so nothing done while filling shows
    // up as a change or a step in a test.
    MainWindowState& state = h.state();
    state.masterList.setItems(
        {QStringLiteral("apples"), QStringLiteral("milk"), QStringLiteral("pears")});
    h.state().masterListDocument.setTitle(QStringLiteral("Food"));
    // These records decide which selections cause a step. Going to entry 1 (pears) fills in amount
    // 4, note "ripe" and category "Fruit", which is a step; going to entry 0 or 2 changes nothing.
    state.memorized.setLoaded(
        {MemorizedRecord{QStringLiteral("2"), QStringLiteral("lb"), QStringLiteral("apples"),
                         QString(), QStringLiteral("Fruit")},
         MemorizedRecord{QStringLiteral("4"), QString(), QStringLiteral("pears"),
                         QStringLiteral("ripe"), QStringLiteral("Fruit")}});
    state.yourList.appendMany(
        QList<YourListEntry>{entry(QStringLiteral("apples"), QStringLiteral("2"),
                                   QStringLiteral("lb"), {}, QStringLiteral("Fruit")),
                             entry(QStringLiteral("pears")),
                             entry(QStringLiteral("milk"), QStringLiteral("1"), QStringLiteral("l"),
                                   QStringLiteral("cold"), QStringLiteral("Dairy"))});
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    // Needs the entries to be in place already. The record for apples equals its entry, so
    // auto-complete has nothing new to store.
    h.ui().yourListBox->setListIndex(0);
    state.yourListDocument.setSavedFlag(-1);
    state.masterListDocument.setSavedFlag(-1);
    // Tests that expect a count of 1 after a single step rely on both histories being empty from
    // here on.
    h.state().yourListDocument.history().clear();
    h.state().masterListDocument.history().clear();
    h.fake.clearRecords();
}

QAction* menuEntry(MainWindowHarness& h, const char* name) {
    return h.window.menus().entry(QString::fromLatin1(name));
}

// The text has to be set before the signal is emitted, because click() carries no value with it.
// Emitting it stands in for the user choosing a row of the drop-down.
void pickInBox(ComboBox* box, const QString& text) {
    box->setText(text);
    emit box->click();
}

// Types into the Add-in Item window once it is shown, adds each text, and closes it by Done.
class AddInTyper : public QObject {
public:
    // Construct it before clicking the button that opens the window. That click does not return
    // until the modal window closes, so the typing has to come from a timer that fires in the
    // window's own event loop.
    explicit AddInTyper(QStringList texts) : m_texts(std::move(texts)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* window = qobject_cast<AddInItemWindow*>(QApplication::activeModalWidget());
            // Ticks that come before the window is up, or after it has closed, end here. The timer
            // keeps running until the object is destroyed.
            if (!window || !window->isVisible())
                return;
            // With an empty list of texts the loop does nothing and the window is closed with no
            // item added, which several tests use on purpose.
            for (const QString& text : std::as_const(m_texts)) {
                window->textBox()->setPlainText(text);
                window->addClicked();
            }
            window->doneClicked();
            // Lets the test prove that the window did open. Without that check, a button that did
            // nothing would look the same as a window closed without an item.
            ran = true;
        });
        m_timer.start(10);
    }
    bool ran = false;

private:
    QStringList m_texts;
    QTimer m_timer;
};

// One row of the step tables: how to set the scene, the single action under test, and what the
// history must call it.
struct StepCase {
    // May be empty, so it has to be tested before it is called. Steps it causes itself are not
    // part of what the test undoes.
    std::function<void(MainWindowHarness&)> prepare;
    std::function<void(MainWindowHarness&)> act;
    // The bare caption as the history holds it. The menu adds "&Undo " or "&Redo " in front and "
    // in Your List" or " in Master List" behind.
    QString caption;
    // The entry selected after undo, when not the one selected before the step: a selection's
    // step shows the entry whose values it takes back.
    int undoSelects = -1;
};

// Built once and shared by the data function and the test. Only the name travels as test data, and
// the test looks the functions up again by that name, so names must be unique; a repeated key in
// the initializer would be dropped without notice.
const std::map<QString, StepCase>& yourListCases() {
    static const std::map<QString, StepCase> cases = {
        {QStringLiteral("delete"),
         {[](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(1); },
          [](MainWindowHarness& h) { h.ui().deleteYourEntryButton->click(); },
          QStringLiteral("Delete \"pears\"")}},
        {QStringLiteral("delete the last entry"),
         {[](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(2); },
          [](MainWindowHarness& h) { h.ui().deleteYourEntryButton->click(); },
          QStringLiteral("Delete \"milk\"")}},
        {QStringLiteral("clear a saved list"),
         {{},
          [](MainWindowHarness& h) { h.ui().clearYourListButton->click(); },
          QStringLiteral("Clear Your List")}},
        {QStringLiteral("clear an unsaved list"),
         {[](MainWindowHarness& h) {
              // With the flag at 0, Clear asks whether to save first. The answer must be queued
              // before the click, and No keeps the save out of the step.
              h.state().yourListDocument.setSavedFlag(0);
              h.fake.messages.expect(MessageAnswer::No,
                                     QStringLiteral("Save current Your List first?"));
          },
          [](MainWindowHarness& h) { h.ui().clearYourListButton->click(); },
          QStringLiteral("Clear Your List")}},
        {QStringLiteral("add all"),
         {{},
          [](MainWindowHarness& h) { h.ui().addAllButton->click(); },
          QStringLiteral("Add all")}},
        {QStringLiteral("add all, auto-complete off"),
         {[](MainWindowHarness& h) { h.ui().autoCompleteBox->setChecked(false); },
          [](MainWindowHarness& h) { h.ui().addAllButton->click(); }, QStringLiteral("Add all")}},
        {QStringLiteral("add selected"),
         {[](MainWindowHarness& h) {
              // Rows 0 and 2 are apples and pears. Leaving out the row between them makes the
              // selection a scattered one.
              h.ui().masterListBox->setSelected(0, true);
              h.ui().masterListBox->setSelected(2, true);
          },
          [](MainWindowHarness& h) { h.ui().addSelectedButton->click(); },
          QStringLiteral("Add selected")}},
        {QStringLiteral("double-click one item"),
         {[](MainWindowHarness& h) { h.ui().masterListBox->setSelected(2, true); },
          [](MainWindowHarness& h) { emit h.ui().masterListBox->doubleClick(); },
          QStringLiteral("Add \"pears\"")}},
        {QStringLiteral("double-click two items"),
         {[](MainWindowHarness& h) {
              // Two selected rows make the caption give a number, where the single-row case above
              // names the item.
              h.ui().masterListBox->setSelected(0, true);
              h.ui().masterListBox->setSelected(1, true);
          },
          [](MainWindowHarness& h) { emit h.ui().masterListBox->doubleClick(); },
          QStringLiteral("Add 2 items")}},
        {QStringLiteral("unit, new record"),
         {[](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(2); },
          [](MainWindowHarness& h) { pickInBox(h.ui().unitBox, QStringLiteral("gal")); },
          QStringLiteral("Edit unit of \"milk\"")}},
        {QStringLiteral("note, record overwritten"),
         {{},
          [](MainWindowHarness& h) { pickInBox(h.ui().noteBox, QStringLiteral("green")); },
          QStringLiteral("Edit note of \"apples\"")}},
        {QStringLiteral("category"),
         {[](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(2); },
          [](MainWindowHarness& h) { pickInBox(h.ui().categoryBox, QStringLiteral("Cold")); },
          QStringLiteral("Edit category of \"milk\"")}},
        {QStringLiteral("typed changes"),
         {{},
          [](MainWindowHarness& h) {
              // Two fields are altered before the button is pressed, yet exactly one step is
              // expected, so its caption names the entry and no field.
              h.ui().amountBox->setText(QStringLiteral("3"));
              h.ui().unitBox->setText(QStringLiteral("kg"));
              h.ui().enterTypedChangesButton->click();
          },
          QStringLiteral("Edit \"apples\"")}},
        {QStringLiteral("amount spinner"),
         {[](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(2); },
          [](MainWindowHarness& h) { h.ui().amountSpinner->setCurrent(6); },
          QStringLiteral("Edit amount of \"milk\"")}},
        {QStringLiteral("selection auto-completes"),
         {{},
          [](MainWindowHarness& h) { h.ui().yourListBox->setListIndex(1); },
          QStringLiteral("Auto-complete \"pears\""),
          1}},
        {QStringLiteral("scroll bar auto-completes"),
         {{},
          [](MainWindowHarness& h) { h.ui().yourListScrollBar->setCurrent(1); },
          QStringLiteral("Auto-complete \"pears\""),
          1}},
        {QStringLiteral("down auto-completes"),
         {{},
          [](MainWindowHarness& h) { h.ui().moveDownButton->click(); },
          QStringLiteral("Auto-complete \"pears\""),
          1}},
    };
    return cases;
}

// Same layout as the Your List table. The prepare functions here only select a row, and the test
// counts on that when it expects exactly one step in the history.
const std::map<QString, StepCase>& masterListCases() {
    static const std::map<QString, StepCase> cases = {
        {QStringLiteral("delete item"),
         {[](MainWindowHarness& h) { h.ui().masterListBox->setListIndex(1); },
          [](MainWindowHarness& h) { h.ui().deleteMasterItemButton->click(); },
          QStringLiteral("Delete \"milk\"")}},
        {QStringLiteral("clear"),
         {{},
          [](MainWindowHarness& h) { h.ui().clearMasterListButton->click(); },
          QStringLiteral("Clear Master List")}},
        {QStringLiteral("add one new item"),
         {{},
          [](MainWindowHarness& h) {
              // The typer lives only inside this function, so its timer is gone before undo and
              // redo are tested.
              AddInTyper typer({QStringLiteral("bread")});
              h.ui().addNewItemButton->click();
              // On failure this leaves the lambda only. The failure is recorded, but the calling
              // test goes on to its next check.
              QVERIFY(typer.ran);
          },
          QStringLiteral("Add \"bread\"")}},
        {QStringLiteral("add two new items"),
         {{},
          [](MainWindowHarness& h) {
              // Both texts are added during one visit to the window, and that visit must count as
              // a single step with a caption that names neither item.
              AddInTyper typer({QStringLiteral("bread"), QStringLiteral("zucchini")});
              h.ui().addNewItemButton->click();
              QVERIFY(typer.ran);
          },
          QStringLiteral("Add new items")}},
    };
    return cases;
}

// The map is ordered by key, so the rows run in alphabetical order of their names, not in the
// order they are written in the table.
void addCaseRows(const std::map<QString, StepCase>& cases) {
    QTest::addColumn<QString>("name");
    for (const auto& [name, step] : cases)
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. No test leaves state for the next, since the window and its harness are
// local to each one.
class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void editMenuSitsBetweenFileAndTools();
    void yourListStepIsUndoneAndRedone_data();
    void yourListStepIsUndoneAndRedone();
    void masterListStepIsUndoneAndRedone_data();
    void masterListStepIsUndoneAndRedone();
    void undoneUnitIsNotBroughtBackByAutoComplete();
    void clearAfterSavingFirstUndoesToTheSavedList();
    void stepsThatChangeNothingLeaveNoTrace();
    void addAllOfAWholeListIsOneStep();
    void openingOrStartingAListStartsAFreshHistory();
    void newStepDropsTheStepsUndone();
    void undoFollowsTimeNotFocus();
    void undoAfterLookingAtTheOtherList();
    void keysUndoAndRedo_data();
    void keysUndoAndRedo();
    void textFieldUndoesItsTypingFirst_data();
    void textFieldUndoesItsTypingFirst();
    void categoryViewHoldsTheEditMenu();
    void ampersandInAnItemIsNoAccessKey();
};

void TestUndo::editMenuSitsBetweenFileAndTools() {
    MainWindowHarness h;
    QStringList bar;
    for (QAction* a : h.window.menuBar()->actions())
        bar.append(a->text());
    // The ampersands are part of the comparison, so this pins the access keys along with the
    // order.
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    QAction* undo = menuEntry(h, "mnuUndo");
    QAction* redo = menuEntry(h, "mnuRedo");
    QVERIFY(undo && redo);
    // Undo and Redo first; Copy Your List follows them after a separator.
    const QList<QAction*> entries = h.window.menus().editMenu()->actions();
    // The separator is an action too and is counted: two commands, the separator and the copy
    // command make four.
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.mid(0, 2), (QList<QAction*>{undo, redo}));
    QVERIFY(entries.at(2)->isSeparator());
    QCOMPARE(entries.at(3)->objectName(), QStringLiteral("mnuCopyYour"));
    // With nothing to undo or redo, the texts carry neither a caption nor the name of a list.
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    // The order in this list counts: Qt treats the first shortcut as the primary one, which is the
    // one a menu displays.
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

void TestUndo::yourListStepIsUndoneAndRedone_data() {
    addCaseRows(yourListCases());
}

// Each step of Your List, through the real window: one step in the history, named in the Edit
// menu; undo gives back the list, the Memorized records, the flag and the title, and the display
// shows the entry selected before; redo gives back what the step made.
void TestUndo::yourListStepIsUndoneAndRedone() {
    QFETCH(QString, name);
    const StepCase& step = yourListCases().at(name);
    MainWindowHarness h;
    // The focus checks further down need an active window; without one, focusWidget() can be null.
    QVERIFY(h.active);
    fill(h);
    if (step.prepare)
        step.prepare(h);
    QUndoStack& history = h.state().yourListDocument.history();
    // Preparing can itself add a step. Selecting pears before deleting it auto-completes the
    // entry, so the history already holds 1 and must hold 2 after the delete.
    const int stepsBefore = history.count();
    // Taken after the preparation, because a single undo must lead back to this point and no
    // further.
    const Lists before = lists(h);
    const int selectedBefore = h.ui().yourListBox->listIndex();

    step.act(h);
    QCOMPARE(history.count(), stepsBefore + 1);
    QCOMPARE(history.undoText(), step.caption);
    const Lists after = lists(h);
    const int selectedAfter = h.ui().yourListBox->listIndex();
    // Guards the rest of the test: if the step had changed nothing, the comparisons after undo
    // would succeed without proving anything.
    QVERIFY(!differences(before, after).isEmpty());
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));

    QAction* undo = menuEntry(h, "mnuUndo");
    QAction* redo = menuEntry(h, "mnuRedo");
    QVERIFY(undo->isEnabled());
    // For the first case this reads: &Undo Delete "pears" in Your List.
    QCOMPARE(undo->text(),
             QStringLiteral("&Undo ") + step.caption + QStringLiteral(" in Your List"));
    // The second round starts from a redone state and shows that redo leaves the step fit to be
    // undone again.
    for (int round = 0; round < 2; ++round) {
        undo->trigger();
        QVERIFY2(differences(before, lists(h)).isEmpty(),
                 qPrintable(differences(before, lists(h))));
        // Matching data is not enough, as the fields could still show values from before the undo.
        // For the auto-complete cases this also covers an entry that undo selects without its
        // values being filled in again.
        QVERIFY2(displayMismatch(h).isEmpty(), qPrintable(displayMismatch(h)));
        // When going from apples to pears auto-completes pears, index 0 was selected before the
        // step but undo must select index 1, which the case states in undoSelects. Other cases
        // leave it at -1 and expect the earlier selection.
        if (!before.entries.isEmpty())
            QCOMPARE(h.ui().yourListBox->listIndex(),
                     step.undoSelects >= 0 ? step.undoSelects : selectedBefore);
        QCOMPARE(redo->text(),
                 QStringLiteral("&Redo ") + step.caption + QStringLiteral(" in Your List"));
        // Undo is expected to put the focus in the list it changed.
        QCOMPARE(QApplication::focusWidget(), h.ui().yourListBox);

        redo->trigger();
        QVERIFY2(differences(after, lists(h)).isEmpty(), qPrintable(differences(after, lists(h))));
        QVERIFY2(displayMismatch(h).isEmpty(), qPrintable(displayMismatch(h)));
        // After a Clear there is no entry to select, so the index is not compared.
        if (!after.entries.isEmpty())
            QCOMPARE(h.ui().yourListBox->listIndex(), selectedAfter);
    }
    // Undoing and redoing are no steps of their own.
    QCOMPARE(history.count(), stepsBefore + 1);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestUndo::masterListStepIsUndoneAndRedone_data() {
    addCaseRows(masterListCases());
}

void TestUndo::masterListStepIsUndoneAndRedone() {
    QFETCH(QString, name);
    const StepCase& step = masterListCases().at(name);
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    if (step.prepare)
        step.prepare(h);
    QUndoStack& history = h.state().masterListDocument.history();
    const Lists before = lists(h);

    step.act(h);
    // The headless platform does not give the focus back after a modal window.
    h.window.activateWindow();
    // The focus comparison in the loop depends on the window being active again.
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // An absolute count works here because fill() empties the history and the preparations add
    // nothing.
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), step.caption);
    // A step belongs to one history only; a change to the Master List must not appear in that of
    // Your List.
    QCOMPARE(h.state().yourListDocument.history().count(), 0);
    Lists after = lists(h);
    QVERIFY(!differences(before, after).isEmpty());

    QAction* undo = menuEntry(h, "mnuUndo");
    QAction* redo = menuEntry(h, "mnuRedo");
    QCOMPARE(undo->text(),
             QStringLiteral("&Undo ") + step.caption + QStringLiteral(" in Master List"));
    // The scratch copy follows the Master List after every add and delete: on undo and redo too.
    const bool rewritesPolice = after.police != before.police;
    const auto policeOf = [](const QStringList& items) { return records(items); };
    for (int round = 0; round < 2; ++round) {
        undo->trigger();
        Lists now = lists(h);
        if (rewritesPolice) {
            // After an undo the file is expected to hold the records of the restored list, which
            // need not be the bytes it held before the step. That is why it is compared with
            // freshly built content.
            QCOMPARE(now.police, policeOf(before.master));
            // Already checked, so it is set equal to the earlier snapshot; otherwise differences()
            // would report the expected rewrite as an error.
            now.police = before.police;
        }
        QVERIFY2(differences(before, now).isEmpty(), qPrintable(differences(before, now)));
        QCOMPARE(QApplication::focusWidget(), h.ui().masterListBox);

        redo->trigger();
        now = lists(h);
        if (rewritesPolice)
            QCOMPARE(now.police, policeOf(after.master));
        // No substitution is needed after redo: the file must again match the bytes the step
        // itself wrote.
        QVERIFY2(differences(after, now).isEmpty(), qPrintable(differences(after, now)));
    }
    QCOMPARE(history.count(), 1);
}

// The issue's own example: after undoing a new unit, selecting the entry again must not bring the
// unit back through auto-complete.
void TestUndo::undoneUnitIsNotBroughtBackByAutoComplete() {
    MainWindowHarness h;
    fill(h);
    QVERIFY(h.ui().autoCompleteBox->isChecked());
    // Entry 0 and its memorized record both hold "lb" at this point, and the pick changes the two
    // together. Undo must therefore restore both.
    pickInBox(h.ui().unitBox, QStringLiteral("kg"));
    QCOMPARE(h.yourList().at(0).unit, QStringLiteral("kg"));
    menuEntry(h, "mnuUndo")->trigger();
    // Auto-complete runs on selection, so the entry has to be left and chosen again. Milk is a
    // neutral stop because it has no record; a stop at pears would fill in values and add a step.
    h.ui().yourListBox->setListIndex(2);
    h.ui().yourListBox->setListIndex(0);
    QCOMPARE(h.yourList().at(0).unit, QStringLiteral("lb"));
    QCOMPARE(h.ui().unitBox->text(), QStringLiteral("lb"));
    // The display line is stored apart from the unit, so it is checked too: it must have gone back
    // along with the field.
    QCOMPARE(h.yourList().at(0).displayLine, QStringLiteral("2 - lb - apples"));
}

// The save asked for by "Save current Your List first?" is no part of the Clear: undo gives back
// the list as saved, under its new name, not unsaved.
void TestUndo::clearAfterSavingFirstUndoesToTheSavedList() {
    MainWindowHarness h;
    fill(h);
    // Marks the filled list as unsaved, so that Clear asks its question.
    h.state().yourListDocument.setSavedFlag(0);
    const QString path = h.dir.filePath(QStringLiteral("Trip.yrl"));
    // The answer and the file name are both queued before the click, because the whole exchange
    // takes place inside it.
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Save current Your List first?"));
    h.fake.files.expectSave(path);
    const QList<YourListEntry> entries = h.yourList().entries();
    h.ui().clearYourListButton->click();
    QCOMPARE(h.yourList().count(), 0);
    // Reads the file back to show that the save happened before the list was emptied.
    QCOMPARE(readYourListFile(path)->entries, entries);

    menuEntry(h, "mnuUndo")->trigger();
    QCOMPARE(h.yourList().entries(), entries);
    // The title comes from the file name: saving as Trip.yrl turns "Picnic" into "Trip", and
    // undoing the Clear must not go back to "Picnic".
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Trip"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    menuEntry(h, "mnuRedo")->trigger();
    QCOMPARE(h.yourList().count(), 0);
    // Redo repeats the Clear in full, including the reset of the title.
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestUndo::stepsThatChangeNothingLeaveNoTrace() {
    MainWindowHarness h;
    fill(h);
    // Entry 0 already holds what auto-complete fills in: selecting it again stores the same.
    h.ui().moveFirstButton->click();
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("apples"));
    // Nothing selected in the Master List: nothing added.
    h.ui().addSelectedButton->click();
    // Index -1 means no current row, so the delete that follows has nothing to act on.
    h.ui().masterListBox->setListIndex(-1);
    h.ui().deleteMasterItemButton->click();
    // The Add-in Item window closed without an item.
    {
        // The inner block ends the typer and its timer as soon as the window has been dealt with.
        AddInTyper typer({});
        h.ui().addNewItemButton->click();
        QVERIFY(typer.ran);
    }
    // Checked once at the end for both lists, so a stray step from any of the actions above makes
    // it fail.
    QCOMPARE(h.state().yourListDocument.history().count(), 0);
    QCOMPARE(h.state().masterListDocument.history().count(), 0);
    QVERIFY(!menuEntry(h, "mnuUndo")->isEnabled());
}

void TestUndo::addAllOfAWholeListIsOneStep() {
    MainWindowHarness h;
    fill(h);
    // The numbers are padded to four digits, from "item 0000" to "item 2999", so alphabetical and
    // numerical order agree.
    QStringList items;
    for (int i = 0; i < 3000; ++i)
        items.append(QStringLiteral("item %1").arg(i, 4, 10, QLatin1Char('0')));
    h.state().masterList.setItems(items);
    const QList<YourListEntry> before = h.yourList().entries();
    h.ui().addAllButton->click();
    // The 3 entries from fill() plus 3000 added ones.
    QCOMPARE(h.yourList().count(), 3003);
    QCOMPARE(h.state().yourListDocument.history().count(), 1);
    menuEntry(h, "mnuUndo")->trigger();
    QCOMPARE(h.yourList().entries(), before);
    // The maximum is the last index, 2 for three entries. Undo has to shrink the scroll range as
    // well as the list.
    QCOMPARE(h.ui().yourListScrollBar->max(), 2);
    menuEntry(h, "mnuRedo")->trigger();
    QCOMPARE(h.yourList().count(), 3003);
    // The added entries follow the original three, so the last of 3000 sits at index 3 + 2999 =
    // 3002.
    QCOMPARE(h.yourList().at(3002).item, items.last());
}

void TestUndo::openingOrStartingAListStartsAFreshHistory() {
    MainWindowHarness h;
    fill(h);
    const QString yourFile = h.dir.filePath(QStringLiteral("Trip.yrl"));
    QVERIFY(writeYourListFile(yourFile, {entry(QStringLiteral("bread"))}));
    const QString masterFile = h.dir.filePath(QStringLiteral("Shop.drl"));
    QVERIFY(writeItemListFile(masterFile, {QStringLiteral("bread"), QStringLiteral("tea")}));

    // Selecting pears auto-completes it and the delete follows, which is why two steps are
    // expected.
    h.ui().yourListBox->setListIndex(1);
    h.ui().deleteYourEntryButton->click();
    QCOMPARE(h.state().yourListDocument.history().count(), 2);
    // The delete left the list unsaved, so opening another one asks first. No discards the
    // changes.
    h.fake.messages.expect(MessageAnswer::No, QStringLiteral("Save current Your List first?"));
    h.fake.files.expectOpen(yourFile);
    h.ui().openYourListButton->click();
    QCOMPARE(h.yourList().count(), 1);
    // The old steps describe a list that is no longer loaded, so opening a file must leave none of
    // them behind.
    QCOMPARE(h.state().yourListDocument.history().count(), 0);

    // Open Your List clears the list before the dialog: cancelled, that Clear can be undone.
    h.fake.files.expectCancel(FileDialogKind::Open);
    // No question is expected this time, as the list just opened has not been changed.
    h.ui().openYourListButton->click();
    QCOMPARE(h.yourList().count(), 0);
    QCOMPARE(h.state().yourListDocument.history().undoText(), QStringLiteral("Clear Your List"));

    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    QCOMPARE(h.state().masterListDocument.history().count(), 1);
    // Deleting an item marked the Master List as changed, hence this question before the file
    // dialog.
    h.fake.messages.expect(MessageAnswer::No,
                           QStringLiteral("Current Master List has changed. Save first?"));
    h.fake.files.expectOpen(masterFile);
    h.ui().openMasterListButton->click();
    QCOMPARE(h.state().masterList.items(), (QStringList{"bread", "tea"}));
    QCOMPARE(h.state().masterListDocument.history().count(), 0);

    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    h.fake.messages.expect(MessageAnswer::No,
                           QStringLiteral("Current Master List has changed. Save first?"));
    {
        // Starting a new Master List brings up the Add-in Item window at once, and the click
        // returns only when that is closed.
        AddInTyper typer({});
        h.ui().newMasterListButton->click();
        QVERIFY(typer.ran);
    }
    QCOMPARE(h.state().masterList.count(), 0);
    // Unlike the Clear button, which records a step that can be undone, starting a new list
    // empties the history.
    QCOMPARE(h.state().masterListDocument.history().count(), 0);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestUndo::newStepDropsTheStepsUndone() {
    MainWindowHarness h;
    fill(h);
    pickInBox(h.ui().noteBox, QStringLiteral("green"));
    menuEntry(h, "mnuUndo")->trigger();
    QVERIFY(menuEntry(h, "mnuRedo")->isEnabled());
    // A different note after the undo starts a new branch, so "green" can no longer be redone.
    pickInBox(h.ui().noteBox, QStringLiteral("red"));
    QVERIFY(!menuEntry(h, "mnuRedo")->isEnabled());
    // The caption must go too; a disabled entry still naming the dropped step would mislead the
    // user.
    QCOMPARE(menuEntry(h, "mnuRedo")->text(), QStringLiteral("&Redo"));
    QCOMPARE(h.yourList().at(0).note, QStringLiteral("red"));
}

// Undo takes back the most recent change, whichever list it was in and wherever the focus is;
// Redo does again what was undone last.
void TestUndo::undoFollowsTimeNotFocus() {
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    QAction* undo = menuEntry(h, "mnuUndo");
    QAction* redo = menuEntry(h, "mnuRedo");
    // Row 2 is pears. This delete is the older of the two steps, and the Add all below is the
    // newer one.
    h.ui().masterListBox->setListIndex(2);
    h.ui().deleteMasterItemButton->click();
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete \"pears\" in Master List"));
    h.ui().addAllButton->click();
    // This is the situation under test: the focus is in the Master List while the latest change
    // was made to Your List.
    QCOMPARE(QApplication::focusWidget(), h.ui().masterListBox);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Add all in Your List"));

    // Looking at the other list changes nothing of what Undo offers.
    h.ui().yourListBox->setFocus();
    h.ui().masterListBox->setFocus();
    QCOMPARE(undo->text(), QStringLiteral("&Undo Add all in Your List"));
    // Sent to the Master List box, yet it must shrink Your List from 5 entries to 3 and leave the
    // Master List at 2 items.
    QTest::keyClick(h.ui().masterListBox, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.yourList().count(), 3);
    QCOMPARE(h.state().masterList.count(), 2);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete \"pears\" in Master List"));
    // Asks for the focused widget afresh, because the undo may have moved the focus to the list it
    // changed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.state().masterList.count(), 3);
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled());

    // Redo in the reverse order: the Master List's delete first, undone last.
    QCOMPARE(redo->text(), QStringLiteral("&Redo Delete \"pears\" in Master List"));
    redo->trigger();
    QCOMPARE(h.state().masterList.count(), 2);
    QCOMPARE(redo->text(), QStringLiteral("&Redo Add all in Your List"));
    redo->trigger();
    // The Master List holds apples and milk again when Add all is redone, so 3 + 2 entries result.
    // Both items are already in Your List and are added a second time.
    QCOMPARE(h.yourList().count(), 5);
    QVERIFY(!redo->isEnabled());
}

// Clear Your List, then a click on a Master List item to look at it: Ctrl+Z brings Your List back
// and leaves the Master List alone. Opening a list drops only that list's steps.
void TestUndo::undoAfterLookingAtTheOtherList() {
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    h.ui().masterListBox->setListIndex(1);
    h.ui().deleteMasterItemButton->click(); // an older step of the Master List
    // Taken after the delete, so the later comparison shows that milk stays deleted when only the
    // Clear is undone.
    const QStringList master = h.state().masterList.items();
    const QList<YourListEntry> entries = h.yourList().entries();
    h.ui().clearYourListButton->click();
    QCOMPARE(h.yourList().count(), 0);
    // A real mouse event, so the focus moves as it would for a user. Item views receive the mouse
    // on their viewport, and visualRect() gives its rectangle in the viewport's coordinates.
    QTest::mouseClick(
        h.ui().masterListBox->viewport(), Qt::LeftButton, {},
        h.ui().masterListBox->visualRect(h.ui().masterListBox->model()->index(0, 0)).center());
    QCOMPARE(QApplication::focusWidget(), h.ui().masterListBox);
    QCOMPARE(menuEntry(h, "mnuUndo")->text(), QStringLiteral("&Undo Clear Your List in Your List"));
    QTest::keyClick(h.ui().masterListBox, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.yourList().entries(), entries);
    QCOMPARE(h.state().masterList.items(), master);
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Picnic"));

    // A new Your List starts its own history; the Master List's delete can still be undone.
    h.ui().clearYourListButton->click();
    QCOMPARE(h.state().yourListDocument.history().undoText(), QStringLiteral("Clear Your List"));
    // Empties the history directly, without going through a file dialog. The Undo entry must
    // notice this and fall back to the Master List's older step.
    h.state().yourListDocument.history().clear(); // as an Open leaves it
    QCOMPARE(menuEntry(h, "mnuUndo")->text(),
             QStringLiteral("&Undo Delete \"milk\" in Master List"));
    menuEntry(h, "mnuUndo")->trigger();
    // Milk is back beside apples and pears.
    QCOMPARE(h.state().masterList.count(), 3);
}

// Redo has two shortcuts, and the same test runs once for each.
void TestUndo::keysUndoAndRedo_data() {
    QTest::addColumn<QKeySequence>("redoKeys");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

void TestUndo::keysUndoAndRedo() {
    QFETCH(QKeySequence, redoKeys);
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    // Going to pears adds an auto-complete step before the delete, but one Ctrl+Z must take back
    // the delete alone, so the count returns to 3.
    h.ui().yourListBox->setListIndex(1);
    h.ui().deleteYourEntryButton->click();
    QCOMPARE(h.yourList().count(), 2);
    QCOMPARE(QApplication::focusWidget(), h.ui().yourListBox);
    QTest::keySequence(h.ui().yourListBox, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(h.yourList().count(), 3);
    // The key goes to whatever has the focus after the undo, as it would for a user.
    QTest::keySequence(QApplication::focusWidget(), redoKeys);
    QCOMPARE(h.yourList().count(), 2);
}

void TestUndo::textFieldUndoesItsTypingFirst_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("redoKeys");
    // Four fields times two redo shortcuts make eight rows. They matter separately because a text
    // field has undo and redo keys of its own that could swallow the shortcut.
    for (const char* field : {"amount", "unit", "note", "category"}) {
        QTest::addRow("%s, Ctrl+Shift+Z", field)
            << field << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::addRow("%s, Ctrl+Y", field) << field << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }
}

// In a field the user types in, Ctrl+Z first takes back the typing there; once there is none
// left, it undoes the list's last step. Redo the same way round.
void TestUndo::textFieldUndoesItsTypingFirst() {
    QFETCH(QString, field);
    QFETCH(QKeySequence, redoKeys);
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    // Puts one known step in the list's history. The note "green" then tells whether a key press
    // reached the list or stayed in the field.
    pickInBox(h.ui().noteBox, QStringLiteral("green"));
    QCOMPARE(h.state().yourListDocument.history().count(), 1);
    const MainWindowControls& ui = h.ui();
    // The boxes have different types, so the cast in the first branch gives the whole expression
    // the common type QWidget*.
    QWidget* box = field == QLatin1String("amount") ? static_cast<QWidget*>(ui.amountBox)
                   : field == QLatin1String("unit") ? ui.unitBox
                   : field == QLatin1String("note") ? ui.noteBox
                                                    : ui.categoryBox;
    // A null result means the box is not a line edit itself but a combo box, whose inner line edit
    // does the typing and keeps the undo history.
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (!edit)
        edit = static_cast<QComboBox*>(box)->lineEdit();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // With everything selected, the typed letters replace the old text, so the field reads exactly
    // "xy" whatever it held before.
    edit->selectAll();
    const QString shown = edit->text();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
    QCOMPARE(edit->text(), QStringLiteral("xy"));

    const QKeySequence undoKeys(Qt::CTRL | Qt::Key_Z);
    QTest::keySequence(QApplication::focusWidget(), undoKeys);
    QVERIFY(edit->text() != QStringLiteral("xy"));
    // One key press need not take back the whole edit, so the loop goes on for as long as the
    // field has something to undo. Stopping on that condition matters: one press more would go to
    // the list and undo the note.
    while (edit->isUndoAvailable())
        QTest::keySequence(QApplication::focusWidget(), undoKeys);
    QCOMPARE(edit->text(), shown);
    // Still "green", so none of the presses so far has touched the list.
    QCOMPARE(h.yourList().at(0).note, QStringLiteral("green"));
    QTest::keySequence(QApplication::focusWidget(), redoKeys);
    QVERIFY(edit->text() != shown);
    // The same limit applies in the other direction, until the typed text is back.
    while (edit->isRedoAvailable())
        QTest::keySequence(QApplication::focusWidget(), redoKeys);
    QCOMPARE(edit->text(), QStringLiteral("xy"));
    QCOMPARE(h.yourList().at(0).note, QStringLiteral("green"));

    // Nothing of the field's own is left to undo: the list's step goes.
    edit->setText(QStringLiteral("typed over"));
    // QLineEdit drops its own undo history when its text is set by code, so the next Ctrl+Z finds
    // nothing in the field, although the text differs from the entry's.
    box->setFocus();
    QTest::keySequence(QApplication::focusWidget(), undoKeys);
    QCOMPARE(h.yourList().at(0).note, QString());
    // The index of a QUndoStack is the number of steps in force. At 0 the only step is undone but
    // kept, ready for redo.
    QCOMPARE(h.state().yourListDocument.history().index(), 0);
    // The undo may have moved the focus to the list, so it is put back to test redo from within
    // the field.
    box->setFocus();
    QTest::keySequence(QApplication::focusWidget(), redoKeys);
    QCOMPARE(h.yourList().at(0).note, QStringLiteral("green"));
}

void TestUndo::categoryViewHoldsTheEditMenu() {
    MainWindowHarness h;
    QVERIFY(h.active);
    fill(h);
    h.ui().yourListBox->setListIndex(1);
    h.ui().deleteYourEntryButton->click();
    QAction* undo = menuEntry(h, "mnuUndo");
    QVERIFY(undo->isEnabled());
    h.ui().viewCategoriesButton->click();
    // While the categories are shown, the menu as a whole and the Undo action are both disabled.
    // The shortcut belongs to the action, so disabling the menu title alone would not stop the
    // key.
    QVERIFY(!h.window.menus().editMenu()->menuAction()->isEnabled());
    QVERIFY(!undo->isEnabled());
    // Tries both ways in, the key and a direct trigger, which a disabled QAction ignores. The
    // count must stay at 2.
    QTest::keyClick(&h.window, Qt::Key_Z, Qt::ControlModifier);
    undo->trigger();
    QCOMPARE(h.yourList().count(), 2);
    // The same button leads back to the lists, and the step held during the view must be on offer
    // again.
    h.ui().viewCategoriesButton->click();
    QVERIFY(h.window.menus().editMenu()->menuAction()->isEnabled());
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(h.yourList().count(), 3);
}

void TestUndo::ampersandInAnItemIsNoAccessKey() {
    MainWindowHarness h;
    fill(h);
    h.state().masterList.setItems({QStringLiteral("salt & pepper")});
    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    // The history keeps the item's name as it is; doubling the ampersand is left to the menu text.
    QCOMPARE(h.state().masterListDocument.history().undoText(),
             QStringLiteral("Delete \"salt & pepper\""));
    // Qt menus show "&&" as a plain ampersand, while a single one would vanish and mark the next
    // character as an access key.
    QCOMPARE(menuEntry(h, "mnuUndo")->text(),
             QStringLiteral("&Undo Delete \"salt && pepper\" in Master List"));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
