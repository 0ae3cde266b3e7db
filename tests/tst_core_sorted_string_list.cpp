/*
 * Checks a sorted string list that is also a Qt list model: where texts land, which rows and
 * signals it announces, how exact look-up tells case twins apart and how locale decides the order.
 * Texts go in one at a time through insert or in bulk through setItems, and both routes must end
 * in the same order, with texts equal but for case kept as they arrived. Several tests attach a
 * QAbstractItemModelTester before changing the list, so a signal that does not match the rows
 * fails the test. The locale tests change the process-wide default locale only while lists are
 * constructed and put it back before the first check.
 */
#include "core/sorted_string_list.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace tallyvan;

// QtTest runs the private slots by name. A slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row, so the two must be renamed
// together.
class TestSortedStringList : public QObject {
    Q_OBJECT

private slots:
    void insertTakesSortedPlace_data();
    void insertTakesSortedPlace();
    void insertReturnsRowAndAnnouncesIt();
    void setItemsSortsLikeInsert_data();
    void setItemsSortsLikeInsert();
    void indexOfExactCountsCase();
    void sortsAsTheLocaleReads_data();
    void sortsAsTheLocaleReads();
    void copyFromAnotherList();
    void removeAndClear();
    void dataOnlyForDisplayRoles();
};

// Each row pairs an arrival order with the order expected afterwards. QFETCH finds the columns by
// name and type, so both must agree with the test that reads them.
void TestSortedStringList::insertTakesSortedPlace_data() {
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("plain") << QStringList{"pears", "apples", "milk"}
                           << QStringList{"apples", "milk", "pears"};
    // Case does not count and a shorter text comes before a longer one it begins: "Apple" stays
    // ahead of "apple2" although its capital has the lower code.
    QTest::newRow("letter case ignored") << QStringList{"banana", "Apple", "cherry", "apple2"}
                                         << QStringList{"Apple", "apple2", "banana", "cherry"};
    // Equal but for case: the one that came first stays first.
    QTest::newRow("case twins keep arrival order") << QStringList{"milk", "MILK", "Milk", "milk"}
                                                   << QStringList{"milk", "MILK", "Milk", "milk"};
    QTest::newRow("empty and blank texts first")
        << QStringList{"b", "", " ", "a"} << QStringList{"", " ", "a", "b"};
    // Digits are compared as characters and not as numbers, so "10" comes before "2" because '1'
    // is below '2'.
    QTest::newRow("digits before letters")
        << QStringList{"b", "10", "2", "a"} << QStringList{"10", "2", "a", "b"};
}

void TestSortedStringList::insertTakesSortedPlace() {
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, sorted);
    SortedStringList list;
    // The tester listens from the empty list onwards, so every insertion below is checked for
    // matching begin and end signals and row counts.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& text : inserted)
        list.insert(text);
    QCOMPARE(list.items(), sorted);
    // QCOMPARE needs the same type on both sides, hence the cast of the container's size to int.
    QCOMPARE(list.count(), int(sorted.size()));
    QCOMPARE(list.rowCount(), int(sorted.size()));
}

// The returned row is the place taken at that moment and later insertions can shift it: "m" goes
// in at 0, "z" at 1, then "a" at 0 pushes both down. "M" lands at 2, giving a, m, M, z.
void TestSortedStringList::insertReturnsRowAndAnnouncesIt() {
    SortedStringList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QCOMPARE(list.insert(QStringLiteral("m")), 0);
    QCOMPARE(list.insert(QStringLiteral("z")), 1);
    QCOMPARE(list.insert(QStringLiteral("a")), 0);
    QCOMPARE(list.insert(QStringLiteral("M")), 2); // after the equal "m"
    QCOMPARE(inserted.count(), 4);
    // Argument 1 of rowsInserted is the first new row, so the fourth signal has to name the same
    // row that insert returned.
    QCOMPARE(inserted.at(3).at(1).toInt(), 2);
    QCOMPARE(list.at(2), QStringLiteral("M"));
}

// The rows hold no expected order, because the test builds it with insert. They cover input that
// is empty, already in order, or nearly so: in "sorted but for the last", "B" has to move up
// behind "b", giving a, b, B, c, d.
void TestSortedStringList::setItemsSortsLikeInsert_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("mixed") << QStringList{"pears", "Apples", "apples", "", "milk", "APPLES", "b"};
    QTest::newRow("empty") << QStringList();
    QTest::newRow("already sorted") << QStringList{"a", "b", "c"};
    QTest::newRow("already sorted, case twins in arrival order")
        << QStringList{"a", "MILK", "milk", "Milk", "z"};
    QTest::newRow("sorted but for the last") << QStringList{"a", "b", "c", "d", "B"};
    QTest::newRow("reversed with twins") << QStringList{"z", "Y", "y", "b", "B", "a"};
    // Beyond the first 0xE000 code points UTF-16 order and code point order part ways.
    QTest::newRow("supplementary and high BMP")
        << QStringList{"\U0001F600", "\uFF21", "\uFF41", "\uE000", "\U00010400", "\U00010428", "z"};
    QTest::newRow("accented capitals")
        << QStringList{"\u00c9clair", "\u00e9clair", "Eclair", "\u0130"};
}

void TestSortedStringList::setItemsSortsLikeInsert() {
    QFETCH(QStringList, texts);
    SortedStringList oneByOne;
    for (const QString& text : texts)
        oneByOne.insert(text);

    SortedStringList bulk;
    QAbstractItemModelTester tester(&bulk, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The old entry shows that setItems replaces the contents instead of adding to them. The spy
    // is made after this insertion and counts only what setItems sends.
    bulk.insert(QStringLiteral("old"));
    QSignalSpy reset(&bulk, &QAbstractItemModel::modelReset);
    bulk.setItems(texts);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(bulk.items(), oneByOne.items());
}

// Sorting treats the three spellings of milk as equal, so they sit together at rows 2 to 4 in
// arrival order. The look-up must search within that run for the exact spelling, and "mIlk" gives
// -1 although it sorts among them.
void TestSortedStringList::indexOfExactCountsCase() {
    SortedStringList list;
    list.setItems({"Milk", "apples", "milk", "bread", "MILK"});
    QCOMPARE(list.items(), QStringList({"apples", "bread", "Milk", "milk", "MILK"}));
    QCOMPARE(list.indexOfExact(QStringLiteral("milk")), 3);
    QCOMPARE(list.indexOfExact(QStringLiteral("MILK")), 4);
    QCOMPARE(list.indexOfExact(QStringLiteral("Milk")), 2);
    QCOMPARE(list.indexOfExact(QStringLiteral("mIlk")), -1);
    QCOMPARE(list.indexOfExact(QStringLiteral("milk ")), -1);
    QCOMPARE(list.indexOfExact(QStringLiteral("apples")), 0);
    QCOMPARE(list.indexOfExact(QString()), -1);
    // A null string is not found until one has been inserted. It then sorts before all other texts
    // and is found at row 0.
    list.insert(QString());
    QCOMPARE(list.indexOfExact(QString()), 0);
}

void TestSortedStringList::sortsAsTheLocaleReads_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("sorted");
    // Accented letters sort with their base letter where the language does so, after z where
    // it treats them as letters of their own; Cyrillic follows Latin in its own alphabet. The
    // C locale names no language and gets the neutral order. "\u00c4pfel" and "\u00e4pfel" are
    // equal but for case and keep the order they came in.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"apfel",
                                           "\u00c4pfel",
                                           "\u00e4pfel",
                                           "Banane",
                                           "Eclair",
                                           "\u00e9clair",
                                           "ore",
                                           "\u00d8re",
                                           "zucchini",
                                           "Zucker",
                                           "\u0430\u0431\u0440\u0438\u043a\u043e\u0441",
                                           "\u042f\u0431\u043b\u043e\u043a\u043e"};
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden)
                             << QStringList{"apfel",
                                            "Banane",
                                            "Eclair",
                                            "\u00e9clair",
                                            "ore",
                                            "zucchini",
                                            "Zucker",
                                            "\u00c4pfel",
                                            "\u00e4pfel",
                                            "\u00d8re",
                                            "\u0430\u0431\u0440\u0438\u043a\u043e\u0441",
                                            "\u042f\u0431\u043b\u043e\u043a\u043e"};
    QTest::newRow("C") << QLocale::c()
                       << QStringList{"apfel",
                                      "\u00c4pfel",
                                      "\u00e4pfel",
                                      "Banane",
                                      "Eclair",
                                      "\u00e9clair",
                                      "ore",
                                      "\u00d8re",
                                      "zucchini",
                                      "Zucker",
                                      "\u0430\u0431\u0440\u0438\u043a\u043e\u0441",
                                      "\u042f\u0431\u043b\u043e\u043a\u043e"};
}

void TestSortedStringList::sortsAsTheLocaleReads() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, sorted);
    const QStringList arriving{"Zucker",
                               "\u00e9clair",
                               "\u00c4pfel",
                               "zucchini",
                               "\u042f\u0431\u043b\u043e\u043a\u043e",
                               "apfel",
                               "\u00d8re",
                               "Eclair",
                               "Banane",
                               "\u00e4pfel",
                               "ore",
                               "\u0430\u0431\u0440\u0438\u043a\u043e\u0441"};
    // A default-constructed QLocale holds the current default, which makes it the copy to restore
    // from.
    const QLocale saved;
    QLocale::setDefault(locale);
    // Both lists are constructed under the row's locale but filled after the old default is back.
    // The expected order therefore holds only if a list fixes its locale at construction and not
    // at each insertion.
    SortedStringList oneByOne;
    SortedStringList bulk;
    QLocale::setDefault(saved);
    for (const QString& text : arriving)
        oneByOne.insert(text);
    bulk.setItems(arriving);
    QCOMPARE(oneByOne.items(), sorted);
    QCOMPARE(bulk.items(), sorted);
    // The exact look-up still tells the case twins apart.
    const int upper = int(sorted.indexOf(QStringLiteral("\u00c4pfel")));
    // The capital form arrives first and so takes the earlier row of the pair: 1 in the German and
    // C orders, 7 in the Swedish one, with the small form right after it.
    QCOMPARE(bulk.indexOfExact(QStringLiteral("\u00c4pfel")), upper);
    QCOMPARE(bulk.indexOfExact(QStringLiteral("\u00e4pfel")), upper + 1);
    QCOMPARE(bulk.indexOfExact(QStringLiteral("\u00e4Pfel")), -1);
    QCOMPARE(bulk.indexOfExact(QStringLiteral("apfel")), 0);
}

void TestSortedStringList::copyFromAnotherList() {
    const QStringList arriving{"\u00e4pfel", "Zucker", "apfel", "\u00c4pfel", "ore", "\u00d8re"};
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    SortedStringList swedish;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SortedStringList german;
    SortedStringList otherGerman;
    QLocale::setDefault(saved);
    swedish.setItems(arriving);
    german.setItems(arriving);
    // Guards the test itself: if both locales gave the same order, the copy from the Swedish list
    // below would prove nothing about sorting again.
    QVERIFY(swedish.items() != german.items());

    // Made under the same locale: the order is taken as it stands, in one reset.
    QAbstractItemModelTester tester(&otherGerman,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    otherGerman.insert(QStringLiteral("old"));
    QSignalSpy reset(&otherGerman, &QAbstractItemModel::modelReset);
    otherGerman.setItems(german);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(otherGerman.items(), german.items());

    // Made under another locale: sorted again in this list's own order.
    otherGerman.setItems(swedish);
    QCOMPARE(otherGerman.items(), german.items());
    // Setting a list from itself must leave its contents intact, so the source may not be emptied
    // before it has been read.
    otherGerman.setItems(otherGerman);
    QCOMPARE(otherGerman.items(), german.items());
}

void TestSortedStringList::removeAndClear() {
    SortedStringList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setItems({"c", "a", "b"});
    // Rows outside the list are ignored: with three items, -1 and 3 lie just beyond either end and
    // remove nothing.
    list.removeAt(-1);
    list.removeAt(3);
    QCOMPARE(list.items(), QStringList({"a", "b", "c"}));
    list.removeAt(1);
    QCOMPARE(list.items(), QStringList({"a", "c"}));
    // After the removal the sorted place of "b" is free again, between "a" and "c" at row 1.
    QCOMPARE(list.insert(QStringLiteral("b")), 1);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(reset.count(), 1);
    // Clearing a list that is already empty sends no second reset, so the count stays at 1.
    list.clear();
    QCOMPARE(reset.count(), 1);
}

void TestSortedStringList::dataOnlyForDisplayRoles() {
    SortedStringList list;
    list.insert(QStringLiteral("kg"));
    QCOMPARE(list.data(list.index(0)).toString(), QStringLiteral("kg"));
    QCOMPARE(list.data(list.index(0), Qt::EditRole).toString(), QStringLiteral("kg"));
    QVERIFY(!list.data(list.index(0), Qt::DecorationRole).isValid());
    // The list has one row, so index(1) yields an invalid index, for which data must return an
    // empty QVariant.
    QVERIFY(!list.data(list.index(1)).isValid());
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSortedStringList)
#include "tst_core_sorted_string_list.moc"
