/*
 * Checks a list of remembered records, found by item, against two rules: lookup answers with the
 * first row that holds an item, while remember overwrites the last such row, or appends when there
 * is none. The earlier tests write the expected rows or values out by hand. The last one runs the
 * same random calls on the list and on a plain model that scans its rows, so a slip in the list's
 * index shows as a difference. Each test builds its own list and shares nothing with the others.
 */
#include "core/memorized_list.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tallyvan;

namespace {

// The arguments come in another order than the record's fields, where amount is first and item
// third. The second and fourth fields stay null, so a test that needs them builds the record
// itself.
MemorizedRecord rec(const QString& item, const QString& amount = QString(),
                    const QString& category = QStringLiteral("Uncategorized")) {
    return MemorizedRecord{amount, QString(), item, QString(), category};
}

// Turns each row into item=amount, so one comparison covers count, order and amounts. A null
// amount leaves nothing after the sign, as in "bread=". The other fields do not show here, so a
// test about them must compare whole records.
QStringList describe(const MemorizedList& list) {
    QStringList rows;
    for (const MemorizedRecord& r : list.records())
        rows.append(r.item + u'=' + r.amount);
    return rows;
}

// The plain linear reading of the rules, to hold the indexed list against.
struct Reference {
    QList<MemorizedRecord> records;

    // Scans to the end without stopping at a match, so the last duplicate is replaced: with x at
    // rows 1, 3 and 5, row 5 changes.
    void remember(const MemorizedRecord& r) {
        int last = -1;
        for (int j = 0; j < records.size(); ++j) {
            if (records.at(j).item == r.item)
                last = j;
        }
        if (last >= 0)
            records[last] = r;
        else
            records.append(r);
    }
    // Stops at the first match, unlike remember: with x at rows 1, 3 and 5 it gives 1. -1 means
    // that no row holds the item.
    int lookup(const QString& item) const {
        for (int j = 0; j < records.size(); ++j) {
            if (records.at(j).item == item)
                return j;
        }
        return -1;
    }
};

} // namespace

class TestMemorizedList : public QObject {
    Q_OBJECT

private slots:
    void rememberAppendsThenOverwritesInPlace();
    void itemsComparedExactly_data();
    void itemsComparedExactly();
    void duplicatesFromMemory();
    void removeKeepsFirstAndLastRight_data();
    void removeKeepsFirstAndLastRight();
    void removedItemIsAppendedAgain();
    void removeOutOfRangeIgnored_data();
    void removeOutOfRangeIgnored();
    void clearForgetsEverything();
    void agreesWithLinearRules_data();
    void agreesWithLinearRules();
};

void TestMemorizedList::rememberAppendsThenOverwritesInPlace() {
    MemorizedList list;
    QCOMPARE(list.lookup(QStringLiteral("apples")), -1);
    list.remember(rec(QStringLiteral("milk"), QStringLiteral("1")));
    const MemorizedRecord apples{QStringLiteral("2"), QStringLiteral("lb"),
                                 QStringLiteral("apples"), QStringLiteral("green"),
                                 QStringLiteral("Fruit")};
    list.remember(apples);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1), apples);
    QCOMPARE(list.lookup(QStringLiteral("apples")), 1);

    // Overwriting keeps the record's place; empty fields overwrite too.
    const MemorizedRecord again{QStringLiteral("3"), QString(), QStringLiteral("apples"), QString(),
                                QStringLiteral("Fruit")};
    list.remember(again);
    // Appending after the overwrite shows that the overwrite added no row: bread lands at row 2
    // and the count is 3, not 4.
    list.remember(rec(QStringLiteral("bread")));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.at(1), again);
    QCOMPARE(describe(list), QStringList({"milk=1", "apples=3", "bread="}));
}

void TestMemorizedList::itemsComparedExactly_data() {
    QTest::addColumn<QString>("other");
    QTest::newRow("letter case") << "Apples";
    QTest::newRow("trailing space") << "apples ";
    QTest::newRow("leading space") << " apples";
    QTest::newRow("accent") << "appl\u00e9s";
}

void TestMemorizedList::itemsComparedExactly() {
    QFETCH(QString, other);
    MemorizedList list;
    list.remember(rec(QStringLiteral("apples"), QStringLiteral("2")));
    QCOMPARE(list.lookup(other), -1);
    // If the two spellings counted as one item, this would overwrite row 0 and leave a count of 1.
    list.remember(rec(other, QStringLiteral("5")));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.lookup(QStringLiteral("apples")), 0);
    QCOMPARE(list.lookup(other), 1);
    QCOMPARE(list.at(0).amount, QStringLiteral("2"));
}

void TestMemorizedList::duplicatesFromMemory() {
    // Rows 1 and 4 both hold apples, as only a "Memory" file can bring.
    MemorizedList list;
    // The list has to be built with appendLoaded, which keeps duplicates; with remember the second
    // apples would overwrite the first.
    for (const char16_t* item : {u"milk", u"apples", u"eggs", u"bread", u"apples"})
        list.appendLoaded(rec(QString::fromUtf16(item), QStringLiteral("loaded")));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.lookup(QStringLiteral("apples")), 1);

    list.remember(rec(QStringLiteral("apples"), QStringLiteral("9")));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.at(4).amount, QStringLiteral("9"));
    QCOMPARE(list.at(1).amount, QStringLiteral("loaded"));
    // Auto-complete keeps seeing row 1.
    QCOMPARE(list.lookup(QStringLiteral("apples")), 1);

    // A third copy loaded later becomes the one remember overwrites.
    list.appendLoaded(rec(QStringLiteral("apples"), QStringLiteral("third")));
    // Rows 1, 4 and 5 hold apples now, and only row 5 may change; row 4 keeps its 9.
    list.remember(rec(QStringLiteral("apples"), QStringLiteral("10")));
    QCOMPARE(describe(list), QStringList({"milk=loaded", "apples=loaded", "eggs=loaded",
                                          "bread=loaded", "apples=9", "apples=10"}));
    QCOMPARE(list.lookup(QStringLiteral("apples")), 1);
}

void TestMemorizedList::removeKeepsFirstAndLastRight_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("lookupAfter");
    // The rows after the removal and a later remember of x, so the data checks both the first and
    // the last position of x.
    QTest::addColumn<QStringList>("afterRemember");
    // Loaded: a, x, b, x, c, x (x at rows 1, 3, 5).
    QTest::newRow("row before every x") << 0 << 0 << QStringList{"x=", "b=", "x=", "c=", "x=new"};
    // Removing row 1 moves the other two x from rows 3 and 5 to 2 and 4: lookup must give 2 and
    // remember must write to 4.
    QTest::newRow("first x") << 1 << 2 << QStringList{"a=", "b=", "x=", "c=", "x=new"};
    QTest::newRow("middle x") << 3 << 1 << QStringList{"a=", "x=", "b=", "c=", "x=new"};
    // With row 5 gone the last x is at row 3, and remember must fall back to it rather than
    // append.
    QTest::newRow("last x") << 5 << 1 << QStringList{"a=", "x=", "b=", "x=new", "c="};
    QTest::newRow("row between") << 2 << 1 << QStringList{"a=", "x=", "x=", "c=", "x=new"};
}

void TestMemorizedList::removeKeepsFirstAndLastRight() {
    QFETCH(int, removed);
    QFETCH(int, lookupAfter);
    QFETCH(QStringList, afterRemember);
    MemorizedList list;
    for (const char16_t* item : {u"a", u"x", u"b", u"x", u"c", u"x"})
        list.appendLoaded(rec(QString::fromUtf16(item)));
    list.remove(removed);
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.lookup(QStringLiteral("x")), lookupAfter);
    list.remember(rec(QStringLiteral("x"), QStringLiteral("new")));
    QCOMPARE(describe(list), afterRemember);
    // c occurs once, so this checks that a row without duplicates is renumbered too: c moves from
    // row 4 to 3, or stays at 4 when row 5 was removed.
    QCOMPARE(list.lookup(QStringLiteral("c")), int(afterRemember.indexOf(QStringLiteral("c="))));
}

void TestMemorizedList::removedItemIsAppendedAgain() {
    MemorizedList list;
    list.remember(rec(QStringLiteral("apples"), QStringLiteral("2")));
    list.remember(rec(QStringLiteral("milk"), QStringLiteral("1")));
    list.remove(0);
    QCOMPARE(list.lookup(QStringLiteral("apples")), -1);
    QCOMPARE(list.lookup(QStringLiteral("milk")), 0);
    // apples is gone from the list, so remember must append it behind milk and not write to its
    // old row 0, which milk holds now.
    list.remember(rec(QStringLiteral("apples"), QStringLiteral("3")));
    QCOMPARE(describe(list), QStringList({"milk=1", "apples=3"}));
    QCOMPARE(list.lookup(QStringLiteral("apples")), 1);
}

void TestMemorizedList::removeOutOfRangeIgnored_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    // The test's list has two rows, so 2 is the first index past the end.
    QTest::newRow("count") << 2;
}

void TestMemorizedList::removeOutOfRangeIgnored() {
    QFETCH(int, row);
    MemorizedList list;
    list.remember(rec(QStringLiteral("a")));
    list.remember(rec(QStringLiteral("b")));
    list.remove(row);
    QCOMPARE(describe(list), QStringList({"a=", "b="}));
    QCOMPARE(list.lookup(QStringLiteral("b")), 1);
}

void TestMemorizedList::clearForgetsEverything() {
    MemorizedList list;
    list.appendLoaded(rec(QStringLiteral("a")));
    list.appendLoaded(rec(QStringLiteral("a")));
    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.lookup(QStringLiteral("a")), -1);
    // An entry for a that outlived clear would send this record to a row that no longer exists
    // instead of appending it.
    list.remember(rec(QStringLiteral("a"), QStringLiteral("1")));
    QCOMPARE(describe(list), QStringList{"a=1"});
}

void TestMemorizedList::agreesWithLinearRules_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("itemCount");
    // Few items make duplicates and removals of them frequent; more items make long lists.
    QTest::newRow("4 items") << 1u << 4;
    QTest::newRow("12 items") << 2u << 12;
    QTest::newRow("60 items") << 3u << 60;
    // Enough distinct items for the index to grow several times between removals.
    QTest::newRow("2000 items") << 4u << 2000;
}

void TestMemorizedList::agreesWithLinearRules() {
    QFETCH(quint32, seed);
    QFETCH(int, itemCount);
    // A fixed seed per row repeats the same calls on every run, so a failure can be reproduced.
    QRandomGenerator random(seed);
    MemorizedList list;
    Reference reference;
    for (int step = 0; step < 3000; ++step) {
        const QString item = QStringLiteral("item%1").arg(random.bounded(itemCount));
        // The step number serves as the amount, so no two records are equal and a write to the
        // wrong duplicate shows in the final comparison.
        const MemorizedRecord r = rec(item, QString::number(step));
        switch (random.bounded(4)) {
        case 0:
            list.appendLoaded(r);
            reference.records.append(r);
            break;
        case 1:
            list.remember(r);
            reference.remember(r);
            break;
        case 2:
            // An empty list has no row to draw. bounded leaves out its upper end, so with 5
            // records the row is 0 to 4 and both removals are in range.
            if (!reference.records.isEmpty()) {
                const int row = random.bounded(int(reference.records.size()));
                list.remove(row);
                reference.records.removeAt(row);
            }
            break;
        default:
            QCOMPARE(list.lookup(item), reference.lookup(item));
            break;
        }
        QCOMPARE(list.count(), int(reference.records.size()));
    }
    QCOMPARE(list.records(), reference.records);
    // Asks for every item that could have been drawn, also those not in the list at the end, for
    // which both sides must give -1.
    for (int i = 0; i < itemCount; ++i) {
        const QString item = QStringLiteral("item%1").arg(i);
        QCOMPARE(list.lookup(item), reference.lookup(item));
    }
}

QTEST_GUILESS_MAIN(TestMemorizedList)
#include "tst_core_memorized_list.moc"
