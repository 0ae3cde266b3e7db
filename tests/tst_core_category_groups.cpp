/*
 * Checks how a list's entries are grouped by category and how category names are put into shop
 * order. Grouping runs on small hand-built lists and looks at the distinct names and the rows held
 * under each. The two ordering functions take plain name lists and are driven by data tables. The
 * last test feeds what rearrangedShopOrder returns back into inShopOrder, so the two must agree on
 * what an order means.
 */
#include "core/category_groups.h"
#include "core/your_list.h"

#include <QTest>

using namespace tallyvan;

namespace {

// Fields are filled by position; the item doubles as the display line, as only the category
// matters to these tests.
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{item, {}, {}, item, {}, category};
}

} // namespace

class TestCategoryGroups : public QObject {
    Q_OBJECT

private slots:
    void groupsKeepListOrderAndCase();
    void emptyList();
    void shopOrder_data();
    void shopOrder();
    void rearrangedOrderKeepsOtherListsNames_data();
    void rearrangedOrderKeepsOtherListsNames();
};

void TestCategoryGroups::groupsKeepListOrderAndCase() {
    YourList list;
    list.appendMany({entry("a", "Drinks"), entry("b", uncategorized()), entry("c", "fruit"),
                     entry("d", "Drinks"), entry("e", "Fruit")});
    const CategoryGroups groups = groupByCategory(list);
    QCOMPARE(groups.distinct,
             QStringList({"Drinks", uncategorized(), "fruit", "Fruit"})); // first occurrence
    QCOMPARE(groups.rowsOf.value("Drinks"), QList<int>({0, 3}));
    QCOMPARE(groups.rowsOf.value("fruit"), QList<int>({2}));
    QCOMPARE(groups.rowsOf.value("Fruit"), QList<int>({4}));
    QCOMPARE(groups.rowsOf.value(uncategorized()), QList<int>({1}));
    // value() gives an empty list for an unknown key, so the size is what shows that no fifth key
    // slipped in.
    QCOMPARE(groups.rowsOf.size(), 4);
}

void TestCategoryGroups::emptyList() {
    const YourList list;
    const CategoryGroups groups = groupByCategory(list);
    QVERIFY(groups.distinct.isEmpty());
    QVERIFY(groups.rowsOf.isEmpty());
}

void TestCategoryGroups::shopOrder_data() {
    QTest::addColumn<QStringList>("alphabetical");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{"Bread", "Dairy", "Frozen", "Fruit", "Uncategorized"};
    QTest::newRow("no order: alphabetical as it is") << abc << QStringList() << abc;
    QTest::newRow("placed first, the rest alphabetically")
        << abc << QStringList{"Fruit", "Frozen"}
        << QStringList{"Fruit", "Frozen", "Bread", "Dairy", "Uncategorized"};
    QTest::newRow("Uncategorized placed like any other")
        << abc << QStringList{"Uncategorized", "Dairy"}
        << QStringList{"Uncategorized", "Dairy", "Bread", "Frozen", "Fruit"};
    QTest::newRow("names no longer in the list are passed over")
        << abc << QStringList{"Meat", "Fruit", "Fish"}
        << QStringList{"Fruit", "Bread", "Dairy", "Frozen", "Uncategorized"};
    // Only the exact "Fruit" is placed by the order; "fruit" counts as another name and comes
    // after it with the rest.
    QTest::newRow("letter case counts")
        << QStringList{"fruit", "Fruit"} << QStringList{"Fruit"} << QStringList{"Fruit", "fruit"};
    QTest::newRow("a name twice in the order is placed once")
        << abc << QStringList{"Dairy", "Dairy"}
        << QStringList{"Dairy", "Bread", "Frozen", "Fruit", "Uncategorized"};
    QTest::newRow("nothing to order") << QStringList() << QStringList{"Fruit"} << QStringList();
}

void TestCategoryGroups::shopOrder() {
    QFETCH(QStringList, alphabetical);
    QFETCH(QStringList, order);
    QFETCH(QStringList, expected);
    QCOMPARE(inShopOrder(alphabetical, order), expected);
}

void TestCategoryGroups::rearrangedOrderKeepsOtherListsNames_data() {
    QTest::addColumn<QStringList>("arranged");
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("expected");
    const QStringList arranged{"Bakery", "Fruit", "Dairy"};
    QTest::newRow("no order before: the arrangement itself")
        << arranged << QStringList() << arranged;
    QTest::newRow("every name shown: the arrangement itself")
        << arranged << QStringList{"Dairy", "Fruit", "Bakery"} << arranged;
    // "Frozen" followed "Fruit" before, so it goes between "Fruit" and "Dairy". "Bakery" is new to
    // the order and stays where it was arranged.
    QTest::newRow("a name not shown stays after the one it followed")
        << arranged << QStringList{"Fruit", "Frozen", "Dairy"}
        << QStringList{"Bakery", "Fruit", "Frozen", "Dairy"};
    // "Meat" and "Fish" have no shown name ahead of them to follow, so they come even before the
    // new "Bakery".
    QTest::newRow("names not shown at the start stay first")
        << arranged << QStringList{"Meat", "Fish", "Dairy", "Fruit"}
        << QStringList{"Meat", "Fish", "Bakery", "Fruit", "Dairy"};
    // "Frozen" and "Drinks" both hang on "Dairy", which is now last, so they move to the end with
    // it.
    QTest::newRow("several after one name keep their order")
        << arranged << QStringList{"Dairy", "Frozen", "Drinks", "Fruit"}
        << QStringList{"Bakery", "Fruit", "Dairy", "Frozen", "Drinks"};
    // The first "Frozen" has nothing before it and leads the result; the second, after "Fruit", is
    // ignored.
    QTest::newRow("a name given twice keeps its first place")
        << arranged << QStringList{"Frozen", "Fruit", "Frozen"}
        << QStringList{"Frozen", "Bakery", "Fruit", "Dairy"};
    QTest::newRow("nothing shown: the previous order stays whole")
        << QStringList() << QStringList{"Fruit", "Dairy"} << QStringList{"Fruit", "Dairy"};
}

void TestCategoryGroups::rearrangedOrderKeepsOtherListsNames() {
    QFETCH(QStringList, arranged);
    QFETCH(QStringList, previous);
    QFETCH(QStringList, expected);
    const QStringList order = rearrangedShopOrder(arranged, previous);
    QCOMPARE(order, expected);
    // The categories shown come out in the order they were arranged in.
    QCOMPARE(inShopOrder(arranged, order), arranged);
}

// Needs no GUI: the macro runs the tests under a QCoreApplication.
QTEST_GUILESS_MAIN(TestCategoryGroups)
#include "tst_core_category_groups.moc"
