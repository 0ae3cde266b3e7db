// Adding Master List items to Your List on the real main window, driven offscreen with scripted
// services: the double-click, Add all and Add selected, with auto-complete on and off.
#include "fakes/main_window_harness.h"
#include "main_window/entry_editor.h"
#include "main_window/item_adder.h"
#include "main_window/main_window.h"
#include "platform/combo_box.h"
#include "platform/deferred_display.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvan;

namespace {

// Builds the display line from the same parts it stores, so a comparison with a real entry also
// checks the line shown in the list. "2", "lb", "apples" and "green" give "2 - lb - apples
// (green)"; the category is kept but plays no part in the line.
YourListEntry entry(const QString& amount, const QString& unit, const QString& item,
                    const QString& note = {}, const QString& category = uncategorized()) {
    return YourListEntry{
        buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

// An entry as an add makes it when no memorized record is applied: the item alone, in the
// uncategorized() category.
YourListEntry fresh(const QString& item) {
    return entry({}, {}, item);
}

// A record with a number as its amount, so applying it also moves the amount spinner, to 2.
const MemorizedRecord applesRecord{"2", "lb", "apples", "green", "Fruit"};
// The amount is not a number, so applying this record leaves the spinner where it is.
const MemorizedRecord milkRecord{"a few", "", "milk", "", "Dairy"};

enum class Command { DoubleClick, AddAll, AddSelected };

class Harness : public MainWindowHarness {
public:
    ItemAdder& adder() { return window.itemAdder(); }

    void setMasterList(const QStringList& items) { state().masterList.setItems(items); }
    // Only switches rows on: rows selected earlier stay selected.
    void selectInMasterList(const QList<int>& rows) {
        for (int row : rows)
            ui().masterListBox->setSelected(row, true);
    }
    // The double-click goes straight to its handler, without mouse events, and so needs rows
    // selected beforehand; the other two go through their buttons, as a user's click would.
    // doubleClickByMouse and returnOnAMasterListRowAdds cover the way from real input to the
    // handler.
    void run(Command command) {
        switch (command) {
        case Command::DoubleClick:
            adder().masterListDoubleClicked();
            break;
        case Command::AddAll:
            ui().addAllButton->click();
            break;
        case Command::AddSelected:
            ui().addSelectedButton->click();
            break;
        }
    }
    QList<YourListEntry> entries() { return yourList().entries(); }
};

} // namespace

// Lets QTest carry Command in data columns. The macro specializes a Qt template, so it stands at
// global scope, outside the unnamed namespace, and ahead of the first addColumn<Command>().
Q_DECLARE_METATYPE(Command)

class TestAddItems : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Each harness brings its own main window, and by default Qt asks
    // the application to quit when the last window closes, which could end event loops that later
    // tests wait in.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void doubleClickOneItemWithoutAutoComplete();
    void doubleClickAppliesMemorizedRecord();
    void doubleClickByMouse();
    void returnOnAMasterListRowAdds_data();
    void returnOnAMasterListRowAdds();
    void doubleClickAddsEverySelectedItemInOrder();
    void doubleClickOnEmptyMasterListOnlyPlaysInsertCue();

    void emptyMasterListIsRefused_data();
    void emptyMasterListIsRefused();

    void addAllWithoutAutoCompleteSelectsEntryZero();
    void addAllWithoutAutoCompleteOnEmptyYourList();
    void addAllWithAutoCompleteVisitsEveryNewEntry();
    void addSelectedVisitsOnlyNewEntries();
    void addSelectedWithoutAutoComplete();
    void addSelectedOneItemStillAutoCompletes();
    void addSelectedWithNothingSelectedAddsNothing();

    void autoCompleteOnOff_data();
    void autoCompleteOnOff();
    void itemsAlreadyInYourListAreAddedAgain_data();
    void itemsAlreadyInYourListAreAddedAgain();
    void addsMarkYourListChanged_data();
    void addsMarkYourListChanged();

    void pumpsOncePerEntry();
    void throttledPumpsStayFewForLongAdds();
    void userInputWaitsUntilTheAddIsOver();
    void addStartedFromItsOwnPumpIsIgnored();
    void closingDuringAnAddWaitsForItsEnd();
    void tensOfThousandsOfItems();
    void noInvalidIndexWarnings();
    void addEditAndAddAgain();
    void addsLeaveTheWindowShowingTheirResult_data();
    void addsLeaveTheWindowShowingTheirResult();
    void pumpsShowWhatTheAddHasSetSoFar();
};

namespace {

// What the editor boxes show on screen, next to what the handlers read from them.
QStringList shownEditor(const MainWindowControls& ui) {
    // The casts choose QLineEdit's own text(), which is not virtual, over the text() of the box
    // classes used in editorAsRead(). The two can differ while an add holds back the display. Both
    // functions list the fields in the same order, since the lists are compared as wholes.
    return {static_cast<QLineEdit*>(ui.amountBox)->text(), ui.unitBox->currentText(),
            static_cast<QLineEdit*>(ui.itemField)->text(), ui.noteBox->currentText(),
            ui.categoryBox->currentText()};
}
QStringList editorAsRead(const MainWindowControls& ui) {
    return {ui.amountBox->text(), ui.unitBox->text(), ui.itemField->text(), ui.noteBox->text(),
            ui.categoryBox->text()};
}

} // namespace

// With auto-complete off, the record for apples must stay unused although its item matches. The
// box starts out checked, so tests that want plain entries switch it off first.
void TestAddItems::doubleClickOneItemWithoutAutoComplete() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    h.selectInMasterList({0});

    h.adder().masterListDoubleClicked();

    QCOMPARE(h.entries(), QList<YourListEntry>{fresh("apples")});
    QCOMPARE(h.ui().yourListBox->listIndex(), 0);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("apples"));
    QCOMPARE(h.ui().amountBox->text(), QString());
    QCOMPARE(h.ui().unitBox->text(), QString());
    QCOMPARE(h.ui().noteBox->text(), QString());
    QCOMPARE(h.ui().categoryBox->text(), QString());
    QCOMPARE(h.ui().amountSpinner->current(), 0);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 1 of 1"));
    QCOMPARE(h.ui().listNamePanel()->text(), QStringLiteral("Untitled list"));
    // 0 marks a document as changed and -1 as saved. An add changes Your List alone; the Master
    // List is only read.
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(h.state().masterListDocument.savedFlag(), qint16(-1));
    QCOMPARE(h.cues(), QStringList{"insert"});
    QCOMPARE(h.memorized().count(), 1); // nothing stored, nothing remembered
    QCOMPARE(h.ui().masterListBox->selectedRows(), QList<int>{0});
}

// The record is found by the item's name and fills the entry and the editor boxes. The stored
// record must come out of this untouched and without a second copy.
void TestAddItems::doubleClickAppliesMemorizedRecord() {
    Harness h;
    h.setMasterList({"apples", "bread"});
    h.memorized().appendLoaded(applesRecord);
    h.selectInMasterList({0});

    h.adder().masterListDoubleClicked();

    QCOMPARE(h.entries(), QList<YourListEntry>{entry("2", "lb", "apples", "green", "Fruit")});
    QCOMPARE(h.entries().at(0).displayLine, QStringLiteral("2 - lb - apples  (green)"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("2"));
    QCOMPARE(h.ui().unitBox->text(), QStringLiteral("lb"));
    QCOMPARE(h.ui().noteBox->text(), QStringLiteral("green"));
    QCOMPARE(h.ui().categoryBox->text(), QStringLiteral("Fruit"));
    QCOMPARE(h.ui().amountSpinner->current(), 2);
    // insert; the category-box handling's redo; the spinner moving to 2.
    QCOMPARE(h.cues(), QStringList({"insert", "redo", "scroll"}));
    QCOMPARE(h.memorized().count(), 1);
    QCOMPARE(h.memorized().at(0), applesRecord);
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
}

void TestAddItems::doubleClickByMouse() {
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    ListBox* master = h.ui().masterListBox;
    // Row 1, bread. No row is selected beforehand: the press that is part of the double-click
    // selects the one under the pointer.
    const QRect row = master->visualRect(h.state().masterList.index(1));
    QVERIFY(row.isValid());

    QTest::mouseDClick(master->viewport(), Qt::LeftButton, {}, row.center());

    QCOMPARE(h.entries(), QList<YourListEntry>{fresh("bread")});
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("bread"));
    QCOMPARE(h.cues(), QStringList{"insert"});
}

void TestAddItems::returnOnAMasterListRowAdds_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    // The keypad's Enter is a key code of its own and comes with KeypadModifier, so handling
    // Return alone would miss it.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// The keyboard's double-click: the row reached by the arrow keys is added.
void TestAddItems::returnOnAMasterListRowAdds() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    ListBox* master = h.ui().masterListBox;
    master->setFocus();
    // The first Down goes from no current row to row 0, the second to row 1.
    QTest::keyClick(master, Qt::Key_Down);
    QTest::keyClick(master, Qt::Key_Down);
    QCOMPARE(master->listIndex(), 1);
    // Drops what moving through the list recorded, so the cues compared below come from the add
    // alone.
    h.fake.clearRecords();

    QTest::keyClick(master, key, modifiers);

    QCOMPARE(h.entries(), QList<YourListEntry>{fresh("bread")});
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("bread"));
    QCOMPARE(h.cues(), QStringList{"insert"});
}

void TestAddItems::doubleClickAddsEverySelectedItemInOrder() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "eggs", "milk", "tea"});
    h.yourList().append(entry("1", "", "rice"));
    // The adds are expected in list order, 1, 3, 4, not in the order of selection.
    h.selectInMasterList({4, 1, 3});

    h.adder().masterListDoubleClicked();

    QCOMPARE(h.entries(), (QList<YourListEntry>{entry("1", "", "rice"), fresh("bread"),
                                                fresh("milk"), fresh("tea")}));
    // Rice holds row 0, so the three new entries are rows 1 to 3 and the last one ends up
    // selected. The scroll bar follows the selection and its maximum is the last row, count - 1.
    QCOMPARE(h.ui().yourListBox->listIndex(), 3);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("tea"));
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 4 of 4"));
    QCOMPARE(h.ui().yourListScrollBar->current(), 3);
    QCOMPARE(h.ui().yourListScrollBar->max(), 3);
    QCOMPARE(h.ui().masterListBox->selectedRows(), (QList<int>{1, 3, 4})); // selection kept
    // Each new entry moves the Your List scroll bar, which plays its cue.
    QCOMPARE(h.cues(), QStringList({"insert", "scroll", "scroll", "scroll"}));
}

void TestAddItems::doubleClickOnEmptyMasterListOnlyPlaysInsertCue() {
    Harness h;
    QVERIFY(h.active);
    // Appended straight to the list, past the window's commands, so the saved flag is still -1 and
    // the check on it below sees what the double-click did.
    h.yourList().append(entry("1", "", "rice"));
    // By mouse, on the empty list: there is no row under the pointer, and the handler runs.
    ListBox* master = h.ui().masterListBox;
    QTest::mouseDClick(master->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(h.cues(), QStringList{"insert"});
    QCOMPARE(h.entries(), QList<YourListEntry>{entry("1", "", "rice")});
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    // The Add buttons refuse an empty Master List with a message; the double-click plays its cue
    // and says nothing.
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestAddItems::emptyMasterListIsRefused_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("Add all") << Command::AddAll;
    QTest::newRow("Add selected") << Command::AddSelected;
}

void TestAddItems::emptyMasterListIsRefused() {
    QFETCH(Command, command);
    Harness h;
    QVERIFY(h.active);
    h.yourList().append(entry("1", "", "rice"));
    // Puts the focus elsewhere first, so the last check shows that the refusal moves it to the
    // Master List.
    h.ui().yourListBox->setFocus();
    const QString text = QStringLiteral("There are no items to add. Open or create a list first.");
    h.fake.messages.expect(MessageAnswer::Ok, text);

    h.run(command);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    // MessageRequest{text} takes its other fields from their defaults; the next three checks pin
    // those defaults down to the caption, button and icon meant here.
    QCOMPARE(h.fake.messages.requests, QList<MessageRequest>{MessageRequest{text}});
    QCOMPARE(h.fake.messages.requests.at(0).caption, QStringLiteral("Tallyvan"));
    QCOMPARE(h.fake.messages.requests.at(0).buttons, MessageButtons::Ok);
    QCOMPARE(h.fake.messages.requests.at(0).icon, MessageIcon::None);
    // The refusal comes before the insert cue, which the commands otherwise play even when they
    // add nothing.
    QVERIFY(h.cues().isEmpty());
    QCOMPARE(h.entries(), QList<YourListEntry>{entry("1", "", "rice")});
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(h.focus(), h.ui().masterListBox);
}

// Without auto-complete no new entry is visited: the editor goes to entry 0, which was there
// before the add. Only an empty Your List makes entry 0 a new one, as in the next test.
void TestAddItems::addAllWithoutAutoCompleteSelectsEntryZero() {
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    h.yourList().append(entry("3", "kg", "rice", "", "Dry"));
    h.ui().yourListBox->setListIndex(0);
    // Comes after the selection above, so whatever that did to the flag is undone and the 0
    // expected later is the add's own work.
    h.state().yourListDocument.setSavedFlag(-1); // as after opening a file
    // Add all takes all three items whatever is selected, and leaves this selection as it was.
    h.selectInMasterList({1});
    const int memorizedBefore = h.memorized().count();
    h.fake.clearRecords();

    h.ui().addAllButton->click();

    QCOMPARE(h.entries(), (QList<YourListEntry>{entry("3", "kg", "rice", "", "Dry"),
                                                fresh("apples"), fresh("bread"), fresh("milk")}));
    QCOMPARE(h.ui().yourListBox->listIndex(), 0);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 1 of 4"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(h.ui().masterListBox->selectedRows(), QList<int>{1});
    QCOMPARE(h.focus(), h.ui().masterListBox);
    QCOMPARE(h.cues(), QStringList{"insert"});
    QCOMPARE(h.memorized().count(), memorizedBefore);
    // The editor shows entry 0 as it is, so storing it keeps its values.
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("rice"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("3"));
    QCOMPARE(h.ui().unitBox->text(), QStringLiteral("kg"));
    QCOMPARE(h.ui().categoryBox->text(), QStringLiteral("Dry"));
    // Storing writes the editor boxes back into the selected entry. Had the boxes been left empty
    // or with another item's values, rice would lose its 3 kg and its category here.
    h.ui().enterTypedChangesButton->click();
    QCOMPARE(h.yourList().at(0), entry("3", "kg", "rice", "", "Dry"));
}

void TestAddItems::addAllWithoutAutoCompleteOnEmptyYourList() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread"});
    h.memorized().appendLoaded(applesRecord);

    h.ui().addAllButton->click();

    QCOMPARE(h.entries(), (QList<YourListEntry>{fresh("apples"), fresh("bread")}));
    // The list was empty, so apples becomes row 0 and is selected. Its record is not applied, as
    // auto-complete is off, and just one cue plays.
    QCOMPARE(h.ui().yourListBox->listIndex(), 0);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("apples"));
    QCOMPARE(h.ui().amountBox->text(), QString());
    QCOMPARE(h.ui().unitBox->text(), QString());
    QCOMPARE(h.ui().noteBox->text(), QString());
    QCOMPARE(h.ui().categoryBox->text(), QString());
    QCOMPARE(h.ui().amountSpinner->current(), 0);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 1 of 2"));
    QCOMPARE(h.cues(), QStringList{"insert"});
    QCOMPARE(h.memorized().count(), 1);
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
}

// Each new entry is visited in turn and filled from its record if there is one. The editor
// therefore ends on the last entry, row 2, and bread, without a record at that point, stays plain.
void TestAddItems::addAllWithAutoCompleteVisitsEveryNewEntry() {
    Harness h;
    QVERIFY(h.active);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    h.memorized().appendLoaded(milkRecord);

    h.ui().addAllButton->click();

    QCOMPARE(h.entries(),
             (QList<YourListEntry>{entry("2", "lb", "apples", "green", "Fruit"), fresh("bread"),
                                   entry("a few", "", "milk", "", "Dairy")}));
    QCOMPARE(h.ui().yourListBox->listIndex(), 2);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("milk"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("a few"));
    QCOMPARE(h.ui().categoryBox->text(), QStringLiteral("Dairy"));
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 3 of 3"));
    QCOMPARE(h.focus(), h.ui().masterListBox);
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    // apples: redo, spinner to 2; bread: spinner back to 0 (silent), the scroll bar moves;
    // milk: redo ("a few" leaves the spinner alone), the scroll bar moves.
    QCOMPARE(h.cues(), QStringList({"insert", "redo", "scroll", "scroll", "redo", "scroll"}));
    QCOMPARE(h.memorized().count(), 3); // bread was stored by the spinner going back to 0
    QCOMPARE(h.memorized().at(2), (MemorizedRecord{"", "", "bread", "", uncategorized()}));
}

void TestAddItems::addSelectedVisitsOnlyNewEntries() {
    Harness h;
    h.setMasterList({"apples", "bread", "milk", "tea"});
    // A record that would change rice from 1 to 5 if the old entry were visited. It stays at 1
    // since visiting covers the entries just added.
    h.memorized().appendLoaded(MemorizedRecord{"5", "", "rice", "", "Dry"});
    h.memorized().appendLoaded(milkRecord);
    h.yourList().append(entry("1", "", "rice"));
    h.selectInMasterList({1, 2});

    h.ui().addSelectedButton->click();

    QCOMPARE(h.entries(), (QList<YourListEntry>{entry("1", "", "rice"), fresh("bread"),
                                                entry("a few", "", "milk", "", "Dairy")}));
    // Add selected clears the Master List selection; the double-click and Add all keep it.
    QVERIFY(h.ui().masterListBox->selectedRows().isEmpty());
    QCOMPARE(h.ui().yourListBox->listIndex(), 2);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("milk"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(h.memorized().at(0), (MemorizedRecord{"5", "", "rice", "", "Dry"}));
}

void TestAddItems::addSelectedWithoutAutoComplete() {
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    h.selectInMasterList({0, 2});

    h.ui().addSelectedButton->click();

    QCOMPARE(h.entries(), (QList<YourListEntry>{fresh("apples"), fresh("milk")}));
    QVERIFY(h.ui().masterListBox->selectedRows().isEmpty());
    // The last new entry is selected here, whereas Add all without auto-complete goes to entry 0.
    QCOMPARE(h.ui().yourListBox->listIndex(), 1);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("milk"));
    QCOMPARE(h.ui().categoryBox->text(), uncategorized());
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 2 of 2"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(h.memorized().count(), 1);
    QCOMPARE(h.cues(), QStringList({"insert", "scroll"}));
}

void TestAddItems::addSelectedOneItemStillAutoCompletes() {
    Harness h;
    h.setMasterList({"apples", "bread"});
    h.memorized().appendLoaded(applesRecord);
    h.selectInMasterList({0});

    h.ui().addSelectedButton->click();

    QCOMPARE(h.entries(), QList<YourListEntry>{entry("2", "lb", "apples", "green", "Fruit")});
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("apples"));
    QCOMPARE(h.cues(), QStringList({"insert", "redo", "scroll"}));
}

void TestAddItems::addSelectedWithNothingSelectedAddsNothing() {
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread"});
    h.yourList().append(entry("1", "", "rice"));
    h.ui().yourListBox->setListIndex(0);
    // Selecting entry 0 may touch the flag and play cues, so both are put back before the click;
    // what is checked afterwards is the command's own doing.
    h.state().yourListDocument.setSavedFlag(-1);
    h.fake.clearRecords();

    h.ui().addSelectedButton->click();

    QCOMPARE(h.entries(), QList<YourListEntry>{entry("1", "", "rice")});
    QCOMPARE(h.ui().yourListBox->listIndex(), 0);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("rice"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("1"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    // The insert cue and the focus change happen even with nothing to add, but the saved flag
    // stays at -1.
    QCOMPARE(h.cues(), QStringList{"insert"});
    QCOMPARE(h.focus(), h.ui().masterListBox);
}

// Master List apples, bread, milk with apples and milk selected; apples has a memorized record;
// Your List starts with one entry (pears).
void TestAddItems::autoCompleteOnOff_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("autoComplete");
    QTest::addColumn<QList<YourListEntry>>("added");
    // Row in Your List, where pears is row 0: two adds end on row 2, three on row 3.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("itemField");
    QTest::addColumn<QList<int>>("masterSelection");

    const YourListEntry applesFilled = entry("2", "lb", "apples", "green", "Fruit");
    QTest::newRow("double-click, on")
        << Command::DoubleClick << true << QList<YourListEntry>{applesFilled, fresh("milk")} << 2
        << "milk" << QList<int>{0, 2};
    QTest::newRow("double-click, off")
        << Command::DoubleClick << false << QList<YourListEntry>{fresh("apples"), fresh("milk")}
        << 2 << "milk" << QList<int>{0, 2};
    QTest::newRow("Add all, on") << Command::AddAll << true
                                 << QList<YourListEntry>{applesFilled, fresh("bread"),
                                                         fresh("milk")}
                                 << 3 << "milk" << QList<int>{0, 2};
    // The one case that ends on the old entry: without auto-complete, Add all goes to row 0 and
    // shows pears.
    QTest::newRow("Add all, off") << Command::AddAll << false
                                  << QList<YourListEntry>{fresh("apples"), fresh("bread"),
                                                          fresh("milk")}
                                  << 0 << "pears" << QList<int>{0, 2};
    QTest::newRow("Add selected, on")
        << Command::AddSelected << true << QList<YourListEntry>{applesFilled, fresh("milk")} << 2
        << "milk" << QList<int>{};
    QTest::newRow("Add selected, off")
        << Command::AddSelected << false << QList<YourListEntry>{fresh("apples"), fresh("milk")}
        << 2 << "milk" << QList<int>{};
}

void TestAddItems::autoCompleteOnOff() {
    QFETCH(Command, command);
    QFETCH(bool, autoComplete);
    QFETCH(QList<YourListEntry>, added);
    QFETCH(int, selected);
    QFETCH(QString, itemField);
    QFETCH(QList<int>, masterSelection);
    Harness h;
    h.ui().autoCompleteBox->setChecked(autoComplete);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    const YourListEntry pears = entry("4", "", "pears");
    h.yourList().append(pears);
    h.selectInMasterList({0, 2});

    h.run(command);

    QCOMPARE(h.entries(), QList<YourListEntry>{pears} + added);
    QCOMPARE(h.ui().yourListBox->listIndex(), selected);
    QCOMPARE(h.ui().itemField->text(), itemField);
    // The panel counts from 1 and the list from 0: row 2 of 3 entries reads "item 3 of 3".
    QCOMPARE(h.ui().positionPanel()->text(),
             QStringLiteral("item %1 of %2").arg(selected + 1).arg(h.yourList().count()));
    QCOMPARE(h.ui().masterListBox->selectedRows(), masterSelection);
    QCOMPARE(h.memorized().at(0), applesRecord);
    QCOMPARE(h.cues().first(), QStringLiteral("insert"));
    // Redo sounds when a record is applied. Apples is the only added item with one, so the count
    // is 1 with auto-complete and 0 without, for all three commands.
    QCOMPARE(h.cues().count(QStringLiteral("redo")), autoComplete ? 1 : 0);
    QCOMPARE(h.cues().count(QStringLiteral("insert")), 1);
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
}

void TestAddItems::itemsAlreadyInYourListAreAddedAgain_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("double-click") << Command::DoubleClick;
    QTest::newRow("Add all") << Command::AddAll;
    QTest::newRow("Add selected") << Command::AddSelected;
}

// Your List may hold the same item more than once; a repeated add makes a new entry instead of
// raising the amount of the old one.
void TestAddItems::itemsAlreadyInYourListAreAddedAgain() {
    QFETCH(Command, command);
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"tea"});
    h.yourList().append(entry("3", "box", "tea"));
    h.selectInMasterList({0});

    h.run(command);
    QCOMPARE(h.entries(), (QList<YourListEntry>{entry("3", "box", "tea"), fresh("tea")}));
    // Needed for Add all, which leaves row 0 selected without auto-complete: the typed unit would
    // otherwise go into the old entry, the one with 3 box.
    h.ui().yourListBox->setListIndex(1);
    h.ui().unitBox->setText(QStringLiteral("bag"));
    h.ui().enterTypedChangesButton->click(); // edits only the new entry

    QCOMPARE(h.entries(),
             (QList<YourListEntry>{entry("3", "box", "tea"), entry("", "bag", "tea")}));
}

// Your List saved (as after opening a file) with entry 0 shown in the editor.
void TestAddItems::addsMarkYourListChanged_data() {
    // Shares the rows, so a command added to that table is tested here as well.
    itemsAlreadyInYourListAreAddedAgain_data();
}

void TestAddItems::addsMarkYourListChanged() {
    QFETCH(Command, command);
    for (const bool autoComplete : {false, true}) {
        Harness h;
        h.ui().autoCompleteBox->setChecked(autoComplete);
        h.setMasterList({"rice"});
        h.yourList().append(entry("1", "", "rice"));
        h.ui().yourListBox->setListIndex(0);
        h.state().yourListDocument.setSavedFlag(-1);
        h.selectInMasterList({0});

        h.run(command);

        QCOMPARE(h.yourList().count(), 2);
        QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    }
}

void TestAddItems::pumpsOncePerEntry() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    QStringList items;
    for (int i = 0; i < 25; ++i)
        items.append(QStringLiteral("item%1").arg(i, 2, 10, QLatin1Char('0')));
    h.setMasterList(items);
    h.selectInMasterList({3, 4, 5});

    h.ui().addAllButton->click();
    // Pumping lets waiting events run, once for each entry added: 25 for the whole list, then 3
    // for the rows selected before the first add, which keeps them selected.
    QCOMPARE(h.fake.pump.pumps, 25);
    h.fake.clearRecords();
    h.adder().masterListDoubleClicked();
    QCOMPARE(h.fake.pump.pumps, 3);
    h.fake.clearRecords();
    h.ui().addSelectedButton->click(); // Add selected lets no events run for a short add
    QCOMPARE(h.fake.pump.pumps, 0);
    // 25 + 3 + 3: the rows were still selected for the third command.
    QCOMPARE(h.yourList().count(), 31);
}

void TestAddItems::throttledPumpsStayFewForLongAdds() {
    Harness h;
    // At least 16 ms have to pass between pumps, for the add and for auto-complete alike, so their
    // number follows the time taken and not the number of entries.
    h.window.itemAdder().pump().setIntervalMs(16);
    h.window.entryEditor().pump().setIntervalMs(16);
    QStringList items;
    for (int i = 0; i < 10000; ++i) {
        items.append(QStringLiteral("item%1").arg(i));
        // Every item gets a record, so auto-complete has work, and a pump point, at each entry.
        h.memorized().appendLoaded(MemorizedRecord{"1", "", items.last(), "", "X"});
    }
    h.setMasterList(items);
    int ticksWhileAdding = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (h.adder().isAdding())
            ++ticksWhileAdding;
    });
    // An interval of 0 fires whenever events are processed, so a tick counted during the add means
    // that a pump ran it.
    ticker.start(0);

    h.ui().addAllButton->click();

    QCOMPARE(h.yourList().count(), 10000);
    QVERIFY(h.fake.pump.pumps >= 1);
    // Two pump points per entry (the add's and auto-complete's): 20,000 unthrottled.
    QVERIFY2(h.fake.pump.pumps < 5000, qPrintable(QString::number(h.fake.pump.pumps)));
    QVERIFY(ticksWhileAdding >= 1); // the window's timers ran during the add
}

void TestAddItems::userInputWaitsUntilTheAddIsOver() {
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread", "milk"});
    h.yourList().append(entry("1", "", "rice"));
    h.state().yourListDocument.setSavedFlag(-1);
    bool sentDuringAdd = false;
    // Queued before the click, so it runs from the first pump point of the add. It sends real
    // input, a click on the clear button and Delete to Your List, rather than calling handlers,
    // because it is the input that has to be held off.
    QTimer::singleShot(0, &h.window, [&] {
        sentDuringAdd = h.adder().isAdding();
        // The user clicks "clear list" and double-clicks the Master List meanwhile.
        QTest::mouseClick(h.ui().clearYourListButton, Qt::LeftButton);
        QTest::keyClick(h.ui().yourListBox, Qt::Key_Delete);
    });

    h.ui().addAllButton->click();

    QVERIFY(sentDuringAdd);
    QCOMPARE(h.entries(), (QList<YourListEntry>{entry("1", "", "rice"), fresh("apples"),
                                                fresh("bread"), fresh("milk")}));
    // A click that had got through would show up as a question here or as missing entries above.
    QVERIFY(h.fake.messages.requests.isEmpty());
    // Afterwards the window takes input again: clear list asks about the unsaved list.
    h.fake.messages.expect(MessageAnswer::No);
    QTest::mouseClick(h.ui().clearYourListButton, Qt::LeftButton);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.yourList().count(), 0);
}

void TestAddItems::addStartedFromItsOwnPumpIsIgnored() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread"});
    // Both rows are selected, so the first nested call alone, if it ran, would bring in two more
    // entries and another insert cue.
    h.selectInMasterList({0, 1});
    QTimer::singleShot(0, &h.window, [&] {
        h.adder().addAll();
        h.adder().addSelected();
        h.adder().masterListDoubleClicked();
    });

    h.adder().masterListDoubleClicked();

    QCOMPARE(h.entries(), (QList<YourListEntry>{fresh("apples"), fresh("bread")}));
    QCOMPARE(h.cues().count(QStringLiteral("insert")), 1);
    QVERIFY(!h.adder().isAdding());
}

void TestAddItems::closingDuringAnAddWaitsForItsEnd() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(false);
    h.setMasterList({"apples", "bread"});
    QSignalSpy closed(&h.window, &MainWindow::closed);
    int entriesWhenClosed = -1;
    // Notes the count at the moment of closing: 2 shows that the add was finished by then, not cut
    // off after one entry.
    QObject::connect(&h.window, &MainWindow::closed,
                     [&] { entriesWhenClosed = h.yourList().count(); });
    QTimer::singleShot(0, &h.window, [&] { h.window.close(); });
    h.fake.messages.expect(MessageAnswer::No); // "Save current Your List?" at shut-down

    h.ui().addAllButton->click();
    // close() was called during the add, but even when the add returns the window has not closed
    // yet; it does so from the event loop, which QTRY_COMPARE keeps running until the signal
    // arrives or time runs out.
    QCOMPARE(closed.count(), 0);
    QTRY_COMPARE(closed.count(), 1);

    QCOMPARE(entriesWhenClosed, 2);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestAddItems::tensOfThousandsOfItems() {
    Harness h;
    h.window.itemAdder().pump().setIntervalMs(16);
    h.window.entryEditor().pump().setIntervalMs(16);
    const int n = 20000;
    QStringList items;
    for (int i = 0; i < n; ++i) {
        items.append(QStringLiteral("item%1").arg(i, 5, 10, QLatin1Char('0')));
        // Even numbers have a record and odd ones none, so filled and plain entries alternate:
        // item00000 comes out with kg and X, item00001 plain.
        if (i % 2 == 0)
            h.memorized().appendLoaded(MemorizedRecord{"", "kg", items.last(), "", "X"});
    }
    h.setMasterList(items);
    // First and last row: Add selected puts them at n and n + 1, behind the n entries of Add all.
    h.selectInMasterList({0, n - 1});

    h.ui().addAllButton->click();
    h.ui().addSelectedButton->click();

    QCOMPARE(h.yourList().count(), n + 2);
    QCOMPARE(h.yourList().at(0), entry("", "kg", "item00000", "", "X"));
    QCOMPARE(h.yourList().at(1), fresh("item00001"));
    QCOMPARE(h.yourList().at(n - 1), fresh("item19999"));
    QCOMPARE(h.yourList().at(n), entry("", "kg", "item00000", "", "X"));
    QCOMPARE(h.yourList().at(n + 1), fresh("item19999"));
    QCOMPARE(h.ui().yourListBox->listIndex(), n + 1);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 20002 of 20002"));
    QCOMPARE(h.ui().yourListScrollBar->max(), n + 1);
    // The records have no amount, so the spinner never leaves 0 and, unlike in
    // addAllWithAutoCompleteVisitsEveryNewEntry, nothing gets stored for the items without one:
    // the count stays 10,000.
    QCOMPARE(h.memorized().count(), n / 2);
    // Samples 21 rows, 0, 997 and so on to 19,940, instead of comparing all 20,002.
    for (int i = 0; i < h.yourList().count(); i += 997)
        QCOMPARE(h.yourList().at(i).item, items.at(i % n));
}

// The boxes without a current item and the lists ask their models about the invalid index; that
// is no fault and must not fill the log.
void TestAddItems::noInvalidIndexWarnings() {
    // Set up before the harness, so that warnings logged while the window is built count as well.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not valid|checkIndex|checkindex")));
    Harness h;
    h.setMasterList({"apples", "bread"});
    h.state().units.setItems({"kg", "lb"});
    h.memorized().appendLoaded(applesRecord);
    h.ui().addAllButton->click();
    // Leaves the box without a current item, the state in which it asks its model about the
    // invalid index.
    h.ui().unitBox->setCurrentIndex(-1);
    h.ui().yourListBox->setListIndex(0);
    QCOMPARE(h.yourList().count(), 2);
}

// A user adds apples, sets its amount and unit, and adds apples again: the second entry comes
// back with the values given to the first.
void TestAddItems::addEditAndAddAgain() {
    Harness h;
    QVERIFY(h.active);
    h.setMasterList({"apples", "bread"});
    h.state().units.setItems({"kg", "lb"});
    h.selectInMasterList({0});

    h.adder().masterListDoubleClicked();
    QCOMPARE(h.entries(), QList<YourListEntry>{fresh("apples")});
    QCOMPARE(h.yourList().at(0).category, uncategorized());
    QCOMPARE(h.yourList().at(0).displayLine, QStringLiteral("apples"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));

    // Each step raises the amount by one and goes straight into the selected entry: 0 to 1 to 2.
    h.ui().amountSpinner->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    h.ui().amountSpinner->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(h.yourList().at(0).displayLine, QStringLiteral("2 - apples"));
    // Setting the index in code is not a user's pick; the click signal below stands for that and
    // makes the window store the unit.
    h.ui().unitBox->setCurrentIndex(h.ui().unitBox->findText(QStringLiteral("lb")));
    emit h.ui().unitBox->click(); // picked from the drop-down list
    QCOMPARE(h.yourList().at(0), entry("2", "lb", "apples"));
    QCOMPARE(h.memorized().count(), 1);
    QCOMPARE(h.memorized().at(0), (MemorizedRecord{"2", "lb", "apples", "", uncategorized()}));
    QCOMPARE(h.cues(), QStringList({"insert", "scroll", "scroll", "redo"}));

    h.fake.clearRecords();
    // Apples is still selected in the Master List, so the same command adds it again, this time
    // with a record to apply.
    h.adder().masterListDoubleClicked();

    QCOMPARE(h.entries(),
             (QList<YourListEntry>{entry("2", "lb", "apples"), entry("2", "lb", "apples")}));
    QCOMPARE(h.ui().yourListBox->listIndex(), 1);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 2 of 2"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("2"));
    QCOMPARE(h.ui().unitBox->text(), QStringLiteral("lb"));
    QCOMPARE(h.ui().categoryBox->text(), uncategorized());
    QCOMPARE(h.ui().amountSpinner->current(), 2);
    // insert; the Your List scroll bar moving to the new entry; auto-complete's redo; the
    // spinner going from 0 to 2.
    QCOMPARE(h.cues(), QStringList({"insert", "scroll", "redo", "scroll"}));
    QCOMPARE(h.memorized().count(), 1);
}

void TestAddItems::addsLeaveTheWindowShowingTheirResult_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("autoComplete");
    for (const bool autoComplete : {true, false}) {
        const char* on = autoComplete ? "auto-complete on" : "auto-complete off";
        QTest::addRow("double-click, %s", on) << Command::DoubleClick << autoComplete;
        QTest::addRow("add all, %s", on) << Command::AddAll << autoComplete;
        QTest::addRow("add selected, %s", on) << Command::AddSelected << autoComplete;
    }
}

// The add holds the boxes', the lists' and the panels' visible work until its pump points and
// its end; once it is over, the screen must show exactly what the handlers left.
void TestAddItems::addsLeaveTheWindowShowingTheirResult() {
    QFETCH(Command, command);
    QFETCH(bool, autoComplete);
    Harness h;
    QVERIFY(h.active);
    h.ui().autoCompleteBox->setChecked(autoComplete);
    QStringList items;
    for (int i = 0; i < 300; ++i) {
        items.append(QStringLiteral("item%1").arg(i, 3, 10, QLatin1Char('0')));
        // Amounts run from 1 to 7 and each note has its own number, so neighbouring entries differ
        // and a box left with an older entry's values shows up. Row 150 gets 150 % 7 + 1 = 4.
        h.memorized().appendLoaded(MemorizedRecord{QString::number(i % 7 + 1), "kg", items.last(),
                                                   QStringLiteral("note %1").arg(i), "Food"});
    }
    h.setMasterList(items);
    h.selectInMasterList({1, 150, 298});
    h.ui().amountBox->setFocus();

    h.run(command);

    // No deferral may outlive the command; otherwise the boxes would go on holding back their
    // text.
    QVERIFY(!DisplayDeferral::active());
    QCOMPARE(shownEditor(h.ui()), editorAsRead(h.ui()));
    QVERIFY(!h.ui().itemField->text().isEmpty());
    const int selected = h.ui().yourListBox->listIndex();
    QVERIFY(selected >= 0);
    // The selected row must be scrolled into view, not merely selected: with 300 entries, a far
    // row lies outside the viewport until the list scrolls.
    ListBox* list = h.ui().yourListBox;
    QVERIFY(
        list->viewport()->rect().intersects(list->visualRect(list->model()->index(selected, 0))));
    QCOMPARE(h.ui().positionPanel()->text(),
             QStringLiteral("item %1 of %2").arg(selected + 1).arg(h.yourList().count()));
    QCOMPARE(h.ui().listNamePanel()->text().endsWith(QStringLiteral(" list")), true);
    // The focus lands where the command's last handling put it: the double-click ends on the
    // Your List scroll bar's handling, Add selected without auto-complete on the selection
    // handling, the others on the Master List.
    QWidget* expectedFocus = h.ui().masterListBox;
    if (command == Command::DoubleClick)
        expectedFocus = h.ui().yourListBox;
    else if (command == Command::AddSelected && !autoComplete)
        expectedFocus = h.ui().amountBox;
    QCOMPARE(h.focus(), expectedFocus);
}

void TestAddItems::pumpsShowWhatTheAddHasSetSoFar() {
    Harness h;
    h.ui().autoCompleteBox->setChecked(true);
    h.setMasterList({"apples", "bread", "milk"});
    h.memorized().appendLoaded(applesRecord);
    int ticks = 0;
    QStringList mismatches;
    QStringList panels;
    // Runs at every pump point of the add.
    QTimer ticker;
    // Mismatches are collected and checked after the add, because a failing QCOMPARE in here would
    // return from the lambda and let the test go on.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!h.adder().isAdding())
            return;
        ++ticks;
        if (shownEditor(h.ui()) != editorAsRead(h.ui()))
            mismatches.append(shownEditor(h.ui()).join('|') + " vs " +
                              editorAsRead(h.ui()).join('|'));
        // Sampled at each tick: a panel updated only at the end would never read "item 1 of 3" or
        // "item 2 of 3".
        panels.append(h.ui().positionPanel()->text());
    });
    ticker.start(0);

    h.run(Command::AddAll);

    // One tick at least for each of the three entries; without ticks the empty mismatch list would
    // prove nothing.
    QVERIFY(ticks >= 3);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
    // The panel moved on with the entries visited, not only at the end.
    QVERIFY2(panels.contains(QStringLiteral("item 1 of 3")), qPrintable(panels.join(',')));
    QVERIFY2(panels.contains(QStringLiteral("item 2 of 3")), qPrintable(panels.join(',')));
}

// Supplies main() with the application object and runs the private slots. The .moc file is
// included here because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAddItems)
#include "tst_add_items.moc"
