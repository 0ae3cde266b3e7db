// The entry editor on the real main window, driven offscreen with scripted services: what the
// selection handling shows, what each storing handling stores and remembers, the cues in order,
// the status panels and the Your List scroll bar.
#include "fakes/main_window_harness.h"
#include "main_window/entry_editor.h"
#include "main_window/item_adder.h"
#include "main_window/main_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace tallyvan;

// Lets addColumn and QFETCH carry an optional int as a column type. The macro specializes a Qt
// template, so it has to stand outside the tests' own namespaces.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The display line is built from the same fields, so comparing a stored entry with entry(...) also
// checks that its line was rebuilt. entry("2", "lb", "apples", "green") carries "2 - lb - apples
// (green)".
YourListEntry entry(const QString& amount, const QString& unit, const QString& item,
                    const QString& note = {}, const QString& category = uncategorized()) {
    return YourListEntry{
        buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

// Shorthands for what a user does in the window. They act on the widgets and the list model, so
// the window's own signal connections run the handlings under test.
class Harness : public MainWindowHarness {
public:
    void setAutoComplete(bool on) { ui().autoCompleteBox->setChecked(on); }
    // Rows of Your List, as if opened from a file.
    void fillYourList(const QList<YourListEntry>& entries) {
        // Appending selects nothing: the list index stays -1 until select() is called, which some
        // tests rely on.
        for (const YourListEntry& e : entries)
            yourList().append(e);
    }
    // The selection handling runs within this call, so a test can read boxes, panels and cues
    // straight afterwards.
    void select(int row) { ui().yourListBox->setListIndex(row); }
    // The user picks `text` from the box's drop-down list.
    void pick(ComboBox* box, const QString& text) {
        // The text has to be in place before the click signal, because the handling stores what
        // the box shows at that moment. Setting the text alone stores nothing.
        box->setText(text);
        emit box->click();
    }
};

} // namespace

// Each test builds its own harness, so lists, memorized records and cues start afresh. A typical
// test fills the list, selects a row, clears what was recorded so far, performs one action and
// then compares four places: the editor boxes, the entry in Your List, the memorized record and
// the cues.
class TestEntryEditor : public QObject {
    Q_OBJECT
private slots:
    void wholeNumberValue_data();
    void wholeNumberValue();
    void amountReadInTheRegionalFormat_data();
    void amountReadInTheRegionalFormat();

    void selectionFillsEditorAndPanels();
    void selectionOnEmptyListOnlyFocusesYourList();
    void selectionWithoutSelectedEntryStopsAfterPanels();
    void selectionRunsHandlersAsOftenAsTheRulesSay_data();
    void selectionRunsHandlersAsOftenAsTheRulesSay();
    void autoCompleteReadsFirstRecordAndOverwritesLast();
    void queuedActionRunsBetweenFillingAndStoring();

    void storingHandlingsWithoutItem_data();
    void storingHandlingsWithoutItem();
    void storingHandlings_data();
    void storingHandlings();
    void textsAreStoredExactly_data();
    void textsAreStoredExactly();
    void typedChangesFillsEmptyCategory();
    void storingMarksOnlyARealChange();
    void storeEntryWithoutSelectionChangesNothing();

    void categoryPickSetsSpinner_data();
    void categoryPickSetsSpinner();
    void spinnerSteps_data();
    void spinnerSteps();
    void spinnerDownToZeroKeepsAmount();
    void barsFollowTheArrowKeys_data();
    void barsFollowTheArrowKeys();
    void returnOnAYourListEntryGoesToTheAmount();
    void altKeysLeadToTheFields_data();
    void altKeysLeadToTheFields();

    void dropDownScrollCues();

    void scrollBarStepsTheSelection();
    void scrollBarWithoutSelectionSelectsItsValue();
    void scrollBarOnEmptyListOnlyFocuses();
    void clickingAnEntryMovesScrollBar();

    void tensOfThousandsOfEntries();
    void storedEntriesStayWhereTheListShowsThem();
};

// The accepted form is an optional sign, ASCII digits and at most one decimal separator, with a
// digit on at least one side of it. The value is rounded half to even and must then lie in 0 to
// 32767; anything else gives no value.
void TestEntryEditor::wholeNumberValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");
    const std::optional<int> none;
    QTest::newRow("whole") << "7" << std::optional<int>(7);
    QTest::newRow("half to even down") << "2.5" << std::optional<int>(2);
    QTest::newRow("half to even up") << "3.5" << std::optional<int>(4);
    QTest::newRow("half of zero") << "0.5" << std::optional<int>(0);
    QTest::newRow("above half") << "2.51" << std::optional<int>(3);
    QTest::newRow("below half") << "2.4999" << std::optional<int>(2);
    // As a double this text is exactly 2.5, a tie that would go to 2. The expected 3 therefore
    // rules out a conversion through floating point.
    QTest::newRow("just above half, beyond double precision")
        << "2.50000000000000000001" << std::optional<int>(3);
    QTest::newRow("trailing zeros keep the tie") << "1.5000" << std::optional<int>(2);
    QTest::newRow("leading zeros") << "00012" << std::optional<int>(12);
    QTest::newRow("no decimals after period") << "7." << std::optional<int>(7);
    QTest::newRow("no digits before period") << ".6" << std::optional<int>(1);
    QTest::newRow("plus sign") << "+3" << std::optional<int>(3);
    // The range applies to the rounded value, not to the sign: -0.4 rounds to 0 and is accepted,
    // while -3 below is refused.
    QTest::newRow("minus zero") << "-0.4" << std::optional<int>(0);
    QTest::newRow("largest") << "32767" << std::optional<int>(32767);
    QTest::newRow("rounds down into range") << "32767.4" << std::optional<int>(32767);
    // The tie between 32767 and 32768 goes to the even 32768, which is one past the largest value,
    // whereas 32767.4 still rounds down into range.
    QTest::newRow("rounds out of range") << "32767.5" << none;
    QTest::newRow("too large") << "32768" << none;
    QTest::newRow("huge") << "99999999999999999999999" << none;
    QTest::newRow("negative") << "-3" << none;
    QTest::newRow("words") << "a few" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("space") << " " << none;
    QTest::newRow("surrounded by spaces") << " 5 " << none;
    QTest::newRow("exponent") << "1e9" << none;
    QTest::newRow("comma") << "2,5" << none;
    QTest::newRow("period alone") << "." << none;
    QTest::newRow("sign alone") << "-" << none;
    QTest::newRow("two periods") << "1.2.3" << none;
    // QChar::isDigit accepts this character, so a check for digits by that function would let it
    // through.
    QTest::newRow("non-ASCII digit") << QString(QChar(0x0663)) << none;
}

void TestEntryEditor::wholeNumberValue() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    // The C locale is passed in, so these rows do not depend on the regional settings of the
    // machine.
    QCOMPARE(EntryEditor::wholeNumberValue(text, QLocale::c()), expected);
}

void TestEntryEditor::amountReadInTheRegionalFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("spinnerAfter"); // 7: not a number there, the spinner stays
    QTest::addColumn<QString>("storedAmount");
    QTest::newRow("period locale, period") << "en_US"
                                           << "2.5" << 2 << "2";
    QTest::newRow("period locale, comma") << "en_US"
                                          << "2,5" << 7 << "2,5";
    QTest::newRow("comma locale, comma") << "de_DE"
                                         << "2,5" << 2 << "2";
    // 3,5 lies halfway and goes to the even 4, as 2,5 goes to the even 2 in the row above; the two
    // together show half to even, not plain rounding up or down.
    QTest::newRow("comma locale, comma, rounds up") << "fr_FR"
                                                    << "3,5" << 4 << "4";
    // In a comma locale the period groups thousands; a plain decimal never holds one.
    QTest::newRow("comma locale, period") << "de_DE"
                                          << "2.5" << 7 << "2.5";
    QTest::newRow("C locale") << "C"
                              << "2.5" << 2 << "2";
}

// The category pick stores the amount as typed, then moves the spinner if the text is a number;
// the moved spinner writes its whole value into the amount and stores again. So 2.5 ends as 2 in
// en_US, while 2,5 is no number there and stays as typed.
void TestEntryEditor::amountReadInTheRegionalFormat() {
    QFETCH(QString, locale);
    QFETCH(QString, amount);
    QFETCH(int, spinnerAfter);
    QFETCH(QString, storedAmount);
    // The handlings read the default locale, which is the system's unless the program sets one.
    const QLocale before;
    // Set before the harness is built, so the window too is created under this locale.
    QLocale::setDefault(QLocale(locale));
    // A failing QCOMPARE returns from the function at once; the guard restores the default on that
    // path too, or later tests would run under this row's locale.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("7", "", "tea")});
    // Selecting the entry with amount 7 takes the spinner to 7, a value none of the parsed amounts
    // gives, so a spinner still at 7 afterwards means it was not moved.
    h.select(0);
    h.ui().amountBox->setText(amount);

    h.pick(h.ui().categoryBox, QStringLiteral("Drinks"));

    QCOMPARE(h.ui().amountSpinner->current(), spinnerAfter);
    QCOMPARE(h.yourList().at(0).amount, storedAmount);
    // Without a locale argument the default one set above applies, so the parser is checked
    // directly against what the spinner did.
    QCOMPARE(EntryEditor::wholeNumberValue(amount),
             spinnerAfter == 7 ? std::nullopt : std::optional<int>(spinnerAfter));
}

void TestEntryEditor::selectionFillsEditorAndPanels() {
    Harness h;
    // Tests that compare the focus check this first, so an inactive window fails here and not at a
    // focus comparison further down.
    QVERIFY(h.active);
    h.setAutoComplete(false);
    h.window.context().state.yourListDocument.setTitle(QStringLiteral("Trip"));
    h.fillYourList({entry("1", "", "bread"), entry("3", "lb", "apples", "green", "Fruit"),
                    entry("", "", "milk")});
    // Starts from -1, so the 0 read after the selection is the work of the selection itself.
    h.state().yourListDocument.setSavedFlag(-1);

    // Rows count from 0 and the position panel from 1, hence "item 2 of 3" below.
    h.select(1);

    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("3"));
    QCOMPARE(h.ui().unitBox->text(), QStringLiteral("lb"));
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("apples"));
    QCOMPARE(h.ui().noteBox->text(), QStringLiteral("green"));
    QCOMPARE(h.ui().categoryBox->text(), QStringLiteral("Fruit"));
    QCOMPARE(h.ui().amountSpinner->current(), 3);
    QCOMPARE(h.ui().listNamePanel()->text(), QStringLiteral("Trip list"));
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 2 of 3"));
    // The scroll bar's values are row numbers, so its maximum is the count less one.
    QCOMPARE(h.ui().yourListScrollBar->max(), 2);
    QCOMPARE(h.ui().yourListScrollBar->current(), 1);
    QCOMPARE(h.state().yourListDocument.savedFlag(),
             qint16(0)); // selecting alone marks the list changed
    // The spinner went from 0 to 3 (storing the values just shown, unchanged), then the scroll
    // bar from 0 to 1, which plays its cue and leaves the focus in Your List.
    QCOMPARE(h.cues(), QStringList({"scroll", "scroll"}));
    QCOMPARE(h.yourList().at(1), entry("3", "lb", "apples", "green", "Fruit"));
    QCOMPARE(h.focus(), h.ui().yourListBox);
}

void TestEntryEditor::selectionOnEmptyListOnlyFocusesYourList() {
    Harness h;
    QVERIFY(h.active);
    // The focus starts outside Your List, so that its arrival there is a visible change.
    h.ui().amountBox->setFocus();
    // Called directly, since an empty list has no row whose selection could trigger it.
    h.window.entryEditor().selectionHandling();
    // An empty list gives two spaces before "of"; a filled list without a selection gives one, as
    // the next test has it. The comparison is exact, so both texts have to be kept.
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 0  of 0"));
    QCOMPARE(h.ui().listNamePanel()->text(), QStringLiteral("Untitled list"));
    QCOMPARE(h.focus(), h.ui().yourListBox);
    QVERIFY(h.cues().isEmpty());
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
}

// With entries but no selected row the handling updates the panels and then returns. The text
// "typed" surviving in the amount box shows that the editor was not refilled, and the flag at -1
// that the list was not marked changed.
void TestEntryEditor::selectionWithoutSelectedEntryStopsAfterPanels() {
    Harness h;
    h.fillYourList({entry("2", "", "eggs"), entry("", "", "ham")});
    h.ui().amountBox->setText(QStringLiteral("typed"));
    h.window.entryEditor().selectionHandling();
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 0 of 2"));
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("typed"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    QVERIFY(h.cues().isEmpty());
}

// How many times the entry is stored when it is selected, for the amount it holds, the record
// auto-complete finds and where the spinner stood.
void TestEntryEditor::selectionRunsHandlersAsOftenAsTheRulesSay_data() {
    // The number of stores is one if auto-complete finds a record plus one if the spinner changes
    // its value. The first brings the cue "redo", the second "scroll" unless the spinner arrives
    // at 0.
    QTest::addColumn<bool>("autoComplete");
    QTest::addColumn<QString>("entryAmount");
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<QString>("recordAmount");
    QTest::addColumn<int>("spinnerBefore");
    QTest::addColumn<int>("stores");
    QTest::addColumn<QString>("amountAfter");
    QTest::addColumn<int>("spinnerAfter");
    QTest::addColumn<QStringList>("cues");

    // The record fills in 2.5, which is stored with "redo". Then 2.5 rounds to 2, the spinner goes
    // from 0 to 2, writes 2 into the amount and stores again with "scroll".
    QTest::newRow("record 2.5, spinner at 0: stored twice")
        << true << "" << true << "2.5" << 0 << 2 << "2" << 2 << QStringList{"redo", "scroll"};
    // The spinner already stands at the rounded value, so it does not change, nothing overwrites
    // the amount, and 2.5 stays.
    QTest::newRow("record 2.5, spinner at 2: stored once")
        << true << "" << true << "2.5" << 2 << 1 << "2.5" << 2 << QStringList{"redo"};
    // The record replaces the entry's own amount 4 even with text that is no number; the spinner
    // then has nothing to follow and stays at 9.
    QTest::newRow("record a few: stored once, spinner stays")
        << true << "4" << true << "a few" << 9 << 1 << "a few" << 9 << QStringList{"redo"};
    QTest::newRow("record 1e9: stored once, spinner stays")
        << true << "" << true << "1e9" << 9 << 1 << "1e9" << 9 << QStringList{"redo"};
    QTest::newRow("no record, amount 2.5, spinner at 0")
        << true << "2.5" << false << "" << 0 << 1 << "2" << 2 << QStringList{"scroll"};
    // A record exists but auto-complete is off, so its amount 7 must not turn up anywhere.
    QTest::newRow("off: amount 3, spinner at 3: nothing stored")
        << false << "3" << true << "7" << 3 << 0 << "3" << 3 << QStringList{};
    QTest::newRow("off: amount 3, spinner at 5")
        << false << "3" << true << "7" << 5 << 1 << "3" << 3 << QStringList{"scroll"};
    // An empty amount counts as 0 on selection and takes the spinner there. Arriving at 0 stores
    // the entry but leaves the amount box empty and plays no cue.
    QTest::newRow("off: empty amount, spinner at 5: back to 0, stored")
        << false << "" << false << "" << 5 << 1 << "" << 0 << QStringList{};
    QTest::newRow("off: a few, spinner stays")
        << false << "a few" << false << "" << 5 << 0 << "a few" << 5 << QStringList{};
    QTest::newRow("off: -3, spinner stays")
        << false << "-3" << false << "" << 5 << 0 << "-3" << 5 << QStringList{};
    QTest::newRow("off: 2,5, spinner stays")
        << false << "2,5" << false << "" << 5 << 0 << "2,5" << 5 << QStringList{};
    // One space is not an empty amount: it is no number either, so the spinner stays at 5 where
    // the empty text above sends it to 0.
    QTest::newRow("off: space, spinner stays")
        << false << " " << false << "" << 5 << 0 << " " << 5 << QStringList{};
}

void TestEntryEditor::selectionRunsHandlersAsOftenAsTheRulesSay() {
    QFETCH(bool, autoComplete);
    QFETCH(QString, entryAmount);
    QFETCH(bool, hasRecord);
    QFETCH(QString, recordAmount);
    QFETCH(int, spinnerBefore);
    QFETCH(int, stores);
    QFETCH(QString, amountAfter);
    QFETCH(int, spinnerAfter);
    QFETCH(QStringList, cues);

    Harness h;
    h.setAutoComplete(autoComplete);
    h.fillYourList({entry(entryAmount, "", "apples"), entry("", "", "bread")});
    if (hasRecord)
        h.memorized().appendLoaded(MemorizedRecord{recordAmount, "kg", "apples", "", "Fruit"});
    h.ui().amountSpinner->setCurrent(spinnerBefore); // no entry yet: the spinner only moves
    // Drops what the set-up recorded, so the cues compared below come from the selection alone.
    h.fake.clearRecords();
    // The model emits this signal once per store, even if the stored values equal the old ones;
    // the row with an empty amount and the spinner at 5 counts on that.
    QSignalSpy stored(&h.yourList(), &QAbstractItemModel::dataChanged);

    h.select(0);

    QCOMPARE(stored.count(), stores);
    QCOMPARE(h.yourList().at(0).amount, amountAfter);
    QCOMPARE(h.ui().amountBox->text(), amountAfter);
    QCOMPARE(h.ui().amountSpinner->current(), spinnerAfter);
    QCOMPARE(h.cues(), cues);
    QCOMPARE(h.yourList().count(), 2);
    QCOMPARE(h.yourList().at(1), entry("", "", "bread"));
    // The record that auto-complete used is overwritten by the store, not joined by a second one,
    // and holds the amount after rounding.
    if (autoComplete && hasRecord) {
        QCOMPARE(h.yourList().at(0), entry(amountAfter, "kg", "apples", "", "Fruit"));
        QCOMPARE(h.memorized().count(), 1);
        QCOMPARE(h.memorized().at(0), (MemorizedRecord{amountAfter, "kg", "apples", "", "Fruit"}));
    } else if (stores > 0) {
        // A store without auto-complete memorizes the entry's own values. For amount 3 with the
        // spinner at 5 this replaces the loaded record's 7, kg and Fruit by 3, no unit and the
        // default category.
        QCOMPARE(h.memorized().at(h.memorized().lookup("apples")),
                 (MemorizedRecord{amountAfter, "", "apples", "", uncategorized()}));
    } else {
        // Without a store nothing is memorized, so the count is what was loaded.
        QCOMPARE(h.memorized().count(), hasRecord ? 1 : 0);
    }
}

// With several records for one item, filling in takes the first match and memorizing writes to the
// last. Both ends need distinct contents here, or a lookup from the wrong side would go unnoticed.
void TestEntryEditor::autoCompleteReadsFirstRecordAndOverwritesLast() {
    Harness h;
    const MemorizedRecord first{"2", "lb", "apples", "green", "Fruit"};
    const MemorizedRecord other{"1", "", "pears", "", "Fruit"};
    const MemorizedRecord last{"9", "kg", "apples", "old", "Old"};
    // The order puts the two apples records at positions 1 and 4, with pears before and between
    // them.
    for (const MemorizedRecord& r : {other, first, other, other, last})
        h.memorized().appendLoaded(r);
    h.fillYourList({entry("", "", "apples")});

    h.select(0);

    QCOMPARE(h.yourList().at(0), entry("2", "lb", "apples", "green", "Fruit"));
    // Written out in full as a check on entry() itself, which builds its line with the program's
    // own function: " - " after amount and unit, two spaces before the bracketed note.
    QCOMPARE(h.yourList().at(0).displayLine, QStringLiteral("2 - lb - apples  (green)"));
    QCOMPARE(h.memorized().count(), 5);
    QCOMPARE(h.memorized().at(1), first);
    // Position 4 held 9, kg, "old" and now equals the first record; the count of 5 shows that no
    // record was added.
    QCOMPARE(h.memorized().at(4), first);
    QCOMPARE(h.cues(), QStringList({"redo", "scroll"}));
}

// Pins the order inside auto-complete: fill the boxes, let pending events run once, then store. An
// action the user queued before the selection can thus still change what gets stored.
void TestEntryEditor::queuedActionRunsBetweenFillingAndStoring() {
    Harness h;
    // The empty amount keeps the spinner at 0, so there is no second store that could blur which
    // step saved the unit.
    h.memorized().appendLoaded(MemorizedRecord{"", "kg", "apples", "", "Fruit"});
    h.fillYourList({entry("", "", "apples")});
    bool unitSeenByQueuedAction = false;
    // Queued before the selection; it can only run at the rule's pump point.
    QTimer::singleShot(0, &h.window, [&] {
        unitSeenByQueuedAction = h.ui().unitBox->text() == QLatin1String("kg");
        // Had the entry been stored before the events ran, the list would hold "kg" and this
        // change would be missing from it.
        h.ui().unitBox->setText(QStringLiteral("box"));
    });

    h.select(0);

    QVERIFY(unitSeenByQueuedAction); // the boxes were filled before events ran
    QCOMPARE(h.yourList().at(0).unit, QStringLiteral("box")); // and stored after
    QCOMPARE(h.fake.pump.pumps, 1);
}

// emptiedBox is the object name of the one box the handling clears, and the spinner row expects
// none to be cleared. Typed changes clear Combo2, the note box, just as a pick in that box does.
void TestEntryEditor::storingHandlingsWithoutItem_data() {
    QTest::addColumn<QString>("handling");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("emptiedBox");
    QTest::newRow("unit box") << "unit" << 1 << "Combo1";
    QTest::newRow("note box") << "note" << 1 << "Combo2";
    QTest::newRow("category box") << "category" << 1 << "Combo3";
    QTest::newRow("typed changes") << "typed" << 1 << "Combo2";
    QTest::newRow("spinner") << "spinner" << 0 << "";
}

// With the item field empty no storing handling may touch the list or the memory. It sends the
// user to the item field, and the box handlings and the button also beep once and clear one box.
void TestEntryEditor::storingHandlingsWithoutItem() {
    QFETCH(QString, handling);
    QFETCH(int, beeps);
    QFETCH(QString, emptiedBox);
    Harness h;
    QVERIFY(h.active);
    h.fillYourList({entry("1", "", "bread")});
    ComboBox* boxes[] = {h.ui().unitBox, h.ui().noteBox, h.ui().categoryBox};
    // Each text carries its box's name, so a text that ends up in the wrong box fails the
    // comparison.
    for (ComboBox* box : boxes)
        box->setText(QStringLiteral("typed ") + box->objectName());
    h.ui().amountBox->setText(QStringLiteral("4"));
    // Moves the focus away from the item field, so that finding it there later proves the handling
    // set it.
    h.ui().yourListBox->setFocus();

    if (handling == "unit")
        emit h.ui().unitBox->click();
    else if (handling == "note")
        emit h.ui().noteBox->click();
    else if (handling == "category")
        emit h.ui().categoryBox->click();
    else if (handling == "typed")
        h.ui().enterTypedChangesButton->click();
    else
        h.ui().amountSpinner->setCurrent(6);

    QCOMPARE(h.fake.beep.count, beeps);
    QCOMPARE(h.focus(), h.ui().itemField);
    for (ComboBox* box : boxes) {
        // The amount is checked apart from these boxes: it has to keep its 4, even when the
        // spinner goes to 6.
        const QString expected =
            box->objectName() == emptiedBox ? QString() : "typed " + box->objectName();
        QCOMPARE(box->text(), expected);
    }
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("4"));
    QVERIFY(h.cues().isEmpty());
    QCOMPARE(h.yourList().at(0), entry("1", "", "bread"));
    QCOMPARE(h.memorized().count(), 0);
}

// Entry apples (amount 2) selected with auto-complete off; then one handling.
void TestEntryEditor::storingHandlings_data() {
    // The focus column holds object names. The three picks end with the focus in TextBox2, the
    // amount box where the test puts it beforehand; the button for typed changes ends in List2.
    QTest::addColumn<QString>("handling");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<QString>("focus");
    QTest::newRow("unit kg") << "unit"
                             << "kg"
                             << "2 - kg - apples" << QStringList{"redo"} << "TextBox2";
    QTest::newRow("note green") << "note"
                                << "green"
                                << "2 - apples  (green)" << QStringList{"redo"} << "TextBox2";
    QTest::newRow("category Fruit") << "category"
                                    << "Fruit"
                                    << "2 - apples" << QStringList{"redo"} << "TextBox2";
    QTest::newRow("typed amount 7") << "typed"
                                    << "7"
                                    << "7 - apples" << QStringList{"redo"} << "List2";
}

void TestEntryEditor::storingHandlings() {
    QFETCH(QString, handling);
    QFETCH(QString, value);
    QFETCH(QString, displayLine);
    QFETCH(QStringList, cues);
    QFETCH(QString, focus);
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    h.fillYourList({entry("", "", "bread"), entry("2", "", "apples")});
    h.select(1);
    h.ui().amountBox->setFocus();
    // The selection above moved spinner and scroll bar and played their cues; the list compared
    // below must hold only those of the one handling.
    h.fake.clearRecords();

    if (handling == "unit")
        h.pick(h.ui().unitBox, value);
    else if (handling == "note")
        h.pick(h.ui().noteBox, value);
    else if (handling == "category")
        h.pick(h.ui().categoryBox, value);
    else {
        // Real key events go through the box's typing path. The old amount has to be selected
        // first, so that the typed 7 replaces the 2 instead of joining it.
        h.ui().amountBox->selectAll();
        QTest::keyClicks(h.ui().amountBox, value);
        h.ui().enterTypedChangesButton->click();
    }

    const YourListEntry& stored = h.yourList().at(1);
    QCOMPARE(stored.displayLine, displayLine);
    QCOMPARE(stored.item, QStringLiteral("apples"));
    QCOMPARE(stored.unit, handling == "unit" ? value : QString());
    QCOMPARE(stored.note, handling == "note" ? value : QString());
    QCOMPARE(stored.category, handling == "category" ? value : uncategorized());
    QCOMPARE(stored.amount, handling == "typed" ? value : QStringLiteral("2"));
    // Selecting apples already memorized it, because the spinner went from 0 to 2 and stored. The
    // handling has to update that record, so there is still one.
    QCOMPARE(h.memorized().count(), 1);
    QCOMPARE(h.memorized().at(0),
             (MemorizedRecord{stored.amount, stored.unit, "apples", stored.note, stored.category}));
    QCOMPARE(h.cues(), cues);
    QCOMPARE(h.ui().amountSpinner->current(), 2); // typing never moves the spinner
    QCOMPARE(h.focus()->objectName(), focus);
    // The neighbouring row must not be touched by a store meant for row 1.
    QCOMPARE(h.yourList().at(0), entry("", "", "bread"));
}

// The display lines are spelled out here and not built by entry(), so the format is tested against
// fixed text. An empty amount, unit or note drops out together with its separator or brackets.
void TestEntryEditor::textsAreStoredExactly_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("displayLine");
    QTest::newRow("quotes") << "\"2\""
                            << "a \"big\" box"
                            << "say \"hi\""
                            << "\"Q\""
                            << "\"2\" - a \"big\" box - pears  (say \"hi\")";
    QTest::newRow("commas") << "1,5"
                            << "kg, net"
                            << "ripe, green"
                            << "Fruit, fresh"
                            << "1,5 - kg, net - pears  (ripe, green)";
    // No text is trimmed: " 2 " followed by " - " and "  lb" gives two spaces before the dash and
    // three after it.
    QTest::newRow("spaces") << " 2 "
                            << "  lb"
                            << "note  "
                            << " Veg "
                            << " 2  -   lb - pears  (note  )";
    // A single space is not empty, so it keeps its separator: " " and " - " and the item make two
    // spaces, a dash and "pears".
    QTest::newRow("amount of one space") << " "
                                         << ""
                                         << ""
                                         << "x"
                                         << "  - pears";
    QTest::newRow("parentheses in note") << ""
                                         << ""
                                         << "(big)"
                                         << "x"
                                         << "pears  ((big))";
}

// The texts are checked at three stations: in the list entry, in the memorized record, and in the
// boxes when the entry is shown again. A change at any of them, such as trimming or quoting, fails
// the comparison.
void TestEntryEditor::textsAreStoredExactly() {
    QFETCH(QString, amount);
    QFETCH(QString, unit);
    QFETCH(QString, note);
    QFETCH(QString, category);
    QFETCH(QString, displayLine);
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("", "", "pears")});
    h.select(0);
    // Setting the four boxes stores nothing by itself; the single button press below saves them
    // together.
    h.ui().amountBox->setText(amount);
    h.ui().unitBox->setText(unit);
    h.ui().noteBox->setText(note);
    h.ui().categoryBox->setText(category);
    h.ui().enterTypedChangesButton->click();

    QCOMPARE(h.yourList().at(0),
             (YourListEntry{displayLine, amount, unit, QStringLiteral("pears"), note, category}));
    QCOMPARE(h.memorized().at(0), (MemorizedRecord{amount, unit, "pears", note, category}));
    // Selecting it again shows the same texts back.
    h.fillYourList({entry("", "", "plums")});
    // Row 0 is still selected, so another row is shown in between; otherwise the boxes could
    // simply hold the old texts without being filled again.
    h.select(1);
    h.select(0);
    QCOMPARE(h.ui().amountBox->text(), amount);
    QCOMPARE(h.ui().unitBox->text(), unit);
    QCOMPARE(h.ui().noteBox->text(), note);
    QCOMPARE(h.ui().categoryBox->text(), category);
}

// An emptied category is replaced by the default one before the store, so the box, the list entry
// and the memorized record agree afterwards.
void TestEntryEditor::typedChangesFillsEmptyCategory() {
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("1", "", "rice", "", "Dry goods")});
    h.select(0);
    h.ui().categoryBox->setText(QString());
    h.ui().enterTypedChangesButton->click();
    QCOMPARE(h.ui().categoryBox->text(), uncategorized());
    QCOMPARE(h.yourList().at(0).category, uncategorized());
    QCOMPARE(h.memorized().at(0).category, uncategorized());
}

// A store that leaves the entry as it was leaves the flag alone; one that changes it marks the
// list changed, also for the entry an Open selected and counted as saved.
void TestEntryEditor::storingMarksOnlyARealChange() {
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("1", "", "rice")});
    h.select(0);
    // The selection alone set the flag to 0. It is put back to -1 before each step below whose
    // effect is to be seen.
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    h.state().yourListDocument.setSavedFlag(-1); // as Open leaves it
    h.ui().enterTypedChangesButton->click();
    // The button stored the same values again, so the entry is equal to the old one and the flag
    // keeps its -1.
    QCOMPARE(h.yourList().at(0), entry("1", "", "rice", "", uncategorized()));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(-1));
    h.pick(h.ui().unitBox, QStringLiteral("kg"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
    h.state().yourListDocument.setSavedFlag(-1);
    h.pick(h.ui().noteBox, QStringLiteral("white"));
    h.ui().amountSpinner->setCurrent(5);
    // This last store changes nothing, as note and amount were saved by the two steps before it;
    // it must not take back the 0 they set.
    h.ui().enterTypedChangesButton->click();
    QCOMPARE(h.yourList().at(0), entry("5", "kg", "rice", "white"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), qint16(0));
}

// An item in the editor is not enough to store: a row must be selected as well. storeEntry then
// reports false, and the handlings built on it stop without touching the list or the memory.
void TestEntryEditor::storeEntryWithoutSelectionChangesNothing() {
    Harness h;
    h.fillYourList({entry("1", "", "rice")});
    h.ui().itemField->setText(QStringLiteral("rice")); // an item shown, but no entry selected
    h.fake.clearRecords();
    h.ui().categoryBox->setText(QString());
    // Counts the stores of the direct call and of the three handlings together, so one expectation
    // of 0 covers them.
    QSignalSpy stored(&h.yourList(), &QAbstractItemModel::dataChanged);

    QVERIFY(!h.window.entryEditor().storeEntry());
    h.ui().amountBox->setText(QStringLiteral("2.5"));
    h.pick(h.ui().categoryBox, QString());
    h.ui().enterTypedChangesButton->click();
    // The spinner itself may still move without a selected entry; it just has nowhere to store its
    // value.
    h.ui().amountSpinner->setCurrent(9);

    QCOMPARE(stored.count(), 0);
    QCOMPARE(h.memorized().count(), 0);
    QCOMPARE(h.ui().amountSpinner->current(), 9);
    QCOMPARE(h.ui().categoryBox->text(), QString()); // the handling ended before the category
}

// The pick stores once, and a spinner that then changes its value stores a second time. The cue
// "redo" belongs to the first store and "scroll" to the second.
void TestEntryEditor::categoryPickSetsSpinner_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("spinnerBefore");
    QTest::addColumn<int>("stores");
    QTest::addColumn<QString>("storedAmount");
    QTest::addColumn<int>("spinnerAfter");
    QTest::addColumn<QStringList>("cues");
    QTest::newRow("2.5, spinner elsewhere")
        << "2.5" << 7 << 2 << "2" << 2 << QStringList{"redo", "scroll"};
    QTest::newRow("2.5, spinner at 2") << "2.5" << 2 << 1 << "2.5" << 2 << QStringList{"redo"};
    QTest::newRow("a few") << "a few" << 7 << 1 << "a few" << 7 << QStringList{"redo"};
    // Unlike a selection, where an empty amount takes the spinner to 0, a category pick leaves the
    // spinner where it is.
    QTest::newRow("empty") << "" << 7 << 1 << "" << 7 << QStringList{"redo"};
    // 40000 lies above the largest accepted value 32767, so it is treated like words: stored as
    // typed, with the spinner unmoved.
    QTest::newRow("out of range") << "40000" << 7 << 1 << "40000" << 7 << QStringList{"redo"};
    // The spinner goes from 7 to 0 and so stores a second time, but arriving at 0 plays no cue and
    // writes no amount; the typed 0 is what remains.
    QTest::newRow("zero") << "0" << 7 << 2 << "0" << 0 << QStringList{"redo"};
}

void TestEntryEditor::categoryPickSetsSpinner() {
    QFETCH(QString, amount);
    QFETCH(int, spinnerBefore);
    QFETCH(int, stores);
    QFETCH(QString, storedAmount);
    QFETCH(int, spinnerAfter);
    QFETCH(QStringList, cues);
    Harness h;
    h.setAutoComplete(false);
    // The entry's amount equals the wanted spinner position, so the selection brings the spinner
    // there. The amount under test goes into the box only afterwards.
    h.fillYourList({entry(QString::number(spinnerBefore), "", "tea")});
    h.select(0);
    h.ui().amountBox->setText(amount);
    h.fake.clearRecords();
    QSignalSpy stored(&h.yourList(), &QAbstractItemModel::dataChanged);

    h.pick(h.ui().categoryBox, QStringLiteral("Drinks"));

    QCOMPARE(stored.count(), stores);
    QCOMPARE(h.yourList().at(0).amount, storedAmount);
    QCOMPARE(h.yourList().at(0).category, QStringLiteral("Drinks"));
    QCOMPARE(h.ui().amountSpinner->current(), spinnerAfter);
    QCOMPARE(h.cues(), cues);
}

// The slider actions travel as plain ints and are cast back where they are used. A single step
// moves the spinner by 1 and a page step by 100.
void TestEntryEditor::spinnerSteps_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::newRow("right arrow") << int(QAbstractSlider::SliderSingleStepAdd) << 1;
    QTest::newRow("trough") << int(QAbstractSlider::SliderPageStepAdd) << 100;
}

void TestEntryEditor::spinnerSteps() {
    QFETCH(int, action);
    QFETCH(int, value);
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("", "", "oats")});
    // An empty amount with the spinner at 0 makes this selection store nothing, so the memorized
    // record read below comes from the step.
    h.select(0);
    h.fake.clearRecords();

    // Goes through the slider's own action handling, as a click on an arrow or the trough does, so
    // the step sizes are tested as well.
    h.ui().amountSpinner->triggerAction(QAbstractSlider::SliderAction(action));

    QCOMPARE(h.ui().amountSpinner->current(), value);
    QCOMPARE(h.ui().amountBox->text(), QString::number(value));
    QCOMPARE(h.yourList().at(0), entry(QString::number(value), "", "oats"));
    QCOMPARE(h.memorized().at(0).amount, QString::number(value));
    QCOMPARE(h.cues(), QStringList{"scroll"});
}

// Zero is a special case: the spinner does not write it into the amount, so stepping down from 1
// leaves the 1 in place. The entry is still stored, which also saves the typed unit.
void TestEntryEditor::spinnerDownToZeroKeepsAmount() {
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList({entry("1", "", "oats")});
    h.select(0);
    h.ui().unitBox->setText(QStringLiteral("bag")); // typed, not yet stored
    h.fake.clearRecords();

    h.ui().amountSpinner->triggerAction(QAbstractSlider::SliderSingleStepSub);

    QCOMPARE(h.ui().amountSpinner->current(), 0);
    QCOMPARE(h.ui().amountBox->text(), QStringLiteral("1"));
    // "bag" had only been typed; its presence here proves that the step to 0 did store the entry.
    QCOMPARE(h.yourList().at(0), entry("1", "bag", "oats"));
    QVERIFY(h.cues().isEmpty());
}

// Right and Page Down raise a bar's value, Left and Page Up lower it, and both bars stop at their
// ends. yourListBar selects the bar: false is the amount spinner, true the scroll bar of Your
// List.
void TestEntryEditor::barsFollowTheArrowKeys_data() {
    QTest::addColumn<bool>("yourListBar");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("selected");
    // The spinner at 0 with an empty amount (entry "oats" of three selected).
    QTest::newRow("spinner Right") << false << Qt::Key_Right << 1 << "1" << 0;
    // Already at its minimum 0, the spinner does not change, so the amount stays empty and is not
    // filled with 0.
    QTest::newRow("spinner Left") << false << Qt::Key_Left << 0 << "" << 0;
    QTest::newRow("spinner Page Down") << false << Qt::Key_PageDown << 100 << "100" << 0;
    QTest::newRow("spinner Page Up") << false << Qt::Key_PageUp << 0 << "" << 0;
    // The Your List bar on entry 1 of three.
    QTest::newRow("Your List bar Right") << true << Qt::Key_Right << 2 << "" << 2;
    QTest::newRow("Your List bar Left") << true << Qt::Key_Left << 0 << "" << 0;
    // A page step from row 1 would pass the end of three entries and is held at the last row, 2;
    // Page Up is held at 0 in the same way.
    QTest::newRow("Your List bar Page Down") << true << Qt::Key_PageDown << 2 << "" << 2;
    QTest::newRow("Your List bar Page Up") << true << Qt::Key_PageUp << 0 << "" << 0;
}

void TestEntryEditor::barsFollowTheArrowKeys() {
    QFETCH(bool, yourListBar);
    QFETCH(Qt::Key, key);
    QFETCH(int, value);
    QFETCH(QString, amount);
    QFETCH(int, selected);
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    h.fillYourList({entry("", "", "oats"), entry("", "", "rice"), entry("", "", "tea")});
    // The list bar starts in the middle so that it has room in both directions, while the spinner
    // starts at 0 on the first entry.
    h.select(yourListBar ? 1 : 0);
    ScrollBar* bar = yourListBar ? h.ui().yourListScrollBar : h.ui().amountSpinner;
    bar->setFocus();
    h.fake.clearRecords();

    QTest::keyClick(bar, key);

    QCOMPARE(bar->current(), value);
    QCOMPARE(h.ui().yourListBox->listIndex(), selected);
    // Moving the list bar shows another entry, so the amount of row 0 says something just for the
    // spinner rows.
    if (!yourListBar) {
        QCOMPARE(h.ui().amountBox->text(), amount);
        QCOMPARE(h.yourList().at(0).amount, amount);
    }
}

void TestEntryEditor::returnOnAYourListEntryGoesToTheAmount() {
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    h.fillYourList({entry("2", "lb", "apples"), entry("", "", "tea")});
    ListBox* list = h.ui().yourListBox;

    // No entry yet: Return has nothing to edit.
    list->setFocus();
    // Nothing is selected, so the key must leave the focus in the list.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(h.focus(), list);

    h.select(0);
    list->setFocus();
    // Selects the second entry by keyboard, so that Return is tested on a row other than the one
    // chosen by the program.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->listIndex(), 1);
    // Puts the focus back in the list explicitly, so the move to the amount box is due to Return
    // and not to the selection before it.
    list->setFocus();
    h.fake.clearRecords();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(h.focus(), h.ui().amountBox);
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("tea"));
    // Return only leads to the amount: it adds no entry, keeps the selected row and plays no cue.
    QCOMPARE(h.yourList().count(), 2);
    QCOMPARE(h.cues(), QStringList());
}

// The field column holds the object name by which the widget is found, and the caption is the text
// of the label that has the field as its buddy.
void TestEntryEditor::altKeysLeadToTheFields_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::newRow("item") << Qt::Key_I << "Text1"
                          << "item:";
    QTest::newRow("amount") << Qt::Key_A << "TextBox2"
                            << "amt:";
    QTest::newRow("unit") << Qt::Key_U << "Combo1"
                          << "unit:";
    QTest::newRow("note") << Qt::Key_N << "Combo2"
                          << "note:";
    QTest::newRow("category") << Qt::Key_C << "Combo3"
                              << "category:";
}

void TestEntryEditor::altKeysLeadToTheFields() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    Harness h;
    QVERIFY(h.active);
    auto* target = h.window.findChild<QWidget*>(field);
    QVERIFY(target);
    // The focus starts in a list that is none of the five fields, so reaching a field can only
    // come from the key.
    h.ui().masterListBox->setFocus();

    QTest::keyClick(h.ui().masterListBox, key, Qt::AltModifier);

    QWidget* focus = h.focus();
    // A combo box may pass the focus on to its inner edit field, so a descendant of the target
    // counts as well.
    QVERIFY2(focus == target || target->isAncestorOf(focus),
             qPrintable(focus ? focus->objectName() : QStringLiteral("<none>")));
    // The shortcut is spelled the way the platform shows it, since that is the text the accessible
    // description is expected to contain.
    const QString keys = QKeySequence(Qt::ALT | key).toString(QKeySequence::NativeText);
    QVERIFY2(target->accessibleDescription().contains(keys),
             qPrintable(target->accessibleDescription()));
    // The caption reads as it did, with no access-key mark.
    bool captionFound = false;
    for (QLabel* l : h.window.findChildren<QLabel*>()) {
        if (l->buddy() == target) {
            // The label must not show the key, which is why the description has to name it.
            QCOMPARE(l->text(), caption);
            captionFound = true;
        }
    }
    QVERIFY(captionFound);
    // The key is no menu's: neither of the menu bar's titles nor of the Edit menu to come.
    const QChar letter = QKeySequence(key).toString().at(0).toLower();
    // A fixed letter, because the loop below can only compare with menus that are already in the
    // bar.
    QVERIFY(letter != u'e');
    for (QAction* menu : h.window.menuBar()->actions()) {
        const qsizetype amp = menu->text().indexOf(QLatin1Char('&'));
        // The letter after the mark is the menu's key, as F in "&File". A title without a mark
        // fails here, before position -1 + 1 could pass off its first letter as the key.
        QVERIFY(amp >= 0);
        QVERIFY2(menu->text().at(amp + 1).toLower() != letter, qPrintable(menu->text()));
    }
}

// The signals are emitted by hand, without opening a list. Four of them give two cues, so some of
// the boxes stay silent; the test fixes the number, not which ones sound.
void TestEntryEditor::dropDownScrollCues() {
    Harness h;
    emit h.ui().unitBox->scrolled();
    emit h.ui().noteBox->scrolled();
    emit h.ui().categoryBox->scrolled();
    emit h.ui().amountSpinner->scrolled();
    QCOMPARE(h.cues(), QStringList({"scroll", "scroll"}));
    QCOMPARE(h.fake.beep.count, 0);
}

// The scroll bar drives the selection: its new value becomes the selected row, and that selection
// fills the editor and the position panel.
void TestEntryEditor::scrollBarStepsTheSelection() {
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    QList<YourListEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.append(entry("", "", QStringLiteral("item%1").arg(i)));
    h.fillYourList(entries);
    h.select(1);
    h.fake.clearRecords();

    h.ui().yourListScrollBar->setCurrent(4); // dragged to 4 and released
    QCOMPARE(h.ui().yourListBox->listIndex(), 4);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("item4"));
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 5 of 12"));
    QCOMPARE(h.cues(), QStringList{"scroll"});
    QCOMPARE(h.focus(), h.ui().yourListBox);

    // A page step is 5 rows, from 4 to 9. The next one would reach 14 and is held at 11, the last
    // of the twelve rows.
    h.ui().yourListScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(h.ui().yourListBox->listIndex(), 9);
    h.ui().yourListScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(h.ui().yourListBox->listIndex(), 11); // stops at the last entry
    QCOMPARE(h.ui().yourListScrollBar->current(), 11);
    QCOMPARE(h.ui().yourListScrollBar->max(), 11);
    // The bar is already at its maximum, so its value does not change and no further cue is
    // played.
    h.ui().yourListScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(h.ui().yourListBox->listIndex(), 11);
    // The cues were not cleared in between: one each for the moves to 4, 9 and 11.
    QCOMPARE(h.cues(), QStringList({"scroll", "scroll", "scroll"}));
}

// The bar's value is used as the row itself and not as a distance from the selected row, so it
// also works when the index is still -1.
void TestEntryEditor::scrollBarWithoutSelectionSelectsItsValue() {
    Harness h;
    h.setAutoComplete(false);
    h.fillYourList(
        {entry("", "", "a"), entry("", "", "b"), entry("", "", "c"), entry("", "", "d")});
    QCOMPARE(h.ui().yourListBox->listIndex(), -1);

    h.ui().yourListScrollBar->setCurrent(3);

    QCOMPARE(h.ui().yourListBox->listIndex(), 3);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("d"));
    QCOMPARE(h.ui().yourListScrollBar->current(), 3);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 4 of 4"));
}

// With no entries there is no row to select, so a moved bar just passes the focus to Your List,
// silently.
void TestEntryEditor::scrollBarOnEmptyListOnlyFocuses() {
    Harness h;
    QVERIFY(h.active);
    h.ui().amountBox->setFocus();
    h.ui().yourListScrollBar->setCurrent(3);
    QVERIFY(h.cues().isEmpty());
    QCOMPARE(h.focus(), h.ui().yourListBox);
    QCOMPARE(h.ui().yourListBox->listIndex(), -1);
    // The maximum is again the count less one, which is -1 for an empty list.
    QCOMPARE(h.ui().yourListScrollBar->max(), -1);
}

// The opposite direction of the scroll bar tests: a click in the list selects the entry, and the
// bar follows.
void TestEntryEditor::clickingAnEntryMovesScrollBar() {
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    h.fillYourList({entry("", "", "a"), entry("", "", "b"), entry("", "", "c"), entry("", "", "d"),
                    entry("", "", "e")});
    h.select(1);
    h.fake.clearRecords();

    // A real click on row 3.
    ListBox* list = h.ui().yourListBox;
    // visualRect gives viewport coordinates, which is why the click is sent to the viewport and
    // not to the list box.
    const QRect row = list->visualRect(h.yourList().index(3));
    QVERIFY(row.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());

    QCOMPARE(list->listIndex(), 3);
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 4 of 5"));
    QCOMPARE(h.ui().yourListScrollBar->current(), 3);
    // The click changes both the selection and the bar, yet just one cue may sound: the bar
    // following the list must not set off another round.
    QCOMPARE(h.cues(), QStringList{"scroll"});
    QCOMPARE(h.focus(), list);
}

// A list this long makes slow handling noticeable, for example a search per entry or a rebuild of
// the whole list on each store. It also checks that positions near the end are right.
void TestEntryEditor::tensOfThousandsOfEntries() {
    Harness h;
    const int n = 30000;
    QList<YourListEntry> entries;
    for (int i = 0; i < n; ++i) {
        const QString item = QStringLiteral("item%1").arg(i);
        entries.append(entry(QString::number(i % 7), "", item));
        h.memorized().appendLoaded(MemorizedRecord{QString::number(i % 5), "kg", item, "", "X"});
    }
    // Adds the rows in one call; fillYourList would append 30000 of them one by one.
    h.yourList().appendMany(entries);

    h.select(n - 1);
    // For row 29999 both 29999 % 7 and 29999 % 5 are 4, so the unit kg and the category X are what
    // show that the record was filled in.
    QCOMPARE(h.yourList().at(n - 1), entry(QString::number((n - 1) % 5), "kg",
                                           QStringLiteral("item%1").arg(n - 1), "", "X"));
    QCOMPARE(h.ui().positionPanel()->text(), QStringLiteral("item 30000 of 30000"));
    QCOMPARE(h.ui().yourListScrollBar->current(), n - 1);

    // Takes the selection from the last row to the first in one move.
    h.ui().yourListScrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(h.ui().yourListBox->listIndex(), 0);
    QCOMPARE(h.ui().itemField->text(), QStringLiteral("item0"));
    QCOMPARE(h.yourList().count(), n);
    // The stores updated records that were already there; an appended duplicate would raise the
    // count above 30000.
    QCOMPARE(h.memorized().count(), n);
    QCOMPARE(h.yourList().at(1), entries.at(1));
}

// Storing an entry changes one row's text; the rows must stay where the list shows them, so a
// click still finds the entry it lands on.
void TestEntryEditor::storedEntriesStayWhereTheListShowsThem() {
    Harness h;
    QVERIFY(h.active);
    h.setAutoComplete(false);
    QList<YourListEntry> entries;
    for (int i = 0; i < 300; ++i)
        entries.append(entry("", "", QStringLiteral("item%1").arg(i)));
    h.yourList().appendMany(entries);
    ListBox* list = h.ui().yourListBox;

    // Covers a middle row, the first, the last, and a direct neighbour of a row that was stored
    // earlier.
    for (const int row : {150, 0, 299, 151}) {
        h.select(row);
        // The note makes the row's text much longer, so a layout that depends on the text would
        // shift here.
        h.ui().noteBox->setText(QStringLiteral("a rather long note for row %1").arg(row));
        h.ui().enterTypedChangesButton->click();
        // Asked for after the store, so it reflects the layout as the list has it now.
        const QRect rect = list->visualRect(h.yourList().index(row));
        // The selected row has to be in view, since a click can only land on what the viewport
        // shows.
        QVERIFY(list->viewport()->rect().contains(rect.center()));
        // Checks the way back: the point at the centre of the row's rectangle must lead to the
        // same row.
        QCOMPARE(list->indexAt(rect.center()).row(), row);
    }
    // Selects a row far from 151, so that the list has to scroll back for the next check.
    h.select(10);
    const QRect rect = list->visualRect(h.yourList().index(151));
    list->scrollTo(h.yourList().index(151));
    // The rectangle is fetched again, because scrolling shifts viewport coordinates and the one
    // taken before scrollTo no longer fits.
    QCOMPARE(list->indexAt(list->visualRect(h.yourList().index(151)).center()).row(), 151);
    QVERIFY(rect.isValid());
    // Amount and unit are empty, so the line is the item and its note. The neighbours 150 and 151
    // each keep their own text, which rules out a store into the wrong row.
    QCOMPARE(h.yourList().at(151).displayLine,
             QStringLiteral("item151  (a rather long note for row 151)"));
    QCOMPARE(h.yourList().at(150).displayLine,
             QStringLiteral("item150  (a rather long note for row 150)"));
}

// Supplies main(), which creates the application object and runs the private slots. The moc file
// follows because a class with Q_OBJECT declared in a source file needs its generated code
// included after it.
QTEST_MAIN(TestEntryEditor)
#include "tst_entry_editor.moc"
