/*
 * Checks the shopping rows held by YourList, a flat Qt list model, and buildDisplayLine, which
 * joins amount, unit, item and note into the text a row shows. The helpers look at a list from two
 * sides: displayLines goes through the model interface as a view would, and items reads the stored
 * entries directly. Signal spies count how each change is announced, and in many tests a
 * QAbstractItemModelTester watches the model's consistency at the same time. Both have to be
 * created before the change they observe, and spies are often created after the list is filled so
 * that the setup does not count.
 */
#include "core/your_list.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tallyvan;

namespace {

// Builds the display line from the same texts it stores, so line and columns agree. The item comes
// first here because most tests set nothing else, whereas buildDisplayLine takes amount and unit
// before it. The category is stored but not passed to buildDisplayLine.
YourListEntry entry(const QString& item, const QString& amount = QString(),
                    const QString& unit = QString(), const QString& note = QString(),
                    const QString& category = uncategorized()) {
    return YourListEntry{
        buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

// Reads each row through index() and data() with the default role, so it checks what the model
// hands out and not what it stores.
QStringList displayLines(const YourList& list) {
    QStringList lines;
    for (int i = 0; i < list.rowCount(); ++i)
        lines.append(list.data(list.index(i)).toString());
    return lines;
}

// Bypasses data() and takes the item column from the stored entries, which shows order and
// duplicates without the other texts.
QStringList items(const YourList& list) {
    QStringList names;
    for (const YourListEntry& e : list.entries())
        names.append(e.item);
    return names;
}

} // namespace

// As in any Qt Test class, the private slots are the tests, and the _data slots feed rows to the
// test of the same name. Each test builds its own list, so their order does not matter.
class TestYourList : public QObject {
    Q_OBJECT

private slots:
    void displayLine_data();
    void displayLine();
    void categoryNeverInDisplayLine();
    void appendKeepsOrderAndShowsDisplayLines();
    void appendManyIsOneInsertion();
    void appendManyTakesOverMovedEntries();
    void storeReplacesEveryColumn();
    void removeMovesLaterEntriesUp_data();
    void removeMovesLaterEntriesUp();
    void replaceRowsPutsAStretchInPlace_data();
    void replaceRowsPutsAStretchInPlace();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void clearEmpties();
    void dataOnlyForDisplayRoles();
};

// A set amount and a set unit each put their text and " - " in front of the item; a set note adds
// two spaces and the note in parentheses. "2", "lb", "apples", "green" thus gives "2 - lb - apples
// (green)". In the first eight row names a letter marks a text that is set and a dash an empty
// one.
void TestYourList::displayLine_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("line");

    // The eight cases of amount, unit and note being empty or set.
    QTest::newRow("---") << ""
                         << ""
                         << "apples"
                         << ""
                         << "apples";
    QTest::newRow("--n") << ""
                         << ""
                         << "apples"
                         << "green"
                         << "apples  (green)";
    QTest::newRow("-u-") << ""
                         << "lb"
                         << "apples"
                         << ""
                         << "lb - apples";
    QTest::newRow("-un") << ""
                         << "lb"
                         << "apples"
                         << "green"
                         << "lb - apples  (green)";
    QTest::newRow("a--") << "2"
                         << ""
                         << "apples"
                         << ""
                         << "2 - apples";
    QTest::newRow("a-n") << "2"
                         << ""
                         << "apples"
                         << "green"
                         << "2 - apples  (green)";
    QTest::newRow("au-") << "2"
                         << "lb"
                         << "apples"
                         << ""
                         << "2 - lb - apples";
    QTest::newRow("aun") << "2"
                         << "lb"
                         << "apples"
                         << "green"
                         << "2 - lb - apples  (green)";

    QTest::newRow("eggs") << "3"
                          << ""
                          << "eggs"
                          << ""
                          << "3 - eggs";
    QTest::newRow("bread") << ""
                           << ""
                           << "bread"
                           << "wholemeal"
                           << "bread  (wholemeal)";
    // The note's own parentheses are kept and another pair is put around them.
    QTest::newRow("note with parentheses") << ""
                                           << ""
                                           << "apples"
                                           << "(big)"
                                           << "apples  ((big))";
    // Only an empty text counts as not set. The space is followed by " - ", so the line starts
    // with two spaces before the dash.
    QTest::newRow("amount of one space counts as set") << " "
                                                       << ""
                                                       << "apples"
                                                       << ""
                                                       << "  - apples";
    // Nothing is trimmed or changed in case. " 2 " plus " - " leaves two spaces before the first
    // dash, and the leading space of " Apples" leaves two after the second.
    QTest::newRow("texts kept as they stand") << " 2 "
                                              << "LB "
                                              << " Apples"
                                              << " x "
                                              << " 2  - LB  -  Apples  ( x )";
    // The texts are not escaped, so a display line cannot be split back into its parts with
    // certainty. Code that needs the amount or unit has to read the columns.
    QTest::newRow("separators inside texts are not special") << "1 - 2"
                                                             << "(kg)"
                                                             << "a - b"
                                                             << ")"
                                                             << "1 - 2 - (kg) - a - b  ())";
}

void TestYourList::displayLine() {
    QFETCH(QString, amount);
    QFETCH(QString, unit);
    QFETCH(QString, item);
    QFETCH(QString, note);
    QFETCH(QString, line);
    QCOMPARE(buildDisplayLine(amount, unit, item, note), line);
}

// Stores the same row again with another category: the column changes and the line does not.
void TestYourList::categoryNeverInDisplayLine() {
    YourList list;
    list.append(entry(QStringLiteral("apples"), QStringLiteral("2")));
    list.store(0, entry(QStringLiteral("apples"), QStringLiteral("2"), QString(), QString(),
                        QStringLiteral("Fruit")));
    QCOMPARE(list.at(0).displayLine, QStringLiteral("2 - apples"));
    QCOMPARE(list.at(0).category, QStringLiteral("Fruit"));
}

// Appends one entry at a time, with "pears" twice. Both stay, each with its own note, as the list
// neither sorts nor merges.
void TestYourList::appendKeepsOrderAndShowsDisplayLines() {
    YourList list;
    // Listens to the model's signals and checks its consistency on each change. In QtTest mode a
    // violation fails the running test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    // Not sorted: entries stay in the order they came.
    list.append(entry(QStringLiteral("pears")));
    list.append(entry(QStringLiteral("apples"), QStringLiteral("2"), QStringLiteral("lb")));
    list.append(entry(QStringLiteral("pears"), QString(), QString(), QStringLiteral("ripe")));

    QCOMPARE(list.count(), 3);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(inserted.count(), 3);
    // rowsInserted carries the parent, the first row and the last row, so argument 1 is the first
    // new row. The second append has to announce row 1.
    QCOMPARE(inserted.at(1).at(1).toInt(), 1);
    QCOMPARE(displayLines(list), QStringList({"pears", "2 - lb - apples", "pears  (ripe)"}));
    QCOMPARE(items(list), QStringList({"pears", "apples", "pears"}));
    QCOMPARE(list.at(1).unit, QStringLiteral("lb"));
    QCOMPARE(list.at(2).note, QStringLiteral("ripe"));
}

// A whole batch has to arrive with one rowsInserted, so that a view updates once and not once per
// entry.
void TestYourList::appendManyIsOneInsertion() {
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.append(entry(QStringLiteral("milk")));
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    // An empty batch must not be announced: beginInsertRows needs a last row that is not before
    // the first, which no rows cannot provide.
    list.appendMany({});
    QCOMPARE(inserted.count(), 0);

    // A file's display lines are kept as read, even when the rule would build another one.
    const QList<YourListEntry> read{YourListEntry{QStringLiteral("as stored"), QStringLiteral("1"),
                                                  QString(), QStringLiteral("eggs"), QString(),
                                                  uncategorized()},
                                    entry(QStringLiteral("bread"))};
    list.appendMany(read);
    QCOMPARE(inserted.count(), 1);
    // The new rows are 1 and 2, directly behind "milk". Both ends of the range are inclusive.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(displayLines(list), QStringList({"milk", "as stored", "bread"}));
    QCOMPARE(list.at(1), read.at(0));
}

void TestYourList::appendManyTakesOverMovedEntries() {
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    // Into an empty list the read entries are taken as they are, not copied.
    QList<YourListEntry> read{entry(QStringLiteral("eggs")), entry(QStringLiteral("bread"))};
    // Remembers where the entries lie in memory. constData() does not detach, so taking the
    // address does not itself cause a copy.
    const YourListEntry* storage = read.constData();
    list.appendMany(std::move(read));
    // The same address after the move shows that the list took over the storage of the argument.
    QCOMPARE(list.entries().constData(), storage);
    QCOMPARE(displayLines(list), QStringList({"eggs", "bread"}));

    // Behind existing rows they follow in order, as one insertion.
    QList<YourListEntry> more{entry(QStringLiteral("milk")), entry(QStringLiteral("tea"))};
    // Keeps the values for the comparison below, since more must not be relied on once it has been
    // moved from.
    const QList<YourListEntry> expected = more;
    list.appendMany(std::move(more));
    QCOMPARE(inserted.count(), 2);
    // The first insertion filled rows 0 and 1, so this one has to cover rows 2 to 3 in a single
    // signal.
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(inserted.at(1).at(2).toInt(), 3);
    QCOMPARE(list.at(2), expected.at(0));
    QCOMPARE(list.at(3), expected.at(1));
    QCOMPARE(displayLines(list), QStringList({"eggs", "bread", "milk", "tea"}));

    list.appendMany(QList<YourListEntry>());
    QCOMPARE(inserted.count(), 2);
}

// Replaces the entry in one row as a whole and leaves its neighbour alone. The spy is set up after
// the two appends and sees only the stores.
void TestYourList::storeReplacesEveryColumn() {
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.append(entry(QStringLiteral("milk")));
    list.append(entry(QStringLiteral("apples")));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    const YourListEntry stored =
        entry(QStringLiteral("apples"), QStringLiteral("2"), QStringLiteral("lb"),
              QStringLiteral("green"), QStringLiteral("Fruit"));
    list.store(1, stored);
    QCOMPARE(list.at(1), stored);
    QCOMPARE(list.at(0), entry(QStringLiteral("milk")));
    QCOMPARE(changed.count(), 1);
    // Argument 0 of dataChanged is the top left index, which has to point at the stored row.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);

    // A change of a hidden column alone is announced too.
    YourListEntry recategorized = stored;
    recategorized.category = QStringLiteral("Produce");
    // The shown text stays the same, but code that uses the category still has to hear of the
    // change. A store that skipped the signal for an equal line would fail here.
    list.store(1, recategorized);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(list.at(1).category, QStringLiteral("Produce"));
    QCOMPARE(list.data(list.index(1)).toString(), QStringLiteral("2 - lb - apples  (green)"));
}

void TestYourList::removeMovesLaterEntriesUp_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first") << 0 << QStringList{"b", "c"};
    QTest::newRow("middle") << 1 << QStringList{"a", "c"};
    QTest::newRow("last") << 2 << QStringList{"a", "b"};
}

// Removes one of three rows and checks that the rest close up in order with all their columns.
void TestYourList::removeMovesLaterEntriesUp() {
    QFETCH(int, row);
    QFETCH(QStringList, left);
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Each column text is derived from the name: "b" gets amount "b1", unit "b2", note "b3" and
    // category "b4". A column left behind when rows move up would show up as a foreign letter.
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        list.append(entry(name, name + u'1', name + u'2', name + u'3', name + u'4'));
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

    list.remove(row);
    QCOMPARE(list.count(), 2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), row);
    QCOMPARE(items(list), left);
    // Every column of a moved entry still belongs to it.
    for (int i = 0; i < list.count(); ++i) {
        const QString& name = left.at(i);
        QCOMPARE(list.at(i), entry(name, name + u'1', name + u'2', name + u'3', name + u'4'));
        // Checks the shown line too. If row 0 is removed, the new row 0 has to read "b1 - b2 - b
        // (b3)".
        QCOMPARE(list.data(list.index(i)).toString(),
                 buildDisplayLine(name + u'1', name + u'2', name, name + u'3'));
    }
}

// Rows "a".."e"; the stretch of `count` rows from `first` replaced by the items of `with`.
void TestYourList::replaceRowsPutsAStretchInPlace_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("with");
    QTest::addColumn<QStringList>("result");
    // The last three columns say how the change is announced. Old and new rows that overlap count
    // as changed, and only the surplus is removed or inserted: 3 rows replaced by 1 gives 1
    // changed and 2 removed, 1 replaced by 3 gives 1 changed and 2 inserted.
    QTest::addColumn<int>("changedRows");
    QTest::addColumn<int>("removedRows");
    QTest::addColumn<int>("insertedRows");
    QTest::newRow("one stored") << 2 << 1 << QStringList{"X"}
                                << QStringList{"a", "b", "X", "d", "e"} << 1 << 0 << 0;
    QTest::newRow("grown in the middle")
        << 1 << 1 << QStringList{"X", "Y", "Z"} << QStringList{"a", "X", "Y", "Z", "c", "d", "e"}
        << 1 << 0 << 2;
    QTest::newRow("put back in the middle")
        << 2 << 0 << QStringList{"X"} << QStringList{"a", "b", "X", "c", "d", "e"} << 0 << 0 << 1;
    // A start equal to the row count is valid when no rows are replaced; it means behind the last
    // row.
    QTest::newRow("appended") << 5 << 0 << QStringList{"X", "Y"}
                              << QStringList{"a", "b", "c", "d", "e", "X", "Y"} << 0 << 0 << 2;
    QTest::newRow("shrunk") << 1 << 3 << QStringList{"X"} << QStringList{"a", "X", "e"} << 1 << 2
                            << 0;
    QTest::newRow("tail removed") << 2 << 3 << QStringList{} << QStringList{"a", "b"} << 0 << 3
                                  << 0;
    QTest::newRow("everything") << 0 << 5 << QStringList{"X"} << QStringList{"X"} << 1 << 4 << 0;
    // Rows 4 and 5 are asked for but row 5 does not exist. The request is refused as a whole and
    // not cut down to row 4.
    QTest::newRow("out of range") << 4 << 2 << QStringList{"X"}
                                  << QStringList{"a", "b", "c", "d", "e"} << 0 << 0 << 0;
    QTest::newRow("before the start")
        << -1 << 1 << QStringList{"X"} << QStringList{"a", "b", "c", "d", "e"} << 0 << 0 << 0;
}

// Checks the resulting entries first and then the signals. The amount is the name plus '1', so an
// item that ended up with another row's amount would be noticed.
void TestYourList::replaceRowsPutsAStretchInPlace() {
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QStringList, with);
    QFETCH(QStringList, result);
    QFETCH(int, changedRows);
    QFETCH(int, removedRows);
    QFETCH(int, insertedRows);
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& name : QStringList{"a", "b", "c", "d", "e"})
        list.append(entry(name, name + u'1'));
    QList<YourListEntry> entries;
    for (const QString& name : with)
        entries.append(entry(name, name + u'1'));
    // The spies come after the five appends, so they record only what replaceRows announces.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    list.replaceRows(first, count, entries);
    QCOMPARE(items(list), result);
    for (int i = 0; i < list.count(); ++i)
        QCOMPARE(list.at(i), entry(result.at(i), result.at(i) + u'1'));
    // Turns the inclusive row range of the first signal into a number of rows: first 2 and last 3
    // give 3 - 2 + 1 = 2. No signal counts as 0 rows.
    const auto rowsIn = [](const QSignalSpy& spy) {
        return spy.isEmpty() ? 0 : spy.at(0).at(2).toInt() - spy.at(0).at(1).toInt() + 1;
    };
    // dataChanged carries two model indexes and not row numbers, so the rows have to be taken from
    // the top left and bottom right index.
    const auto changedIn = [](const QSignalSpy& spy) {
        return spy.isEmpty() ? 0
                             : spy.at(0).at(1).toModelIndex().row() -
                                   spy.at(0).at(0).toModelIndex().row() + 1;
    };
    // Has to hold before the counts below mean anything, because both lambdas look only at the
    // first signal of a spy. It also demands one joint signal for a stretch of rows.
    QVERIFY(changed.count() <= 1 && removed.count() <= 1 && inserted.count() <= 1);
    QCOMPARE(changedIn(changed), changedRows);
    QCOMPARE(rowsIn(removed), removedRows);
    QCOMPARE(rowsIn(inserted), insertedRows);
}

// The list in the test has rows 0 and 1, so 2 is the first row past the end.
void TestYourList::outOfRangeChangesNothing_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << 2;
    QTest::newRow("far") << 1000;
}

// store and remove ignore a row that does not exist, and they send no signal either, so a view is
// not told of a change that did not happen.
void TestYourList::outOfRangeChangesNothing() {
    QFETCH(int, row);
    YourList list;
    list.append(entry(QStringLiteral("a")));
    list.append(entry(QStringLiteral("b")));
    // This copy shares its storage with the list until one of them is modified, and it then keeps
    // the old values.
    const QList<YourListEntry> before = list.entries();
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    list.store(row, entry(QStringLiteral("x")));
    list.remove(row);
    QCOMPARE(list.entries(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
}

void TestYourList::clearEmpties() {
    YourList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    // Clearing a list that is already empty sends no reset, which spares a view from dropping its
    // selection and scroll position for nothing.
    list.clear();
    QCOMPARE(reset.count(), 0);
    list.append(entry(QStringLiteral("a")));
    list.append(entry(QStringLiteral("b")));
    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.rowCount(), 0);
    // Two rows disappear with one reset. The append that follows shows that the list can be used
    // again and starts at row 0.
    QCOMPARE(reset.count(), 1);
    list.append(entry(QStringLiteral("c")));
    QCOMPARE(displayLines(list), QStringList{"c"});
}

// The display line is given out for the display and edit roles. The tool tip role gets an invalid
// QVariant, which a view takes as no value.
void TestYourList::dataOnlyForDisplayRoles() {
    YourList list;
    list.append(entry(QStringLiteral("apples"), QStringLiteral("2")));
    const QModelIndex at = list.index(0);
    QCOMPARE(list.data(at, Qt::DisplayRole).toString(), QStringLiteral("2 - apples"));
    QCOMPARE(list.data(at, Qt::EditRole).toString(), QStringLiteral("2 - apples"));
    QVERIFY(!list.data(at, Qt::ToolTipRole).isValid());
    // Row 1 does not exist, so index() returns an invalid index; data() has to answer it with an
    // invalid value and not reach into the entries.
    QVERIFY(!list.data(list.index(1), Qt::DisplayRole).isValid());
    // A row of a flat list has no children. Returning the list's size for a valid parent would
    // make each row look like the root of another list.
    QCOMPARE(list.rowCount(at), 0);
}

// The model needs only a QCoreApplication, so these tests also run without a display.
QTEST_GUILESS_MAIN(TestYourList)
#include "tst_core_your_list.moc"
