// An entry is known by its item and which occurrence of that item it is: what a reload keeps
// selected and what it counts as brought in or changed.
#include "core/entry_identity.h"

#include <QTest>

using namespace tallyvan;

namespace {
// The display line is built from the same amount and item, so the two always agree within an
// entry.
YourListEntry entry(const QString& item, const QString& amount = {}) {
    return {buildDisplayLine(amount, {}, item, {}), amount, {}, item, {}, uncategorized()};
}
} // namespace

class TestCoreEntryIdentity : public QObject {
    Q_OBJECT
private slots:
    void identityCountsEarlierEntriesOfTheSameItem();
    void sameEntryIsFoundAfterOthersMove_data();
    void sameEntryIsFoundAfterOthersMove();
    void changedEntries_data();
    void changedEntries();
};

void TestCoreEntryIdentity::identityCountsEarlierEntriesOfTheSameItem() {
    // The two "apples" differ in amount, yet the second still counts as occurrence 1: only the
    // item decides. An empty item gets an identity like any other.
    const QList<YourListEntry> list = {entry("apples"), entry("milk"), entry("apples", "2"),
                                       entry("")};
    QCOMPARE(identityOf(list, 0), (EntryIdentity{"apples", 0}));
    QCOMPARE(identityOf(list, 1), (EntryIdentity{"milk", 0}));
    QCOMPARE(identityOf(list, 2), (EntryIdentity{"apples", 1}));
    QCOMPARE(identityOf(list, 3), (EntryIdentity{"", 0}));
}

void TestCoreEntryIdentity::sameEntryIsFoundAfterOthersMove_data() {
    QTest::addColumn<QList<YourListEntry>>("after");
    QTest::addColumn<int>("row"); // of the second "apples", or -1 when it is gone
    // "apples" stands at rows 1 and 3, so occurrence 1 is row 3.
    QTest::newRow("entries inserted above")
        << QList<YourListEntry>{entry("tea"), entry("apples"), entry("bread"), entry("apples")}
        << 3;
    QTest::newRow("its amount changed")
        << QList<YourListEntry>{entry("apples"), entry("apples", "5")} << 1;
    // The "apples" left is now occurrence 0. Identity goes by counting, so asking for occurrence 1
    // finds nothing.
    QTest::newRow("the first apples removed")
        << QList<YourListEntry>{entry("bread"), entry("apples")} << -1;
    QTest::newRow("no apples left") << QList<YourListEntry>{entry("bread")} << -1;
}

void TestCoreEntryIdentity::sameEntryIsFoundAfterOthersMove() {
    QFETCH(QList<YourListEntry>, after);
    QFETCH(int, row);
    // A missing entry comes back as an empty optional; -1 stands in for it, as no row can have
    // that number.
    const std::optional<int> found = rowOf(after, EntryIdentity{"apples", 1});
    QCOMPARE(found.value_or(-1), row);
}

void TestCoreEntryIdentity::changedEntries_data() {
    QTest::addColumn<QList<YourListEntry>>("before");
    QTest::addColumn<QList<YourListEntry>>("after");
    QTest::addColumn<QList<int>>("changed");
    const QList<YourListEntry> week = {entry("bananas", "6"), entry("apples", "1"),
                                       entry("milk", "1")};
    QTest::newRow("same") << week << week << QList<int>{};
    QList<YourListEntry> edited = week;
    edited[1] = entry("apples", "2");
    QTest::newRow("one edited") << week << edited << QList<int>{1};
    // Each entry is compared with the one of the same identity, not the one at the same row, so a
    // new order alone reports nothing.
    QList<YourListEntry> moved = {week.at(2), week.at(0), week.at(1)};
    QTest::newRow("moved, not changed") << week << moved << QList<int>{};
    QList<YourListEntry> added = week;
    // Only "eggs" at row 1 is reported; "apples" and "milk" moved down a row but kept their
    // contents.
    added.insert(1, entry("eggs", "12"));
    QTest::newRow("brought in") << week << added << QList<int>{1};
    // Row 3 has the same text as row 1, but {"apples", 1} doesn't exist in the list before, so it
    // counts as brought in.
    QTest::newRow("second of an item is new")
        << week << QList<YourListEntry>{week.at(0), week.at(1), week.at(2), entry("apples", "1")}
        << QList<int>{3};
    QTest::newRow("from nothing") << QList<YourListEntry>{} << week << QList<int>{0, 1, 2};
    // The rows reported are rows of the new list, so a removal has none to report.
    QTest::newRow("all removed") << week << QList<YourListEntry>{} << QList<int>{};
}

void TestCoreEntryIdentity::changedEntries() {
    QFETCH(QList<YourListEntry>, before);
    QFETCH(QList<YourListEntry>, after);
    QFETCH(QList<int>, changed);
    // The qualified name is needed: inside the class, changedEntries means the test slot, which
    // hides the free function.
    QCOMPARE(tallyvan::changedEntries(before, after), changed);
}

QTEST_MAIN(TestCoreEntryIdentity)
#include "tst_core_entry_identity.moc"
