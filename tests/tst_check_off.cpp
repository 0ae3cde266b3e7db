// Checking Your List off in the shop: the check-off window, the checks that last through edits,
// reloads and restarts, and removing what was bought.
#include "core/check_file.h"
#include "core/list_files.h"
#include "fakes/fake_services.h"
#include "fakes/main_window_harness.h"
#include "main_window/check_file_keeper.h"
#include "main_window/check_off_commands.h"
#include "main_window/menus.h"
#include "main_window/tool_window_commands.h"
#include "main_window/undo_history.h"
#include "main_window/your_list_commands.h"
#include "windows/check_off_model.h"
#include "windows/check_off_window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace tallyvan;

namespace {

// The amount goes into the display line as well as into its own field, so an entry with amount "3"
// and item "apples" shows as "3 - apples".
YourListEntry entry(const QString& item, const QString& category, const QString& amount = {}) {
    return {buildDisplayLine(amount, {}, item, {}), amount, {}, item, {}, category};
}

// The tests address these entries by list row: apples 0, milk 1, pears 2, cheese 3, bread 4. The
// categories are interleaved so that grouped order differs from list order. Adding or moving an
// entry shifts the numbers used below.
const QList<YourListEntry> weekShop{
    entry("apples", "Fruit", "3"), entry("milk", "Dairy"),   entry("pears", "Fruit"),
    entry("cheese", "Dairy"),      entry("bread", "Bakery"),
};

// The window's rows as text: a category as it is, an entry indented with its check.
QStringList shown(const CheckOffModel& model) {
    QStringList rows;
    // The model has two levels: the top rows are categories, and their children are entries. The
    // result is one flat list, so a single comparison covers grouping, order and checks.
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        rows.append(group.data().toString());
        for (int r = 0; r < model.rowCount(group); ++r) {
            const QModelIndex at = model.index(r, 0, group);
            rows.append(QStringLiteral("  [%1] %2")
                            .arg(at.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "x" : " ",
                                 at.data().toString()));
        }
    }
    return rows;
}

// Goes through the menu entry, the way a user opens the window, and then fetches the window that
// the command made. The tests hold the pointer without owning it.
CheckOffWindow* openCheckOff(MainWindow& window) {
    window.menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
    return window.checkOffCommands().window();
}

// One run of the program on a data folder that outlives it.
struct Run {
    // Loads at once, so a Run is ready for use when constructed. Leaving its scope ends that run;
    // a second Run on the same folder can then know only what the first one left on disk.
    explicit Run(const QString& dataDir) : window(fake.services(), dataDir) { window.load(); }
    MainWindowState& state() { return window.state(); }
    // Declared before the window because members are built in this order and destroyed in reverse:
    // the window takes the services in its constructor and has to be gone before they are.
    FakeServices fake;
    MainWindow window;
};

} // namespace

// Checks live in state().yourListChecks, apart from the list itself. The tests change them there,
// through the window's model or by keyboard, and then look at the window, the list or the file on
// disk.
class TestCheckOff : public QObject {
    Q_OBJECT
private slots:
    // Tests close windows while later tests still need a running event loop. By default Qt quits
    // the application when its last visible window closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void groupsInShopOrderWithCheckedLast();
    void checksMoveEntriesAsARebuildWouldPlaceThem();
    void keyboardChecksAndScreenReaderHearsIt();
    void checkingLeavesYourListAlone();
    void removeCheckedIsOneStep();
    void checksLastThroughEditsReloadsAndRestarts();
    void untitledListTakesItsChecksIntoItsFile();
};

void TestCheckOff::groupsInShopOrderWithCheckedLast() {
    MainWindowHarness h;
    h.yourList().appendMany(weekShop);
    // Dairy is left out of the shop order on purpose of the comparison below: categories that the
    // order does not name follow the ones it does.
    h.state().shopOrder = {"Bakery", "Fruit"};
    CheckOffWindow* window = openCheckOff(h.window);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->leftLabel()->text(), QStringLiteral("5 of 5 left"));
    QCOMPARE(shown(*window->model()),
             (QStringList{"Bakery", "  [ ] bread", "Fruit", "  [ ] 3 - apples", "  [ ] pears",
                          "Dairy", "  [ ] milk", "  [ ] cheese"}));

    // Set in the state and not in the window, so the window has to notice by itself. It does so
    // through the event loop, hence the retrying comparison. apples drops below pears, and 5 - 1 =
    // 4 are left.
    h.state().yourListChecks.setChecked(0, true); // apples
    QTRY_COMPARE(shown(*window->model()),
                 (QStringList{"Bakery", "  [ ] bread", "Fruit", "  [ ] pears", "  [x] 3 - apples",
                              "Dairy", "  [ ] milk", "  [ ] cheese"}));
    QCOMPARE(window->leftLabel()->text(), QStringLiteral("4 of 5 left"));
    QCOMPARE(window->leftLabel()->accessibleName(), QStringLiteral("4 of 5 left"));

    // A new shop order regroups the open window.
    h.state().shopOrder = {"Dairy"};
    // Assigning the shop order alone announces nothing, so the signal is sent by hand. The next
    // line does not wait, so the regrouping has to be done by the time emit returns.
    emit h.window.toolWindowCommands().shopOrderChanged();
    QCOMPARE(shown(*window->model()).first(), QStringLiteral("Dairy"));
}

void TestCheckOff::checksMoveEntriesAsARebuildWouldPlaceThem() {
    // A few checks move their entries one by one; many at once build the groups anew. Either way
    // the window must read as groups built from scratch would, with repeated items, checks undone
    // before the window caught up, and an entry's check changed by an edit of its item.
    QList<YourListEntry> list;
    const QStringList categories{"Fruit", "Dairy", "Bakery", "Frozen"};
    // Names repeat from 45 on, in other categories: row 1 is "item 1" in Frozen (7 % 4 = 3), row
    // 46 is "item 1" in Bakery (322 % 4 = 2). The amount is the row number, which keeps the
    // display lines distinct.
    for (int i = 0; i < 60; ++i)
        list.append(entry(QStringLiteral("item %1").arg(i % 45), categories.at(i * 7 % 4),
                          QString::number(i)));
    MainWindowHarness h;
    h.yourList().appendMany(list);
    CheckOffWindow* window = openCheckOff(h.window);
    QVERIFY(window);
    CheckMarks& checks = h.state().yourListChecks;
    // A fixed seed makes the same rows come up in each run, so a failure can be repeated.
    quint32 seed = 7;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        // Takes the higher bits, because the lowest bits of such a generator repeat after very few
        // steps. Unsigned arithmetic wraps without harm, and the shifted value fits an int.
        return int((seed >> 8) % quint32(below));
    };
    // The sizes mix both ways of updating. A row can be toggled twice within one batch, which
    // undoes the check before the window sees it; with 90 toggles on 60 rows that is certain.
    // Checks carry over from batch to batch.
    for (int batch : {1, 2, 5, 31, 40, 3, 1, 90}) {
        for (int k = 0; k < batch; ++k) {
            const int row = next(60);
            checks.setChecked(row, !checks.isChecked(row));
        }
        // Lets the open window catch up; without it the comparison would see the rows of the
        // previous batch.
        QCoreApplication::processEvents();
        // Built from nothing on the same list and checks, it serves as the expected result. Its
        // shop order is empty, like that of the harness here.
        CheckOffModel fresh(h.yourList(), checks, [] { return QStringList(); });
        QCOMPARE(shown(*window->model()), shown(fresh));
    }
    // A check changed and the entry edited before the window caught up.
    const int row = checks.checkedRows().value(0, 0);
    // row is the first checked row, or 0 if none is checked, so after this line it is checked in
    // either case.
    checks.setChecked(row, true);
    const int other = (row + 1) % 60;
    // This change is still waiting when the list is edited below, so the window has to cope with
    // both at once.
    checks.setChecked(other, !checks.isChecked(other));
    YourListEntry edited = h.yourList().at(row);
    edited.item = QStringLiteral("another item");
    // The display line is stored beside the fields and not worked out from them, so it has to be
    // rebuilt after the item changes.
    edited.displayLine = buildDisplayLine(edited.amount, {}, edited.item, {});
    h.yourList().replaceRows(row, 1, {edited});
    QCoreApplication::processEvents();
    CheckOffModel fresh(h.yourList(), checks, [] { return QStringList(); });
    QCOMPARE(shown(*window->model()), shown(fresh));
}

void TestCheckOff::keyboardChecksAndScreenReaderHearsIt() {
    MainWindowHarness h;
    h.yourList().appendMany(weekShop);
    h.state().yourListDocument.setTitle(QStringLiteral("Week"));
    CheckOffWindow* window = openCheckOff(h.window);
    // Key presses and the starting cursor depend on focus, which a window has only once it is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTreeView* view = window->view();
    view->setFocus();
    QCOMPARE(window->windowTitle(), QStringLiteral("Check off: Week"));

    // The cursor starts on the first entry (Bakery comes first alphabetically).
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("bread"));
    QTest::keyClick(view, Qt::Key_Down); // past the next category's heading
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("milk"));
    QTest::keyClick(view, Qt::Key_Space);
    // milk is row 1 of Your List although it is the first entry of the second group, so this also
    // checks the mapping from window to list.
    QTRY_VERIFY(h.state().yourListChecks.isChecked(1));
    // Checked, it goes to the end of its group and the next entry comes under the cursor.
    QTRY_COMPARE(view->currentIndex().data().toString(), QStringLiteral("cheese"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Your List to check off"));
    // Guards against a loop that finds no row named "milk" and so passes without having checked
    // anything.
    bool heard = false;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child && child->text(QAccessible::Name) == QStringLiteral("milk")) {
            QVERIFY(child->state().checkable);
            QVERIFY(child->state().checked);
            heard = true;
        }
    }
    QVERIFY(heard);

    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestCheckOff::checkingLeavesYourListAlone() {
    MainWindowHarness h;
    h.yourList().appendMany(weekShop);
    // Starting from the saved state lets any change that a check made to the list show up in
    // savedFlag().
    h.state().yourListDocument.markSaved();
    CheckOffWindow* window = openCheckOff(h.window);
    // Converts a list row into a model index, since an entry's place in its group differs from its
    // row in the list.
    const QModelIndex milk = window->model()->indexOfListRow(1);
    QVERIFY(window->model()->setData(milk, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(h.state().yourListChecks.isChecked(1));
    QCOMPARE(h.yourList().entries(), weekShop);
    QCOMPARE(h.state().yourListDocument.savedFlag(), ListDocument::kSaved);
    // Checking is not a step to undo, so Undo stays disabled.
    QVERIFY(!h.window.menus().actions().undo->isEnabled());

    window->uncheckAllButton()->click();
    QCOMPARE(h.state().yourListChecks.checkedCount(), 0);
    QVERIFY(!window->removeCheckedButton()->isEnabled());
}

void TestCheckOff::removeCheckedIsOneStep() {
    MainWindowHarness h;
    h.yourList().appendMany(weekShop);
    h.state().yourListDocument.markSaved();
    CheckOffWindow* window = openCheckOff(h.window);
    // apples and cheese, two rows that are not next to each other, so removal has to handle
    // separate stretches and keep milk, pears and bread in order.
    h.state().yourListChecks.setChecked(0, true);
    h.state().yourListChecks.setChecked(3, true);
    QVERIFY(window->removeCheckedButton()->isEnabled());
    window->removeCheckedButton()->click();
    QCOMPARE(h.yourList().entries(), (QList<YourListEntry>{weekShop[1], weekShop[2], weekShop[4]}));
    QCOMPARE(h.state().yourListChecks.checkedCount(), 0);
    QCOMPARE(h.state().yourListDocument.savedFlag(), ListDocument::kChanged);
    QTRY_COMPARE(window->leftLabel()->text(), QStringLiteral("3 of 3 left"));

    // Not while the category view shows a snapshot of the list.
    h.state().yourListChecks.setChecked(0, true);
    h.ui().viewCategoriesButton->click();
    QVERIFY(!window->removeCheckedButton()->isEnabled());
    // Called directly, past the disabled button: the command has to refuse by itself, and the
    // count stays at 3.
    h.window.checkOffCommands().removeChecked();
    QCOMPARE(h.yourList().count(), 3);
    h.ui().viewCategoriesButton->click();
    QVERIFY(window->removeCheckedButton()->isEnabled());
    h.state().yourListChecks.uncheckAll();

    QAction* undo = h.window.menus().actions().undo;
    QVERIFY(undo->isEnabled());
    QVERIFY2(undo->text().contains(QStringLiteral("Remove checked")), qPrintable(undo->text()));
    // One trigger brings back both entries at their old places, which is what makes the removal a
    // single step.
    undo->trigger();
    QCOMPARE(h.yourList().entries(), weekShop);
}

void TestCheckOff::checksLastThroughEditsReloadsAndRestarts() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Week.yrl");
    QVERIFY(writeYourListFile(path, weekShop));
    {
        // The braces end this run before the next begins, so the checks have to be on disk by the
        // time the window is destroyed.
        Run run(dir.path());
        run.window.yourListCommands().openPath(path);
        QCOMPARE(run.state().yourList.count(), 5);
        run.state().yourListChecks.setChecked(1, true); // milk
        run.state().yourListChecks.setChecked(2, true); // pears
        // An edit of the amount keeps the check.
        run.state().yourList.store(1, entry("milk", "Dairy", "2"));
        QVERIFY(run.state().yourListChecks.isChecked(1));
    }
    {
        Run run(dir.path());
        run.window.yourListCommands().openPath(path);
        // The list file holds no edit from the first run, yet the checks are back on rows 1 and 2.
        QCOMPARE(run.state().yourListChecks.checkedRows(), (QList<int>{1, 2}));

        // Another copy of the program saved the file with a new entry on top: the quiet reload
        // keeps the checks on their entries.
        QList<YourListEntry> peer = weekShop;
        peer.prepend(entry("tea", "Drinks"));
        QVERIFY(writeYourListFile(path, peer));
        QVERIFY(run.window.yourListCommands().reloadFrom(path));
        QCOMPARE(run.state().yourList.count(), 6);
        // tea on top moves milk from row 1 to 2 and pears from 2 to 3. Checks tied to row numbers
        // would have stayed on 1 and 2, that is, on apples and milk.
        QCOMPARE(run.state().yourListChecks.checkedRows(), (QList<int>{2, 3}));

        // Clear starts a list in no file; the file keeps its checks.
        run.state().yourListChecks.setChecked(0, true);
        // Writes the new check on tea to disk now, before clear() leaves the file behind.
        run.window.checkFileKeeper().flush();
        QVERIFY(run.window.yourListCommands().clear());
        QCOMPARE(run.state().yourListChecks.checkedCount(), 0);
    }
    // Read after the run has ended, straight from disk. The check file lies in the Checks folder
    // and is found by the path of the list file.
    const std::optional<CheckFile> kept =
        readCheckFile(checkFilePath(dir.filePath("Checks"), path), path);
    QVERIFY(kept);
    QCOMPARE(kept->checked, (QList<EntryIdentity>{{"tea", 0}, {"milk", 0}, {"pears", 0}}));
}

void TestCheckOff::untitledListTakesItsChecksIntoItsFile() {
    LoadedMainWindow h;
    h.state().yourList.appendMany(weekShop);
    h.state().yourListChecks.setChecked(4, true);
    const QString path = h.path("Party.yrl");
    // The path for the save dialog is announced first, because saveAs() asks for it while it runs.
    h.fake.files.expectSave(path);
    QVERIFY(h.window->yourListCommands().saveAs());
    // No flush comes before this: saveAs() itself has to have written the checks under the new
    // path.
    const std::optional<CheckFile> kept =
        readCheckFile(checkFilePath(h.path("Checks"), path), path);
    QVERIFY(kept);
    QCOMPARE(kept->checked, (QList<EntryIdentity>{{"bread", 0}}));
    QVERIFY(h.state().yourListChecks.isChecked(4));
}

QTEST_MAIN(TestCheckOff)
#include "tst_check_off.moc"
