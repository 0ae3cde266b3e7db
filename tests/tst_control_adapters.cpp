// The control adapters raise exactly the events the window handlers are written against: a list
// box's click on a change of its current row (user or program, never a program insert or
// removal), a scroll bar's changed() only when its value really changes (scrolled() while the
// thumb is dragged), a text box's changed() exactly when its text differs, a combo box's click()
// only when the user picks an item.
#include "platform/combo_box.h"
#include "platform/deferred_display.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace tallyvan;

namespace {

// Numbers start at 0 and are padded to six digits, so a row's text names its original position:
// row 2 is "item 000002" and still says so after rows before it come or go.
QStringList numberedItems(int count, const QString& prefix = QStringLiteral("item ")) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(prefix + QString::number(i).rightJustified(6, QLatin1Char('0')));
    return items;
}

// A list box on a model of `count` rows, shown so mouse and keyboard reach it.
struct ListFixture {
    // No row is current afterwards. The list is shown at a fixed size, so that rows have real
    // rectangles and a long model has to scroll.
    explicit ListFixture(int count,
                         QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection)
        : model(numberedItems(count)) {
        list.setSelectionMode(mode);
        list.setModel(&model);
        list.resize(200, 120);
        list.show();
    }
    // In viewport coordinates, which is where mouse events for an item view have to be sent. The
    // row must be scrolled into view for the point to hit it.
    QPoint rowCenter(int row) const { return list.visualRect(model.index(row)).center(); }

    // Declared before the list, so it is destroyed after the view that shows it.
    QStringListModel model;
    ListBox list;
};

// Asks the style where a part of the bar lies, in the bar's own coordinates. The option is filled
// by hand because the bar's initStyleOption() is protected; the bar needs its final size and range
// first, as the rectangles follow from them.
QRect scrollBarPart(const ScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // Styles read the direction from this flag too, so it has to agree with the orientation field.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

} // namespace

// The tests share no state: each builds its controls afresh, puts them in a starting position,
// connects its spies and then makes the one change in question. Connecting the spies later
// matters, since setting up raises events as well.
class TestControlAdapters : public QObject {
    Q_OBJECT
private slots:
    // ListBox
    void listIndexByProgramRaisesClickOnChange_data();
    void listIndexByProgramRaisesClickOnChange();
    void programRowChangesRaiseNoClick_data();
    void programRowChangesRaiseNoClick();
    void userClicksAndKeysRaiseClick();
    void rightButtonAndDoubleClick();
    void focusKeepsListWithoutCurrentRow();
    void focusMarksTheFirstRowWithoutMakingItCurrent();
    void returnOnTheCurrentRow_data();
    void returnOnTheCurrentRow();
    void scrolledOnlyWhenTheUserScrolls();
    void extendedSelectionIsSetSilently();
    void hundredThousandRows();
    // ScrollBar
    void scrollBarStartsLikeTheClassicBar();
    void setCurrentRaisesChangedWhenDifferent_data();
    void setCurrentRaisesChangedWhenDifferent();
    void movingABoundBeyondTheValue_data();
    void movingABoundBeyondTheValue();
    void maximumBelowMinimum();
    void arrowsAndTroughByMouse();
    void keysStepLikeTheArrowButtons_data();
    void keysStepLikeTheArrowButtons();
    void draggingScrollsAndReleaseChanges();
    // TextBox
    void textBoxChangedExactlyWhenTextDiffers_data();
    void textBoxChangedExactlyWhenTextDiffers();
    void typingRaisesChangedPerKey();
    // ComboBox
    void comboBoxSetTextRaisesNothing();
    void comboBoxClickWhenUserPicksAnItem();
    void comboBoxItemListChangesKeepTheText_data();
    void comboBoxItemListChangesKeepTheText();
    void comboBoxScrolledWhenItsListScrolls();
    void comboBoxReturnIsTypingNotPicking();
    void comboBoxWheelWithoutFocusChangesNothing();
    void closedComboBoxExposesItsItemsToScreenReaders();
    // Deferred display
    void deferredTextsRaiseEventsAtOnceAndShowAtFlush();
    void typingOverADeferredTextKeepsWhatWasTyped();
    void deferredComboTextSurvivesItemListChanges();
    void deferredListMovesAtOnceAndScrollsAtFlush();
    void deferredFocusAndLabelsTakeTheLastRequest();
    void nestedDeferralsShowWhenTheLastCloses();
};

// ---------------------------------------------------------------------------------- ListBox

void TestControlAdapters::listIndexByProgramRaisesClickOnChange_data() {
    QTest::addColumn<QAbstractItemView::SelectionMode>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("clicks");
    // In a single-selection list the selected row goes with the current row; in an extended one
    // the current row moves alone. The cases are therefore run in both modes.
    const auto single = QAbstractItemView::SingleSelection;
    const auto extended = QAbstractItemView::ExtendedSelection;
    QTest::newRow("single: none to first") << single << -1 << 0 << 0 << 1;
    QTest::newRow("single: same row") << single << 2 << 2 << 2 << 0;
    QTest::newRow("single: another row") << single << 2 << 4 << 4 << 1;
    // Taking the current row away is a change like any other and raises one click.
    QTest::newRow("single: to none") << single << 2 << -1 << -1 << 1;
    QTest::newRow("single: none to none") << single << -1 << -1 << -1 << 0;
    // The list has five rows, so 0 to 4 are valid and -1 means none. 5 is ignored: the row stays
    // at 1 and nothing is raised.
    QTest::newRow("single: past the end") << single << 1 << 5 << 1 << 0;
    QTest::newRow("single: below -1") << single << 1 << -2 << 1 << 0;
    QTest::newRow("extended: none to first") << extended << -1 << 0 << 0 << 1;
    QTest::newRow("extended: same row") << extended << 3 << 3 << 3 << 0;
    QTest::newRow("extended: another row") << extended << 3 << 1 << 1 << 1;
    QTest::newRow("extended: to none") << extended << 3 << -1 << -1 << 1;
}

void TestControlAdapters::listIndexByProgramRaisesClickOnChange() {
    QFETCH(QAbstractItemView::SelectionMode, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expectedIndex);
    QFETCH(int, clicks);
    ListFixture f(5, mode);
    // Done before the spy exists, so the click of this preparation is not counted.
    f.list.setListIndex(from);
    QCOMPARE(f.list.listIndex(), from);

    // Neither a row nor -1, so a handler that never ran can be told from one that saw an empty
    // list index.
    int indexSeenInClick = -2;
    connect(&f.list, &ListBox::click, this, [&] { indexSeenInClick = f.list.listIndex(); });
    QSignalSpy click(&f.list, &ListBox::click);
    f.list.setListIndex(to);

    QCOMPARE(click.count(), clicks);
    QCOMPARE(f.list.listIndex(), expectedIndex);
    // Without a click the variable still holds -2, so comparing it would fail for the wrong
    // reason.
    if (clicks)
        QCOMPARE(indexSeenInClick, expectedIndex); // the handler already sees the new row
    if (mode == QAbstractItemView::SingleSelection) {
        const QList<int> selected = expectedIndex >= 0 ? QList<int>{expectedIndex} : QList<int>{};
        QCOMPARE(f.list.selectedRows(), selected);
    } else {
        QVERIFY(f.list.selectedRows().isEmpty()); // the focus row moves, the selection stays
    }
}

void TestControlAdapters::programRowChangesRaiseNoClick_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedCurrentText");
    // One row goes in above the current row 2, so the index becomes 3 while the text stays "item
    // 000002": the list follows the item and not the number.
    QTest::newRow("insert before") << "insert 0" << 2 << 3 << "item 000002";
    QTest::newRow("insert after") << "insert 4" << 2 << 2 << "item 000002";
    QTest::newRow("remove before") << "remove 0" << 2 << 1 << "item 000002";
    QTest::newRow("remove after") << "remove 4" << 2 << 2 << "item 000002";
    // Qt's views move on to a neighbour when the current row is removed. Here the list is left
    // without a current row, so a handler never finds a row selected that nobody chose.
    QTest::newRow("remove current") << "remove 2" << 2 << -1 << "";
    QTest::newRow("remove current last") << "remove 4" << 4 << -1 << "";
    QTest::newRow("remove only row left") << "remove all" << 0 << -1 << "";
    // A reset drops the current row even though row 2 exists again in the new contents.
    QTest::newRow("reset") << "reset" << 2 << -1 << "";
    QTest::newRow("insert into list without current") << "insert 0" << -1 << -1 << "";
}

void TestControlAdapters::programRowChangesRaiseNoClick() {
    QFETCH(QString, change);
    QFETCH(int, current);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedCurrentText);
    ListFixture f(5);
    // The list is given the focus because a focused view is the likelier one to pick a new current
    // row by itself.
    f.list.setFocus();
    f.list.setListIndex(current);
    QSignalSpy click(&f.list, &ListBox::click);

    const QStringList words = change.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("insert")) {
        // insertRows() adds an empty row and setData() then names it, so the list sees two
        // separate changes, neither of which may raise a click.
        f.model.insertRows(words.at(1).toInt(), 1);
        f.model.setData(f.model.index(words.at(1).toInt()), QStringLiteral("new"));
    } else if (change == QLatin1String("remove all")) {
        f.model.removeRows(0, f.model.rowCount());
    } else if (words.at(0) == QLatin1String("remove")) {
        f.model.removeRows(words.at(1).toInt(), 1);
    } else {
        // setStringList() resets the model, unlike the row insertions and removals above.
        f.model.setStringList(numberedItems(3));
    }

    QCOMPARE(click.count(), 0);
    QCOMPARE(f.list.listIndex(), expectedIndex);
    if (expectedIndex >= 0)
        QCOMPARE(f.model.index(expectedIndex).data().toString(), expectedCurrentText);
    else
        QVERIFY(f.list.selectedRows().isEmpty());

    // The next selection by program is a change again and raises click once.
    if (f.list.count() > 0) {
        // Shows that the silent change left the list's memory of its last row correct. If row 0
        // were already current, no click would be due; after "remove all" there is no row to
        // choose and the step is skipped.
        f.list.setListIndex(0);
        QCOMPARE(click.count(), expectedIndex == 0 ? 0 : 1);
    }
}

void TestControlAdapters::userClicksAndKeysRaiseClick() {
    ListFixture f(5);
    QSignalSpy click(&f.list, &ListBox::click);

    // Sent to the viewport, since that is the widget which receives the mouse in an item view.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCenter(1));
    QCOMPARE(click.count(), 1);
    QCOMPARE(f.list.listIndex(), 1);
    QCOMPARE(f.list.selectedRows(), QList<int>{1});

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCenter(1));
    QCOMPARE(click.count(), 1); // the same row again is no change

    // Ctrl+click keeps a single-selection list's row selected.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::ControlModifier, f.rowCenter(1));
    QCOMPARE(f.list.selectedRows(), QList<int>{1});

    // Moving the current row by keyboard counts as a click too: Down goes from 1 to 2 and End from
    // 2 to 4.
    QTest::keyClick(&f.list, Qt::Key_Down);
    QCOMPARE(click.count(), 2);
    QCOMPARE(f.list.listIndex(), 2);
    QTest::keyClick(&f.list, Qt::Key_End);
    QCOMPARE(click.count(), 3);
    QCOMPARE(f.list.listIndex(), 4);
    // Row 4 is the last of five, so the key moves nothing and no click is due.
    QTest::keyClick(&f.list, Qt::Key_Down); // already at the end
    QCOMPARE(click.count(), 3);
}

void TestControlAdapters::rightButtonAndDoubleClick() {
    ListFixture f(5);
    f.list.setListIndex(0);
    QSignalSpy click(&f.list, &ListBox::click);
    QSignalSpy right(&f.list, &ListBox::rightMouseDown);
    QSignalSpy doubleClick(&f.list, &ListBox::doubleClick);

    // Shift is held so that the modifiers passed on with the signal can be told from the default
    // of none.
    QTest::mousePress(f.list.viewport(), Qt::RightButton, Qt::ShiftModifier, f.rowCenter(3));
    QTest::mouseRelease(f.list.viewport(), Qt::RightButton, Qt::ShiftModifier, f.rowCenter(3));
    QCOMPARE(right.count(), 1);
    // The position arrives as viewport coordinates, the same point that the press was sent to.
    QCOMPARE(right.at(0).at(0).toPoint(), f.rowCenter(3));
    QCOMPARE(right.at(0).at(1).value<Qt::KeyboardModifiers>(),
             Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(f.list.listIndex(), 0); // the right button does not select
    QCOMPARE(click.count(), 0);
    QCOMPARE(doubleClick.count(), 0);

    // A double-click contains an ordinary press first, which moves the row from 0 to 2. That gives
    // one click and one doubleClick; the second press finds row 2 already current and adds no
    // click.
    QTest::mouseDClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCenter(2));
    QCOMPARE(doubleClick.count(), 1);
    QCOMPARE(f.list.listIndex(), 2);
    QCOMPARE(click.count(), 1);

    // Below the last row, and in a list without rows, the double-click is raised all the same:
    // what it means there is the handler's call.
    ListFixture shortList(1);
    QSignalSpy offRow(&shortList.list, &ListBox::doubleClick);
    // The list is 120 high and has a single row at the top, so a point at height 100 lies on no
    // row.
    QTest::mouseDClick(shortList.list.viewport(), Qt::LeftButton, {}, QPoint(20, 100));
    QCOMPARE(offRow.count(), 1);
    ListFixture emptyList(0);
    QSignalSpy empty(&emptyList.list, &ListBox::doubleClick);
    QTest::mouseDClick(emptyList.list.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(empty.count(), 1);
    // The right button still raises none.
    QTest::mouseDClick(emptyList.list.viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(empty.count(), 1);
}

void TestControlAdapters::focusKeepsListWithoutCurrentRow() {
    ListFixture f(5);
    QSignalSpy click(&f.list, &ListBox::click);
    // The event is sent straight to the list, so this does not depend on the window being active.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&f.list, &focusIn);
    QCOMPARE(f.list.listIndex(), -1);
    QCOMPARE(click.count(), 0);

    // With a current row, gaining the focus changes nothing either.
    f.list.setListIndex(3);
    // Forgets the click that setListIndex(3) rightly raised, so that the count below belongs to
    // the focus event alone.
    click.clear();
    QApplication::sendEvent(&f.list, &focusIn);
    QCOMPARE(f.list.listIndex(), 3);
    QCOMPARE(click.count(), 0);
}

void TestControlAdapters::focusMarksTheFirstRowWithoutMakingItCurrent() {
    ListFixture f(5);
    f.list.activateWindow();
    // hasFocus() is true only in the active window, and the comparison of pictures needs a real
    // change of focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.list));
    QSignalSpy click(&f.list, &ListBox::click);
    const QRect first = f.list.visualRect(f.model.index(0));
    // Joining the rectangles of rows 1 and 4 covers rows 1 to 4, the area that has to look the
    // same with and without the focus.
    const QRect rest =
        f.list.visualRect(f.model.index(1)).united(f.list.visualRect(f.model.index(4)));

    f.list.clearFocus();
    QVERIFY(!f.list.hasFocus());
    const QImage unfocused = f.list.viewport()->grab().toImage();
    f.list.setFocus(Qt::TabFocusReason);
    QVERIFY(f.list.hasFocus());
    const QImage focused = f.list.viewport()->grab().toImage();

    const qreal ratio = focused.devicePixelRatio();
    // The picture is in device pixels while row rectangles are in logical ones. At a ratio of 2, a
    // row of 200 by 20 starting at height 20 is cut out as 400 by 40 starting at 40.
    const auto part = [ratio](const QImage& image, const QRect& rect) {
        return image.copy(QRect(rect.topLeft() * ratio, rect.size() * ratio));
    };
    // The mark is found by comparing pictures, as it is just painted: the first row differs with
    // the focus, the others do not, and listIndex() stays at -1.
    QVERIFY(part(focused, first) != part(unfocused, first));
    QCOMPARE(part(focused, rest), part(unfocused, rest));
    QCOMPARE(f.list.listIndex(), -1);
    QCOMPARE(click.count(), 0);

    // Once another row is current, the mark leaves the first row.
    f.list.setListIndex(2);
    QCOMPARE(part(f.list.viewport()->grab().toImage(), first), part(unfocused, first));
}

void TestControlAdapters::returnOnTheCurrentRow_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("raised");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Return on a row") << 2 << Qt::Key_Return << none << 1;
    // The keypad's Enter carries KeypadModifier, so the list cannot simply ask for no modifiers at
    // all; it has to let this one through and still refuse Ctrl.
    QTest::newRow("keypad Enter on a row")
        << 2 << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    // There is no row for the key to act on, so the signal is not raised and no row is made
    // current.
    QTest::newRow("Return without a current row") << -1 << Qt::Key_Return << none << 0;
    QTest::newRow("Ctrl+Return is not Return")
        << 2 << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Space is not Return") << 2 << Qt::Key_Space << none << 0;
}

void TestControlAdapters::returnOnTheCurrentRow() {
    QFETCH(int, current);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, raised);
    ListFixture f(5);
    f.list.setListIndex(current);
    QSignalSpy returnPressed(&f.list, &ListBox::returnPressed);
    QSignalSpy click(&f.list, &ListBox::click);
    QTest::keyClick(&f.list, key, modifiers);
    QCOMPARE(returnPressed.count(), raised);
    // Whatever the key, the current row stays, and Return does not count as a click.
    QCOMPARE(f.list.listIndex(), current);
    QCOMPARE(click.count(), 0);
}

void TestControlAdapters::scrolledOnlyWhenTheUserScrolls() {
    ListFixture f(200);
    QSignalSpy scrolled(&f.list, &ListBox::scrolled);

    // The program showing a far row, or adding rows, is no scroll of the user's.
    f.list.setListIndex(150);
    // Makes sure that the program's move really scrolled the list; otherwise a count of zero below
    // would prove nothing.
    QVERIFY(f.list.verticalScrollBar()->value() > 0);
    f.model.insertRows(0, 10);
    f.model.setStringList(numberedItems(300));
    QCOMPARE(scrolled.count(), 0);

    // triggerAction() is what the bar's arrows and trough use, so it stands for the user working
    // the bar.
    f.list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(scrolled.count(), 1);
    f.list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(scrolled.count(), 2);

    const QPoint inside = f.list.viewport()->rect().center();
    // An angle of -120 is one notch of an ordinary wheel, turned downwards.
    QWheelEvent wheel(inside, f.list.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.list.viewport(), &wheel);
    // A lower bound, because one notch may move the bar in more than one step.
    QVERIFY(scrolled.count() >= 3);
}

void TestControlAdapters::extendedSelectionIsSetSilently() {
    ListFixture f(6, QAbstractItemView::ExtendedSelection);
    QSignalSpy click(&f.list, &ListBox::click);
    // Rows are set out of order, 4 before 1, yet selectedRows() gives them sorted. Row 3 is set
    // and cleared again and row 9 does not exist, which leaves 1 and 4.
    f.list.setSelected(4, true);
    f.list.setSelected(1, true);
    f.list.setSelected(3, true);
    f.list.setSelected(3, false);
    f.list.setSelected(9, true); // no such row
    QCOMPARE(f.list.selectedRows(), (QList<int>{1, 4}));
    QVERIFY(f.list.isSelected(4));
    QVERIFY(!f.list.isSelected(3));
    QVERIFY(!f.list.isSelected(-1));
    // Selecting by program leaves the current row alone, so no click is due.
    QCOMPARE(f.list.listIndex(), -1);
    QCOMPARE(click.count(), 0);

    // A plain click selects one row and makes it current; Shift+click extends to a range.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCenter(2));
    QCOMPARE(click.count(), 1);
    // The range runs from the row of the plain click, 2, to row 4. The current row moves to 4,
    // which is the second click.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::ShiftModifier, f.rowCenter(4));
    QCOMPARE(click.count(), 2);
    QCOMPARE(f.list.listIndex(), 4);
    QCOMPARE(f.list.selectedRows(), (QList<int>{2, 3, 4}));
    // Ctrl+click on the current row toggles its selection but leaves the row current.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::ControlModifier, f.rowCenter(4));
    QCOMPARE(click.count(), 2);
    QCOMPARE(f.list.selectedRows(), (QList<int>{2, 3}));
}

void TestControlAdapters::hundredThousandRows() {
    ListFixture f(100000, QAbstractItemView::ExtendedSelection);
    // With uniform sizes the view measures one row and not all 100000, which keeps layout fast. It
    // requires rows of equal height.
    QVERIFY(f.list.uniformItemSizes());
    QCOMPARE(f.list.count(), 100000);
    QSignalSpy click(&f.list, &ListBox::click);
    f.list.setListIndex(99999);
    QCOMPARE(click.count(), 1);
    // Making a row current by program also has to bring it into view, even at the far end.
    QVERIFY(f.list.visualRect(f.model.index(99999)).intersects(f.list.viewport()->rect()));
    f.list.selectAll();
    QCOMPARE(f.list.selectedRows().size(), 100000);
    f.model.removeRows(0, 50000);
    // The first 50000 rows go, so the current row follows its item from 99999 to 49999, again
    // without a click.
    QCOMPARE(f.list.listIndex(), 49999);
    QCOMPARE(click.count(), 1);
}

// -------------------------------------------------------------------------------- ScrollBar

void TestControlAdapters::scrollBarStartsLikeTheClassicBar() {
    ScrollBar bar;
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.min(), 0);
    QCOMPARE(bar.max(), 32767);
    QCOMPARE(bar.current(), 0);
    QCOMPARE(bar.singleStep(), 1);
    // With tracking off, Qt holds value() back until the thumb is released. That is what lets a
    // drag raise scrolled() and the release raise changed().
    QVERIFY(!bar.hasTracking());
    // The large change is the step of the trough and the page keys, the small change that of the
    // arrows; both map to Qt's pageStep and singleStep.
    bar.setLargeChange(100);
    bar.setSmallChange(2);
    QCOMPARE(bar.pageStep(), 100);
    QCOMPARE(bar.singleStep(), 2);
}

void TestControlAdapters::setCurrentRaisesChangedWhenDifferent_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    QTest::newRow("different") << 0 << 5 << 5 << 1;
    QTest::newRow("same") << 5 << 5 << 5 << 0;
    QTest::newRow("back to zero") << 5 << 0 << 0 << 1;
    // 40000 is cut to the default maximum 32767. The value moves from 3, so one change is raised,
    // and it reports the cut value.
    QTest::newRow("above max is max") << 3 << 40000 << 32767 << 1;
    // -3 is cut to 0, where the bar already stands. The change is judged after cutting, so nothing
    // is raised.
    QTest::newRow("below min is min") << 0 << -3 << 0 << 0;
}

void TestControlAdapters::setCurrentRaisesChangedWhenDifferent() {
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(int, changes);
    ScrollBar bar;
    bar.setCurrent(start);
    // No case here ends at -1, so this value means that the handler never ran.
    int seen = -1;
    connect(&bar, &ScrollBar::changed, this, [&] { seen = bar.current(); });
    QSignalSpy changed(&bar, &ScrollBar::changed);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    bar.setCurrent(value);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(bar.current(), expected);
    // The handler has to read the new value already, since window handlers ask the bar for it.
    if (changes)
        QCOMPARE(seen, expected);
    QCOMPARE(scrolled.count(), 0);
}

void TestControlAdapters::movingABoundBeyondTheValue_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<int>("newBound");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    QTest::newRow("max lowered below value") << 10 << 7 << "max" << 3 << 3 << 1;
    // The bound may touch the value: 7 still lies in the range and nothing is raised.
    QTest::newRow("max lowered to value") << 10 << 7 << "max" << 7 << 7 << 0;
    QTest::newRow("max lowered above value") << 10 << 2 << "max" << 5 << 2 << 0;
    QTest::newRow("max raised") << 10 << 7 << "max" << 100 << 7 << 0;
    // A maximum of -1 under a minimum of 0 is kept, and the allowed values become -1 to 0. 0 lies
    // among them and stays; in the next case 4 does not and is moved to -1.
    QTest::newRow("max -1 of an empty list, value 0") << 10 << 0 << "max" << -1 << 0 << 0;
    QTest::newRow("max -1 of an empty list, value 4") << 10 << 4 << "max" << -1 << -1 << 1;
    QTest::newRow("max 0 after clearing") << 10 << 4 << "max" << 0 << 0 << 1;
    // The value is carried upwards with the minimum, from 2 to 5, and that is a change like a
    // lowered maximum.
    QTest::newRow("min raised above value") << 10 << 2 << "min" << 5 << 5 << 1;
    QTest::newRow("min raised to below value") << 10 << 7 << "min" << 5 << 7 << 0;
}

void TestControlAdapters::movingABoundBeyondTheValue() {
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(QString, bound);
    QFETCH(int, newBound);
    QFETCH(int, expected);
    QFETCH(int, changes);
    ScrollBar bar;
    // The maximum comes before the value, so that the value is not cut later as a side effect of
    // preparing the case.
    bar.setMax(max);
    bar.setCurrent(value);
    // Not -1, because here -1 is a value that the bar can really take.
    int seen = -100;
    connect(&bar, &ScrollBar::changed, this, [&] { seen = bar.current(); });
    QSignalSpy changed(&bar, &ScrollBar::changed);
    if (bound == QLatin1String("max"))
        bar.setMax(newBound);
    else
        bar.setMin(newBound);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(bar.current(), expected);
    if (changes)
        QCOMPARE(seen, expected);
    // The bound reads back exactly as it was given, even when it is below the other one.
    QCOMPARE(bound == QLatin1String("max") ? bar.max() : bar.min(), newBound);
}

void TestControlAdapters::maximumBelowMinimum() {
    ScrollBar bar;
    // This is what a list's bar gets when its maximum is the number of rows less one and there are
    // no rows.
    bar.setMax(-1);
    QCOMPARE(bar.min(), 0);
    QCOMPARE(bar.max(), -1);
    // 0 still lies between the two bounds, so lowering the maximum does not move it.
    QCOMPARE(bar.current(), 0);
    QSignalSpy changed(&bar, &ScrollBar::changed);

    // The right arrow moves towards the maximum, here downwards.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.current(), -1);
    QCOMPARE(changed.count(), 1);
    // Already at the maximum, so a second step goes nowhere and the count stays at 1.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.current(), -1);
    QCOMPARE(changed.count(), 1);
    bar.setCurrent(0);
    QCOMPARE(changed.count(), 2);
    // Cut to the nearer end of the reversed range, -1, which is the third change after 0 to -1 and
    // -1 to 0.
    bar.setCurrent(-5); // outside [-1, 0]
    QCOMPARE(bar.current(), -1);
    QCOMPARE(changed.count(), 3);

    // Back to an ordinary range: a value left below the minimum comes up to it.
    bar.setMax(4);
    // The bar stood at -1, outside the restored range 0 to 4, so raising the maximum alone moves
    // the value and raises the fourth change.
    QCOMPARE(bar.current(), 0);
    QCOMPARE(changed.count(), 4);
    bar.setCurrent(4);
    QCOMPARE(bar.current(), 4);
    // Qt's own maximum() agrees again once the range is an ordinary one.
    QCOMPARE(bar.maximum(), 4);
}

void TestControlAdapters::arrowsAndTroughByMouse() {
    ScrollBar bar;
    bar.setMax(500);
    bar.setLargeChange(100);
    // The size is fixed before any part is looked up, because the rectangles of arrows and trough
    // depend on it.
    bar.resize(300, 17);
    bar.show();
    QSignalSpy changed(&bar, &ScrollBar::changed);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);

    const QRect addLine = scrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    QVERIFY(addLine.isValid());
    // One press and release on the arrow is one small step, 0 to 1.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, addLine.center());
    QCOMPARE(bar.current(), 1);
    QCOMPARE(changed.count(), 1);

    // Looked up after the first click, since the trough begins where the thumb ends and the thumb
    // may have moved.
    const QRect addPage = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
    QVERIFY(addPage.isValid());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, addPage.center());
    // One large step from where the arrow left the bar: 1 + 100 = 101.
    QCOMPARE(bar.current(), 101);
    QCOMPARE(changed.count(), 2);
    // Clicking moves the value at once, so it counts as changed; scrolled() is kept for dragging.
    QCOMPARE(scrolled.count(), 0);
}

void TestControlAdapters::keysStepLikeTheArrowButtons_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right from 0") << 32767 << 0 << Qt::Key_Right << 1;
    QTest::newRow("Left from 5") << 32767 << 5 << Qt::Key_Left << 4;
    // A key at the end of the range moves nothing, so start and expected are equal and no change
    // is counted.
    QTest::newRow("Left at the minimum") << 32767 << 0 << Qt::Key_Left << 0;
    QTest::newRow("Right at the maximum") << 3 << 3 << Qt::Key_Right << 3;
    QTest::newRow("Page Down from 0") << 32767 << 0 << Qt::Key_PageDown << 100;
    QTest::newRow("Page Up from 250") << 32767 << 250 << Qt::Key_PageUp << 150;
    // A list's bar with its maximum below the minimum: Right still runs towards the maximum.
    QTest::newRow("Right, maximum below minimum") << -1 << 0 << Qt::Key_Right << -1;
    // With the maximum at -1 and the minimum at 0, Left runs towards the minimum, so the number
    // grows from -1 to 0.
    QTest::newRow("Left, maximum below minimum") << -1 << -1 << Qt::Key_Left << 0;
}

void TestControlAdapters::keysStepLikeTheArrowButtons() {
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    ScrollBar bar;
    bar.setMax(max);
    bar.setLargeChange(100);
    bar.setCurrent(start);
    // Checks that the start was not cut by the range, which would make the result below
    // misleading.
    QCOMPARE(bar.current(), start);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    QTest::keyClick(&bar, key);
    QCOMPARE(bar.current(), expected);
    QCOMPARE(changed.count(), expected == start ? 0 : 1);

    // The key moves the way the arrow button on its side does.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // A second bar in the same position is worked by mouse, so the key is compared with what
        // the arrow really does and not just with the table.
        ScrollBar clicked;
        clicked.setMax(max);
        clicked.setCurrent(start);
        clicked.resize(300, 17);
        clicked.show();
        const QRect arrow =
            scrollBarPart(clicked, key == Qt::Key_Right ? QStyle::SC_ScrollBarAddLine
                                                        : QStyle::SC_ScrollBarSubLine);
        QTest::mouseClick(&clicked, Qt::LeftButton, {}, arrow.center());
        QCOMPARE(clicked.current(), expected);
    }
}

void TestControlAdapters::draggingScrollsAndReleaseChanges() {
    ScrollBar bar;
    bar.setMax(100);
    bar.resize(300, 17);
    bar.show();
    QSignalSpy changed(&bar, &ScrollBar::changed);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);

    // The rectangle is taken at value 0, before anything moves, and its centre is where the drag
    // takes hold.
    const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    QVERIFY(thumb.isValid());
    const QPoint start = thumb.center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    // Two moves with the button held, 40 and then 80 pixels from the start, to the right along the
    // horizontal bar.
    QTest::mouseMove(&bar, start + QPoint(40, 0));
    QTest::mouseMove(&bar, start + QPoint(80, 0));
    // A lower bound, since not each move of the mouse has to give a new value.
    QVERIFY(scrolled.count() >= 1);
    // Nothing has changed officially until the button is released, although current() already
    // follows the thumb.
    QCOMPARE(changed.count(), 0);
    const int dragged = bar.current();
    QVERIFY(dragged > 0); // the value read while dragging is where the thumb is
    // Released where the last move ended, so the final value is the dragged one and exactly one
    // change is raised.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(80, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bar.current(), dragged);
    // Qt's value() lagged behind during the drag; after the release it has caught up with
    // current().
    QCOMPARE(bar.value(), dragged);
}

// ---------------------------------------------------------------------------------- TextBox

void TestControlAdapters::textBoxChangedExactlyWhenTextDiffers_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::newRow("empty to empty") << QString() << QString() << 0;
    // A null and an empty QString compare as equal, so going from one to the other is no change.
    QTest::newRow("null to empty string") << QString() << QString("") << 0;
    QTest::newRow("empty to text") << QString() << "apples" << 1;
    QTest::newRow("same text") << "apples"
                               << "apples" << 0;
    // The comparison is exact: letter case counts here, and so does a trailing space below.
    QTest::newRow("letter case differs") << "apples"
                                         << "Apples" << 1;
    QTest::newRow("text to empty") << "apples" << QString() << 1;
    QTest::newRow("trailing space counts") << "apples"
                                           << "apples " << 1;
}

void TestControlAdapters::textBoxChangedExactlyWhenTextDiffers() {
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(int, changes);
    TextBox box;
    box.setText(start);
    // A text that no case uses, so an unused handler cannot be mistaken for one that saw an empty
    // text.
    QString seen = QStringLiteral("<none>");
    connect(&box, &TextBox::changed, this, [&] { seen = box.text(); });
    QSignalSpy changed(&box, &TextBox::changed);
    // The first setText() came before the handler and the spy were connected, so this call is the
    // one being counted.
    box.setText(text);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(box.text(), text);
    if (changes)
        QCOMPARE(seen, text);
}

void TestControlAdapters::typingRaisesChangedPerKey() {
    TextBox box;
    box.show();
    QSignalSpy changed(&box, &TextBox::changed);
    QTest::keyClicks(&box, QStringLiteral("ab"));
    // One change for each character and not one for the whole word, because handlers react while
    // the user types.
    QCOMPARE(changed.count(), 2);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(box.text(), QStringLiteral("a"));
    // A read-only box ignores keys, so the text stays and no change is raised.
    box.setReadOnly(true);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(changed.count(), 3);
}

// -------------------------------------------------------------------------------- ComboBox

void TestControlAdapters::comboBoxSetTextRaisesNothing() {
    QStringListModel items({QStringLiteral("kg"), QStringLiteral("lb")});
    ComboBox box;
    box.setModel(&items);
    // These three settings go together: the user may type freely, the text does not become an
    // item, and no completer replaces what was typed with an item.
    QVERIFY(box.isEditable());
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
    QVERIFY(!box.completer());

    QSignalSpy click(&box, &ComboBox::click);
    QSignalSpy scrolled(&box, &ComboBox::scrolled);
    // An item's text, a text that is no item and an empty one: none of them counts as a pick when
    // the program sets it.
    for (const QString& text : {QStringLiteral("lb"), QStringLiteral("a few"), QString()}) {
        box.setText(text);
        QCOMPARE(box.text(), text);
    }
    QCOMPARE(click.count(), 0);
    QCOMPARE(scrolled.count(), 0);
    QCOMPARE(items.rowCount(), 2); // nothing typed or set becomes an item
}

void TestControlAdapters::closedComboBoxExposesItsItemsToScreenReaders() {
    QStringListModel items({QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("lb"),
                            QStringLiteral("oz"), QStringLiteral("pt")});
    // Declared after the items, so the window and its box are destroyed first, while the model
    // still exists.
    QWidget window;
    auto* box = new ComboBox(&window);
    box->setModel(&items);
    box->setAccessibleName(QStringLiteral("unit"));
    box->setCurrentIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The point of the test is the closed state: the list has to be readable without having been
    // opened.
    QVERIFY(!box->view()->isVisible());

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
    QVERIFY(spoken);
    // Its own name and its text as its value, not the text as its name.
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("unit"));
    QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("kg"));

    // The drop-down list, then the edit part, as Qt's own box gives them.
    QCOMPARE(spoken->childCount(), 2);
    QAccessibleInterface* list = spoken->child(0);
    QAccessibleInterface* edit = spoken->child(1);
    QVERIFY(list && edit);
    QCOMPARE(list->object(), box->view());
    QCOMPARE(edit->object(), box->lineEdit());
    // Looking up a child's index has to be the inverse of child(): list 0, edit part 1, and -1 for
    // a widget that is no child, such as the window.
    QCOMPARE(spoken->indexOfChild(list), 0);
    QCOMPARE(spoken->indexOfChild(edit), 1);
    QCOMPARE(spoken->indexOfChild(QAccessible::queryAccessibleInterface(&window)), -1);
    // An index past the last child gives null, which is how a reader that walks the children
    // learns where to stop.
    QVERIFY(!spoken->child(2));

    // Every item is there to be read, in order, and the list knows how many there are.
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), items.rowCount());
    for (int row = 0; row < items.rowCount(); ++row) {
        // The list has one column, so the items are the cells of column 0.
        QAccessibleInterface* cell = table->cellAt(row, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), items.stringList().at(row));
    }
    // Items that come later are seen too.
    items.insertRows(5, 1);
    items.setData(items.index(5), QStringLiteral("qt"));
    // Asked of the same table interface as before, so the count is read from the model as it is
    // now and was not stored when the interface was made.
    QCOMPARE(table->rowCount(), 6);
}

void TestControlAdapters::comboBoxClickWhenUserPicksAnItem() {
    QStringListModel items({QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")});
    ComboBox box;
    box.setModel(&items);
    box.show();
    // Starts from a text that is no item, so that the text after the pick can only have come from
    // the list.
    box.setText(QStringLiteral("typed"));
    QString seen;
    connect(&box, &ComboBox::click, this, [&] { seen = box.text(); });
    QSignalSpy click(&box, &ComboBox::click);

    box.showPopup();
    QAbstractItemView* view = box.view();
    // The popup may open with a delay or an animation, and a row has no usable place on screen
    // before that.
    QTRY_VERIFY(view->isVisible());
    // Kept for the second pick below, which clicks the same row.
    const QRect row = view->visualRect(items.index(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(click.count(), 1);
    // The handler already reads the picked text, so the text is set before click is raised.
    QCOMPARE(seen, QStringLiteral("lb"));
    QCOMPARE(box.text(), QStringLiteral("lb"));

    // Picking the item that is already current, after typing over it, is a pick as well.
    box.setText(QStringLiteral("typed again"));
    // Item 1 is still the current index under the typed text, so Qt sees no change of index. A
    // click tied to index changes would miss this pick.
    box.showPopup();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(click.count(), 2);
    QCOMPARE(seen, QStringLiteral("lb"));

    // Stepping to the next item with the arrow key in the edit part picks it.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(click.count(), 3);
    QCOMPARE(box.text(), QStringLiteral("oz"));
}

void TestControlAdapters::comboBoxItemListChangesKeepTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("change");
    QTest::newRow("first items into an empty box") << ""
                                                   << "fill empty";
    QTest::newRow("typed text, first items") << "a few"
                                             << "fill empty";
    QTest::newRow("insert before current") << "kg"
                                           << "insert";
    QTest::newRow("remove the current item") << "kg"
                                             << "remove current";
    QTest::newRow("remove every item") << "lb"
                                       << "remove all";
    QTest::newRow("reset") << "bunch"
                           << "reset";
    QTest::newRow("reset, empty text") << ""
                                       << "reset";
    QTest::newRow("sort") << "kg"
                          << "sort";
}

void TestControlAdapters::comboBoxItemListChangesKeepTheText() {
    QFETCH(QString, text);
    QFETCH(QString, change);
    QStringListModel items;
    ComboBox box;
    box.setModel(&items);
    // The other cases start with three items and the first one current; "fill empty" has to begin
    // with no items, as Qt treats the first insertion specially.
    if (change != QLatin1String("fill empty")) {
        items.setStringList({QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")});
        box.setCurrentIndex(0);
    }
    box.setText(text);
    QSignalSpy click(&box, &ComboBox::click);

    if (change == QLatin1String("fill empty")) {
        // Qt makes the first item inserted into an empty box current, which would put its text
        // into the edit part. Here the rows come in empty and are named afterwards, and the text
        // has to survive both steps.
        items.insertRows(0, 2);
        items.setData(items.index(0), QStringLiteral("cup"));
        items.setData(items.index(1), QStringLiteral("kg"));
    } else if (change == QLatin1String("insert")) {
        items.insertRows(0, 1);
        items.setData(items.index(0), QStringLiteral("can"));
    } else if (change == QLatin1String("remove current")) {
        items.removeRows(box.currentIndex(), 1);
    } else if (change == QLatin1String("remove all")) {
        items.removeRows(0, items.rowCount());
    } else if (change == QLatin1String("reset")) {
        // Setting the list resets the model, so no old index stays valid and the text cannot be
        // found again through one.
        items.setStringList({QStringLiteral("tbsp"), QStringLiteral("tsp")});
    } else {
        // Sorting downwards turns kg, lb, oz into oz, lb, kg, so the current item changes its row
        // while the text has to stay.
        items.sort(0, Qt::DescendingOrder);
    }
    QCOMPARE(box.text(), text);
    QCOMPARE(click.count(), 0);

    // A new model keeps the text as well.
    QStringListModel other({QStringLiteral("pinch")});
    // Exchanging the model is a way of its own to lose the text, apart from changes within a
    // model.
    box.setModel(&other);
    QCOMPARE(box.text(), text);
    QCOMPARE(click.count(), 0);
}

void TestControlAdapters::comboBoxScrolledWhenItsListScrolls() {
    QStringListModel items(numberedItems(100, QStringLiteral("unit ")));
    ComboBox box;
    box.setModel(&items);
    // Five visible rows out of 100 make sure that the opened list can scroll.
    box.setMaxVisibleItems(5);
    box.setCurrentIndex(80); // the list opens scrolled to it
    box.show();
    QSignalSpy scrolled(&box, &ComboBox::scrolled);

    box.showPopup();
    QAbstractItemView* view = box.view();
    QTRY_VERIFY(view->isVisible());
    // Opening places the list at item 80, which moves its bar. That is the program's doing and is
    // not reported.
    QCOMPARE(scrolled.count(), 0);
    QVERIFY(view->verticalScrollBar()->value() > 0);

    view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(scrolled.count(), 1);
    // While the list is open, a move of its bar is reported however it comes about, through an
    // action or a direct value.
    view->verticalScrollBar()->setValue(0);
    QCOMPARE(scrolled.count(), 2);

    box.hidePopup();
    // With the list closed there is nothing for the user to scroll, so a move of the same bar is
    // not passed on.
    view->verticalScrollBar()->setValue(10);
    QCOMPARE(scrolled.count(), 2);
}

void TestControlAdapters::comboBoxReturnIsTypingNotPicking() {
    QStringListModel items({QStringLiteral("kg"), QStringLiteral("lb")});
    ComboBox box;
    box.setModel(&items);
    box.setCurrentIndex(1);
    box.show();
    box.setText(QString());
    QSignalSpy click(&box, &ComboBox::click);
    box.lineEdit()->setFocus();
    // "KG" differs from the item "kg" in letter case alone. Qt's own box may look for a matching
    // item on Return; here neither the item's spelling nor its index may replace what was typed.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("KG"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    QCOMPARE(box.text(), QStringLiteral("KG"));
    QCOMPARE(click.count(), 0);
    // Return must not add the typed text to the items either.
    QCOMPARE(items.rowCount(), 2);
}

void TestControlAdapters::comboBoxWheelWithoutFocusChangesNothing() {
    QWidget window;
    // Holds the focus during the first part, so the box is tested as one that the user merely
    // points at.
    auto* other = new QLineEdit(&window);
    auto* box = new ComboBox(&window);
    // Placed below the line edit, so the two widgets do not lie on top of each other.
    box->move(0, 40);
    QStringListModel items({QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")});
    box->setModel(&items);
    box->setCurrentIndex(1);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QSignalSpy click(box, &ComboBox::click);

    // Turned over the edit part, the part a pointer over a closed box is on, and over the box.
    const auto turnWheel = [](QWidget* target) {
        const QPoint inside = target->rect().center();
        // One notch downwards, which in a focused box steps to the next item.
        QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the mouse: only then does the application pass it on to the parents and
        // apply the widgets' focus policies.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // notify() is called directly because sendEvent() would clear the spontaneous mark that
        // was just set.
        QApplication::instance()->notify(target, &wheel);
    };
    for (QWidget* target : {static_cast<QWidget*>(box->lineEdit()), static_cast<QWidget*>(box)}) {
        // Turned twice, since a first turn that took the focus would leave the item alone and show
        // its harm only at the second.
        for (int turn = 0; turn < 2; ++turn)
            turnWheel(target);
        QCOMPARE(click.count(), 0);
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->text(), QStringLiteral("lb"));
        QVERIFY(other->hasFocus()); // the wheel does not take the focus either
    }

    // The box the user is working in steps its item, which is a pick.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // The same turn that did nothing before now steps from lb to oz, so the focus alone makes the
    // difference.
    turnWheel(box->lineEdit());
    QCOMPARE(click.count(), 1);
    QCOMPARE(box->text(), QStringLiteral("oz"));

    // A pick from the opened list by keyboard is a pick, whatever held the focus.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    // The list opens on the current item oz, so Up goes to lb and Return picks it. This gives one
    // click more and not two: moving within the open list is no pick.
    QTest::keyClick(box->view(), Qt::Key_Up);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(click.count(), 2);
    QCOMPARE(box->text(), QStringLiteral("lb"));
}

// --------------------------------------------------------------------------- Deferred display

void TestControlAdapters::deferredTextsRaiseEventsAtOnceAndShowAtFlush() {
    TextBox text;
    ComboBox combo;
    text.setText(QStringLiteral("old"));
    combo.setText(QStringLiteral("old unit"));
    QSignalSpy changed(&text, &TextBox::changed);
    // Reads through the base class, whose text() is not virtual, and so gives what is painted.
    // text.text() gives the text last set, whether or not it is shown yet.
    QLineEdit& shownText = text;

    {
        // From here to the closing brace new texts are held back. The object has to have a name,
        // as an unnamed one would end on this very line.
        const DisplayDeferral deferral;
        text.setText(QStringLiteral("new"));
        QCOMPARE(changed.count(), 1); // raised at once, as without the deferral
        QCOMPARE(text.text(), QStringLiteral("new"));
        QCOMPARE(shownText.text(), QStringLiteral("old"));
        text.setText(QStringLiteral("new")); // the same text again is still no change
        QCOMPARE(changed.count(), 1);
        // Changes are judged against the held text "new" and not against the shown "old". The
        // count goes new 1, old 2, newer 3.
        text.setText(QStringLiteral("old")); // back to what is shown is a change all the same
        text.setText(QStringLiteral("newer"));
        QCOMPARE(changed.count(), 3);

        combo.setText(QStringLiteral("kg"));
        QCOMPARE(combo.text(), QStringLiteral("kg"));
        // currentText() is Qt's own reading and still gives what is shown, while text() already
        // gives the new one.
        QCOMPARE(combo.currentText(), QStringLiteral("old unit"));

        // Shows what has been held so far without ending the deferral, so the texts set after it
        // are held again.
        DisplayDeferral::flush(); // a pump point
        QCOMPARE(shownText.text(), QStringLiteral("newer"));
        QCOMPARE(combo.currentText(), QStringLiteral("kg"));
        text.setText({});
        combo.setText({});
        // The emptied text counts as the fourth change at once, but the box still shows what the
        // flush put there.
        QCOMPARE(shownText.text(), QStringLiteral("newer"));
        QCOMPARE(changed.count(), 4);
    }
    // The handlers heard of each text when it was set, so hearing of it again now would run them
    // twice.
    QCOMPARE(changed.count(), 4); // showing raises nothing
    QCOMPARE(shownText.text(), QString());
    QCOMPARE(text.text(), QString());
    QCOMPARE(combo.currentText(), QString());
    // Without a deferral the boxes show their texts at once again.
    text.setText(QStringLiteral("x"));
    QCOMPARE(shownText.text(), QStringLiteral("x"));
}

void TestControlAdapters::typingOverADeferredTextKeepsWhatWasTyped() {
    TextBox text;
    ComboBox combo;
    text.setText(QStringLiteral("ab"));
    combo.setText(QStringLiteral("kg"));
    // Connected after the first text, so the count of 2 below is one for "pending" and one for the
    // typing.
    QSignalSpy changed(&text, &TextBox::changed);
    {
        const DisplayDeferral deferral;
        text.setText(QStringLiteral("pending"));
        combo.setText(QStringLiteral("pending"));
        // The user sees "ab" and "kg" and types on them.
        text.QLineEdit::setText(QStringLiteral("abc"));
        // Writing through the edit part stands for typing, as it passes by the adapter's own
        // setText().
        combo.lineEdit()->setText(QStringLiteral("kgs"));
        // Typing replaces the held text, so from here on text() gives what the user sees.
        QCOMPARE(text.text(), QStringLiteral("abc"));
        QCOMPARE(combo.text(), QStringLiteral("kgs"));
        QCOMPARE(changed.count(), 2);
    }
    // Closing the deferral must not bring "pending" back over the user's typing.
    QCOMPARE(static_cast<QLineEdit&>(text).text(), QStringLiteral("abc"));
    QCOMPARE(combo.currentText(), QStringLiteral("kgs"));
    QCOMPARE(changed.count(), 2);
}

void TestControlAdapters::deferredComboTextSurvivesItemListChanges() {
    ComboBox combo;
    combo.setText(QStringLiteral("shown"));
    // Declared after the combo box, so it closes first, while the box it may have to show still
    // exists.
    const DisplayDeferral deferral;
    combo.setText(QStringLiteral("held"));
    // Filling, clearing and filling again each give Qt a reason to put an item's text or nothing
    // into the edit part. None of it may replace the held text.
    combo.addItems({QStringLiteral("kg"), QStringLiteral("lb")});
    combo.clear();
    combo.addItem(QStringLiteral("oz"));
    QCOMPARE(combo.text(), QStringLiteral("held"));
    DisplayDeferral::flush();
    QCOMPARE(combo.currentText(), QStringLiteral("held"));
    // "held" is no item, so showing it must not leave the box pointing at "oz".
    QCOMPARE(combo.currentIndex(), -1);
}

void TestControlAdapters::deferredListMovesAtOnceAndScrollsAtFlush() {
    ListFixture f(1000);
    // A list that is not yet on screen may still have its layout ahead of it, and the bar's
    // positions would then prove little.
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy clicks(&f.list, &ListBox::click);
    QScrollBar* bar = f.list.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    {
        const DisplayDeferral deferral;
        // Row, selection and click happen at once for both rows; just the scrolling is held, so
        // the list does not have to travel to 900 and then to 901.
        f.list.setListIndex(900);
        f.list.setListIndex(901);
        f.list.setListIndex(901); // unchanged: no click
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(f.list.listIndex(), 901);
        QVERIFY(f.list.isSelected(901));
        QVERIFY(!f.list.isSelected(900));
        QCOMPARE(bar->value(), 0);
        // Changed data can make a view lay itself out again, which must not let the held scrolling
        // through early.
        f.model.setData(f.model.index(500), QStringLiteral("changed"));
        QCOMPARE(bar->value(), 0);
    }
    // The last row asked for, 901, is in view after closing, and showing it adds no click to the
    // two already raised.
    QVERIFY(bar->value() > 0);
    QVERIFY(f.list.viewport()->rect().intersects(f.list.visualRect(f.model.index(901))));
    QCOMPARE(clicks.count(), 2);

    // A row to show that is gone by the flush is skipped.
    {
        const DisplayDeferral deferral;
        f.list.setListIndex(10);
        // Removes rows 5 to 999, among them row 10, which is waiting to be shown. Five rows
        // remain, and the closing brace has to manage without the one it was asked for.
        f.model.removeRows(5, 995);
    }
    QCOMPARE(f.list.count(), 5);
    QCOMPARE(f.list.listIndex(), -1);
}

void TestControlAdapters::deferredFocusAndLabelsTakeTheLastRequest() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* third = new QLineEdit(&window);
    auto* label = new QLabel(QStringLiteral("item 0  of 0"), &window);
    window.show();
    window.activateWindow();
    // Without an active window focusWidget() would be null and the comparisons of focus could not
    // work.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QCOMPARE(QApplication::focusWidget(), first);
    {
        const DisplayDeferral deferral;
        DisplayDeferral::setFocus(second);
        DisplayDeferral::setText(label, QStringLiteral("item 1 of 2"));
        // Replaces the request for second, which therefore never gets the focus. The label works
        // the same way and goes straight from its first text to "item 2 of 2".
        DisplayDeferral::setFocus(third);
        DisplayDeferral::setText(label, QStringLiteral("item 2 of 2"));
        // Neither request has touched the widgets so far, so a reader of label->text() still gets
        // the old text here.
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(label->text(), QStringLiteral("item 0  of 0"));
    }
    QCOMPARE(QApplication::focusWidget(), third);
    QCOMPARE(label->text(), QStringLiteral("item 2 of 2"));
    DisplayDeferral::setFocus(second); // no deferral open: at once
    QCOMPARE(QApplication::focusWidget(), second);
    DisplayDeferral::setText(label, QStringLiteral("x"));
    QCOMPARE(label->text(), QStringLiteral("x"));
}

void TestControlAdapters::nestedDeferralsShowWhenTheLastCloses() {
    TextBox text;
    // Held by pointer so that it can be closed at a chosen point, with checks both before and
    // after.
    auto outer = std::make_unique<DisplayDeferral>();
    {
        const DisplayDeferral inner;
        text.setText(QStringLiteral("a"));
    }
    // The inner deferral has closed but the outer one is still open, so the text set inside stays
    // hidden: it is the last to close that shows.
    QVERIFY(DisplayDeferral::active());
    QCOMPARE(static_cast<QLineEdit&>(text).text(), QString());
    outer.reset();
    QVERIFY(!DisplayDeferral::active());
    // Closing the outer one shows a text that was set under the inner one, so held texts belong to
    // all open deferrals together.
    QCOMPARE(static_cast<QLineEdit&>(text).text(), QStringLiteral("a"));

    // A box destroyed while its text is held leaves nothing behind to show.
    {
        const DisplayDeferral deferral;
        // Destroyed before the deferral, as locals go in reverse order. The closing deferral then
        // has a held text whose box is gone, and has to leave it alone.
        auto doomed = std::make_unique<TextBox>();
        doomed->setText(QStringLiteral("b"));
    }
}

QTEST_MAIN(TestControlAdapters)
#include "tst_control_adapters.moc"
