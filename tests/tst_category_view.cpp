// The category view: Your List grouped under sorted categories in List8, switched by SSCommand23.
#include "fakes/main_window_harness.h"
#include "main_window/category_view.h"
#include "main_window/menus.h"
#include "platform/list_box.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace tallyvan;

namespace {

// Fills just the item and the category. With amount and the other parts empty, the display line is
// the bare item, which is why the expected rows below read as seven spaces and "tea".
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// Used both to announce the answer to the fake message service and to compare the request it
// recorded, so the text has to match the program's wording to the letter.
const QString noItems = QStringLiteral("There are no items in Your List.");
// The tooltip before the first switch. It quotes "Your List" while viewTip does not, so comparing
// against this one also proves that the view has never been hidden again since the window was
// built.
const QString startTip = QStringLiteral("View \"Your List\" by categories.");
const QString viewTip = QStringLiteral("View Your List by categories.");
const QString hideTip = QStringLiteral("Hide Your List by categories.");

} // namespace

// Each test builds a MainWindowHarness of its own, so lists, view state and announced answers
// never pass from one test to the next. The tests press viewCategoriesButton and then read the
// rows from state().categoryView and the effects from the controls.
class TestCategoryView : public QObject {
    Q_OBJECT
private slots:
    void rowsGroupUnderSortedCategories_data();
    void rowsGroupUnderSortedCategories();
    void showAndHideSwitchCaptionTooltipAndButtons();
    void emptyYourListLeavesTheViewAsItWas();
    void emptiedUnderTheViewTheCommandStillHidesIt();
    void keyboardReachesOnlyWhatIsSeen();
    void rowsAreAPictureOfTheMomentOfTheClick();
    void statusPanelsAreEmptiedOnEachSwitch();
    void theViewCoversBothLists();
};

// A group is a row holding one space, a row with the category name, and then its items indented by
// seven spaces. The row count is therefore twice the number of categories plus the number of
// entries.
void TestCategoryView::rowsGroupUnderSortedCategories_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("categories");

    const QString s7 = QStringLiteral("       ");
    // Entries a and d are both Drinks but stand apart in the list; they come together under one
    // heading and keep their list order. Three categories and four entries give 3 * 2 + 4 = 10
    // rows.
    QTest::newRow("example: far apart, sorted, Uncategorized among the others")
        << QList<YourListEntry>{entry("a", "Drinks"), entry("b", "Uncategorized"),
                                entry("c", "Bread"), entry("d", "Drinks")}
        << QStringList{" ",      "Bread", s7 + "c",        " ",     "Drinks", s7 + "a",
                       s7 + "d", " ",     "Uncategorized", s7 + "b"}
        << QStringList{"Bread", "Drinks", "Uncategorized"};
    QTest::newRow("every entry Uncategorized: one group")
        << QList<YourListEntry>{entry("x", "Uncategorized"), entry("y", "Uncategorized")}
        << QStringList{" ", "Uncategorized", s7 + "x", s7 + "y"} << QStringList{"Uncategorized"};
    // pear and fig share "fruit" although an entry of "Fruit" lies between them. Ordering by plain
    // character codes would give Drinks, Fruit, fruit and fail here, because capitals come before
    // small letters in that order.
    QTest::newRow("letter case makes two groups, next to each other")
        << QList<YourListEntry>{entry("pear", "fruit"), entry("tea", "Drinks"),
                                entry("apple", "Fruit"), entry("fig", "fruit")}
        << QStringList{" ",         "Drinks",   s7 + "tea", " ",     "fruit",
                       s7 + "pear", s7 + "fig", " ",        "Fruit", s7 + "apple"}
        << QStringList{"Drinks", "fruit", "Fruit"};
    // The heading row is written even when the name is empty, so row 1 is an empty string and the
    // group still takes three rows. The empty name sorts ahead of Drinks.
    QTest::newRow("empty category is a group of its own")
        << QList<YourListEntry>{entry("salt", ""), entry("tea", "Drinks")}
        << QStringList{" ", "", s7 + "salt", " ", "Drinks", s7 + "tea"}
        << QStringList{"", "Drinks"};
}

void TestCategoryView::rowsGroupUnderSortedCategories() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, categories);

    MainWindowHarness h;
    // The list has to be filled before the click, since the click is what builds the rows.
    h.yourList().appendMany(entries);
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);

    QCOMPARE(h.state().categoryView.stringList(), rows);
    // The box is checked apart from the string list, so rows that were built but never reached the
    // control would be noticed.
    QCOMPARE(h.ui().categoryViewBox->count(), rows.size());
    QCOMPARE(h.state().scratchCategories.items(), categories);
    // Row 0 is the one-space separator, so row 1 is the first category heading, read here through
    // the model the box really uses.
    QCOMPARE(h.ui().categoryViewBox->model()->index(1, 0).data().toString(), rows.at(1));
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestCategoryView::showAndHideSwitchCaptionTooltipAndButtons() {
    MainWindowHarness h;
    const MainWindowControls& ui = h.ui();
    // Connected before the first click so that both switches are recorded, in order: true for
    // showing, then false for hiding.
    QSignalSpy shownChanged(&h.window.categoryView(), &CategoryView::shownChanged);
    h.yourList().append(entry("tea", "Drinks"));
    // The file buttons of both lists. They are disabled while the view is shown, whereas the
    // toggle and Print have to stay usable, or the view could not be hidden or printed.
    const QList<QPushButton*> listButtons = {ui.newMasterListButton, ui.openMasterListButton,
                                             ui.saveMasterListButton, ui.openYourListButton,
                                             ui.saveYourListButton};

    QCOMPARE(ui.viewCategoriesButton->text(), QStringLiteral("View categories"));
    QCOMPARE(ui.viewCategoriesButton->toolTip(), startTip);
    QVERIFY(ui.categoryViewBox->isHidden());

    QTest::mouseClick(ui.viewCategoriesButton, Qt::LeftButton);
    QVERIFY(ui.categoryViewBox->isVisible());
    QVERIFY(h.window.categoryView().isShown());
    QCOMPARE(ui.categoryViewBox->accessibleName(), QStringLiteral("Your List by categories"));
    QCOMPARE(ui.viewCategoriesButton->text(), QStringLiteral("Hide categories"));
    QCOMPARE(ui.viewCategoriesButton->toolTip(), hideTip);
    for (QPushButton* button : listButtons)
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(ui.viewCategoriesButton->isEnabled());
    QVERIFY(ui.printButton->isEnabled());
    // The count is checked first because a failed QCOMPARE leaves the test, which keeps at(0) from
    // reading an empty spy.
    QCOMPARE(shownChanged.size(), 1);
    QCOMPARE(shownChanged.at(0).at(0).toBool(), true);

    QTest::mouseClick(ui.viewCategoriesButton, Qt::LeftButton);
    QVERIFY(ui.categoryViewBox->isHidden());
    QCOMPARE(ui.viewCategoriesButton->text(), QStringLiteral("View categories"));
    // Hidden again, the tooltip no longer quotes "Your List".
    QCOMPARE(ui.viewCategoriesButton->toolTip(), viewTip);
    for (QPushButton* button : listButtons)
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QCOMPARE(shownChanged.size(), 2);
    QCOMPARE(shownChanged.at(1).at(0).toBool(), false);
    // The rows are rebuilt on the hiding click too.
    QCOMPARE(h.state().categoryView.stringList(), QStringList({" ", "Drinks", "       tea"}));
}

void TestCategoryView::emptyYourListLeavesTheViewAsItWas() {
    MainWindowHarness h;
    QSignalSpy shownChanged(&h.window.categoryView(), &CategoryView::shownChanged);
    // The answer is announced before the click because the message is asked and answered inside
    // the click.
    h.fake.messages.expect(MessageAnswer::Ok, noItems);
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QCOMPARE(h.fake.messages.requests.size(), 1);
    QCOMPARE(h.fake.messages.requests.at(0), MessageRequest{noItems});
    QVERIFY(h.ui().categoryViewBox->isHidden());
    // Still the starting tooltip: viewTip here would mean that the refused click had run through
    // the hiding steps.
    QCOMPARE(h.ui().viewCategoriesButton->toolTip(), startTip);
    QVERIFY(h.ui().openYourListButton->isEnabled());
    // Nothing was switched, so listeners must not be told of a change.
    QCOMPARE(shownChanged.size(), 0);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

// Your List emptied while the view is shown (its buttons stay enabled under the view): the
// command still says so, but hides the view and gives every command back.
void TestCategoryView::emptiedUnderTheViewTheCommandStillHidesIt() {
    MainWindowHarness h;
    QVERIFY(h.active);
    const MainWindowControls& ui = h.ui();
    MainMenus& menus = h.window.menus();
    h.yourList().append(entry("tea", "Drinks"));
    QTest::mouseClick(ui.viewCategoriesButton, Qt::LeftButton);
    // The menu's own title action is disabled, so the whole File menu is out of reach while the
    // view is shown.
    QVERIFY(!menus.fileMenu()->menuAction()->isEnabled());
    // click() does nothing on a disabled button, so the empty list on the next line also proves
    // that this button stayed enabled under the view.
    ui.clearYourListButton->click();
    QCOMPARE(h.yourList().count(), 0);

    // The same message as for a list that was empty from the start, but this time the click goes
    // on to hide the view.
    h.fake.messages.expect(MessageAnswer::Ok, noItems);
    QTest::mouseClick(ui.viewCategoriesButton, Qt::LeftButton);
    QCOMPARE(h.fake.messages.requests, QList<MessageRequest>{MessageRequest{noItems}});
    QVERIFY(ui.categoryViewBox->isHidden());
    QCOMPARE(ui.viewCategoriesButton->text(), QStringLiteral("View categories"));
    QCOMPARE(ui.viewCategoriesButton->toolTip(), viewTip);
    // The hiding click rebuilds the rows from the list as it is now, and an empty list gives no
    // rows at all, not even a separator.
    QCOMPARE(h.state().categoryView.stringList(), QStringList());
    for (QPushButton* button :
         {ui.newMasterListButton, ui.openMasterListButton, ui.saveMasterListButton,
          ui.openYourListButton, ui.saveYourListButton})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(menus.fileMenu()->menuAction()->isEnabled());
    QVERIFY(menus.helpMenu()->menuAction()->isEnabled());
    // Walks the actions inside both menus as well, since an enabled title could still open onto
    // disabled entries; the object name tells which one failed.
    for (QMenu* menu : {menus.fileMenu(), menus.helpMenu()})
        for (QAction* action : menu->findChildren<QAction*>())
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    // The controls under the view take the keyboard again.
    QCOMPARE(ui.masterListBox->focusPolicy(), Qt::StrongFocus);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

// While the view is shown, Tab and Shift+Tab meet only the controls that can be seen, a control
// under the view that had the focus hands it to the view, and hiding the view gives every control
// its own focus policy back.
void TestCategoryView::keyboardReachesOnlyWhatIsSeen() {
    MainWindowHarness h;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks below would mean nothing without this.
    QVERIFY(h.active);
    const MainWindowControls& ui = h.ui();
    h.yourList().append(entry("tea", "Drinks"));
    QWidget* client = h.window.centralWidget();
    // Taken before the view is shown, because showing it changes focus policies. The comparison
    // after hiding needs the original value of each widget.
    QHash<QWidget*, Qt::FocusPolicy> policies;
    for (QWidget* w : client->findChildren<QWidget*>())
        policies.insert(w, w->focusPolicy());

    // Starts in a control that the view is about to cover, the case in which the focus has to be
    // moved.
    ui.yourListBox->setFocus();
    ui.viewCategoriesButton->click(); // a click by program leaves the focus where it was
    QVERIFY(ui.categoryViewBox->isVisible());
    QCOMPARE(QApplication::focusWidget(), ui.categoryViewBox);

    const QList<QWidget*> seen = {ui.printButton, ui.viewCategoriesButton, ui.categoryViewBox};
    for (Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        QSet<QWidget*> met;
        // Sixty presses for three controls go round about twenty times in either direction, so a
        // covered control anywhere in the tab chain would be met.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
            QWidget* focus = QApplication::focusWidget();
            // Also fails when the focus is lost altogether, before the next key press would be
            // sent to a null widget.
            QVERIFY2(seen.contains(focus), qPrintable(focus ? focus->objectName() : "<none>"));
            met.insert(focus);
        }
        // Meeting nothing forbidden is not enough: this proves that all three visible controls
        // were reached and that Tab did not get stuck in one of them.
        QCOMPARE(met.size(), seen.size());
    }

    // Space on the focused toggle hides the view again.
    ui.viewCategoriesButton->setFocus();
    QTest::keyClick(ui.viewCategoriesButton, Qt::Key_Space);
    QVERIFY(ui.categoryViewBox->isHidden());
    for (auto it = policies.cbegin(); it != policies.cend(); ++it)
        QVERIFY2(it.key()->focusPolicy() == it.value(), qPrintable(it.key()->objectName()));
    ui.viewCategoriesButton->setFocus();
    // The bound of six presses ends the loop if Tab never arrives at the box, so that the
    // comparison below reports it.
    for (int i = 0; i < 6 && QApplication::focusWidget() != ui.autoCompleteBox; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.autoCompleteBox);
}

void TestCategoryView::rowsAreAPictureOfTheMomentOfTheClick() {
    MainWindowHarness h;
    h.yourList().append(entry("tea", "Drinks"));
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    h.yourList().append(entry("bread", "Bakery"));
    // The entry added after the click is missing from the rows: they do not follow the list while
    // the view is shown.
    QCOMPARE(h.state().categoryView.stringList(), QStringList({" ", "Drinks", "       tea"}));
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton); // hide: rebuilt from now
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton); // show again
    // bread was added last, but Bakery sorts before Drinks, so its group comes first.
    QCOMPARE(h.state().categoryView.stringList(),
             QStringList({" ", "Bakery", "       bread", " ", "Drinks", "       tea"}));
}

void TestCategoryView::statusPanelsAreEmptiedOnEachSwitch() {
    MainWindowHarness h;
    h.yourList().append(entry("tea", "Drinks"));
    h.ui().yourListBox->setListIndex(0); // fills the list-name and position panels
    QVERIFY(!h.ui().listNamePanel()->text().isEmpty());
    QVERIFY(!h.ui().positionPanel()->text().isEmpty());
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QCOMPARE(h.ui().listNamePanel()->text(), QString());
    QCOMPARE(h.ui().positionPanel()->text(), QString());

    // The row is first taken away because setting the row that is already current raises no click,
    // and without a click the panels would not be filled again.
    h.ui().yourListBox->setListIndex(-1);
    h.ui().yourListBox->setListIndex(0);
    QVERIFY(!h.ui().positionPanel()->text().isEmpty());
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QCOMPARE(h.ui().listNamePanel()->text(), QString());
    QCOMPARE(h.ui().positionPanel()->text(), QString());
}

void TestCategoryView::theViewCoversBothLists() {
    MainWindowHarness h;
    h.yourList().append(entry("tea", "Drinks"));
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QWidget* client = h.window.centralWidget();
    const QList<QWidget*> coveredControls = {h.ui().masterListBox, h.ui().yourListBox,
                                             h.ui().deleteYourEntryButton};
    for (QWidget* covered : coveredControls) {
        // childAt() works in the coordinates of the widget it is called on, so the centre of each
        // covered control is mapped to the central widget first.
        const QPoint centre = covered->mapTo(client, covered->rect().center());
        QWidget* hit = client->childAt(centre);
        // childAt() gives the deepest visible child, which for a list box can be the viewport
        // inside it, so a descendant of the view counts as the view too.
        QVERIFY2(hit == h.ui().categoryViewBox || h.ui().categoryViewBox->isAncestorOf(hit),
                 qPrintable(covered->objectName()));
    }
    // The toolbar stays reachable above the view.
    QWidget* onToggle = client->childAt(
        h.ui().viewCategoriesButton->mapTo(client, h.ui().viewCategoriesButton->rect().center()));
    QCOMPARE(onToggle, h.ui().viewCategoriesButton);
}

QTEST_MAIN(TestCategoryView)
#include "tst_category_view.moc"
