/*
 * Checks the differences kept between two versions of a list and how they carry one version into
 * the other. changedStretch is tried on rows of single letters, and each stretch found is spliced
 * into both versions to rebuild the other. MemorizedChanges is built from the records before and
 * after a step, then undone and redone, in that order, on a MemorizedList that starts in the state
 * after the step. Two tests add removals: one made outside the step, one that is the step itself.
 */
#include "core/list_changes.h"

#include <QTest>

using namespace tallyvan;

// Lets QList<MemorizedRecord> serve as a test data column, which goes through QVariant. It must
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(tallyvan::MemorizedRecord)

namespace {

// The last two fields are the same in every record, so records differ only in item, amount and
// unit.
MemorizedRecord record(const QString& item, const QString& amount, const QString& unit = {}) {
    return MemorizedRecord{amount, unit, item, QString(), QStringLiteral("Food")};
}

MemorizedList memorizedOf(const QList<MemorizedRecord>& records) {
    MemorizedList list;
    list.setLoaded(records);
    return list;
}

// Makes each character a row of its own, so that short strings in the table can stand for whole
// lists.
QStringList letters(const QString& text) {
    QStringList list;
    for (QChar c : text)
        list.append(QString(c));
    return list;
}

} // namespace

class TestListChanges : public QObject {
    Q_OBJECT
private slots:
    void stretch_data();
    void stretch();
    void sharedListsAreEqualUnread();
    void memorizedUndoAndRedo_data();
    void memorizedUndoAndRedo();
    void memorizedUndoKeepsRecordsRemovedSince();
    void memorizedRemovalsAreKeptWhole();
};

// Lists of one-letter rows: the stretch found, and rebuilding either version from the other.
void TestListChanges::stretch_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("oldRows");
    QTest::addColumn<QString>("newRows");
    // A first of -1 marks the cases where no stretch should be found at all.
    QTest::newRow("same") << "abc"
                          << "abc" << -1 << ""
                          << "";
    QTest::newRow("both empty") << ""
                                << "" << -1 << ""
                                << "";
    QTest::newRow("one changed") << "abcd"
                                 << "abXd" << 2 << "c"
                                 << "X";
    // Here first equals the length of the old list: the new rows go in just past its end.
    QTest::newRow("appended") << "ab"
                              << "abcd" << 2 << ""
                              << "cd";
    QTest::newRow("to an empty list") << ""
                                      << "abc" << 0 << ""
                                      << "abc";
    QTest::newRow("removed in the middle") << "abcd"
                                           << "abd" << 2 << "c"
                                           << "";
    QTest::newRow("cleared") << "abc"
                             << "" << 0 << "abc"
                             << "";
    // There is a single stretch, not one per change, so the unchanged "bc" in the middle is
    // carried along in both versions.
    QTest::newRow("first and last changed") << "abcd"
                                            << "XbcY" << 0 << "abcd"
                                            << "XbcY";
    // A row removed from a run of equal rows: the stretch is one row wherever it is put.
    QTest::newRow("equal rows") << "aaaa"
                                << "aaa" << 3 << "a"
                                << "";
}

void TestListChanges::stretch() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, first);
    QFETCH(QString, oldRows);
    QFETCH(QString, newRows);
    const QStringList oldList = letters(before);
    const QStringList newList = letters(after);
    const std::optional<ChangedStretch<QString>> found = changedStretch(oldList, newList);
    QCOMPARE(found.has_value(), first >= 0);
    // Nothing more to check without a stretch, and reading an empty optional below would be
    // undefined.
    if (!found)
        return;
    QCOMPARE(found->first, first);
    QCOMPARE(found->before, letters(oldRows));
    QCOMPARE(found->after, letters(newRows));

    // The old rows are cut out and the new ones put in their place. For "abcd" to "abXd" that is
    // "ab" + "X" + "d", the tail starting at 2 + 1 = 3.
    QStringList rebuilt = oldList.mid(0, found->first) + found->after +
                          oldList.mid(found->first + found->before.size());
    QCOMPARE(rebuilt, newList);
    // The same splice the other way: the tail is now measured by the size of after, as the new
    // list is the one being cut.
    rebuilt = newList.mid(0, found->first) + found->before +
              newList.mid(found->first + found->after.size());
    QCOMPARE(rebuilt, oldList);
}

void TestListChanges::sharedListsAreEqualUnread() {
    const QStringList list = letters(QStringLiteral("abc"));
    // Copying a QStringList shares its data until one side is written to.
    const QStringList copy = list;
    QVERIFY(!changedStretch(list, copy));
    QStringList changed = list;
    // Writing detaches changed from list, so list keeps its "b" and the two differ at row 1.
    changed[1] = QStringLiteral("X");
    QVERIFY(changedStretch(list, changed));
}

// Records before a step and after it: undo gives the first back, redo the second.
void TestListChanges::memorizedUndoAndRedo_data() {
    QTest::addColumn<QList<MemorizedRecord>>("before");
    QTest::addColumn<QList<MemorizedRecord>>("after");
    const MemorizedRecord apples = record(QStringLiteral("apples"), QStringLiteral("1"));
    const MemorizedRecord apples2 =
        record(QStringLiteral("apples"), QStringLiteral("2"), QStringLiteral("lb"));
    const MemorizedRecord pears = record(QStringLiteral("pears"), QStringLiteral("3"));
    const MemorizedRecord pears4 = record(QStringLiteral("pears"), QStringLiteral("4"));
    const MemorizedRecord milk = record(QStringLiteral("milk"), QString());
    QTest::newRow("nothing") << QList{apples} << QList{apples};
    QTest::newRow("overwritten") << QList{apples, pears} << QList{apples2, pears};
    QTest::newRow("appended") << QList{apples} << QList{apples, milk};
    QTest::newRow("appended to none") << QList<MemorizedRecord>{} << QList{milk};
    QTest::newRow("overwritten and appended")
        << QList{apples, pears} << QList{apples2, pears4, milk};
    // A "Memory" file can hold an item twice: remember overwrites the last one, and so must undo.
    QTest::newRow("item twice") << QList{apples, pears, apples} << QList{apples, pears, apples2};
}

void TestListChanges::memorizedUndoAndRedo() {
    QFETCH(QList<MemorizedRecord>, before);
    QFETCH(QList<MemorizedRecord>, after);
    const MemorizedChanges changes = MemorizedChanges::between(before, after);
    // A step that altered nothing must count as empty, and one that altered something must not.
    QCOMPARE(changes.isEmpty(), before == after);
    // Undo expects the list as the step left it, so the test starts from after, and redo then
    // starts from the result of undo.
    MemorizedList memorized = memorizedOf(after);
    changes.undo(memorized);
    QCOMPARE(memorized.records(), before);
    changes.redo(memorized);
    QCOMPARE(memorized.records(), after);
    // The index the look-ups use follows: the first record of each item is found.
    for (int j = 0; j < after.size(); ++j)
        QCOMPARE(memorized.at(memorized.lookup(after.at(j).item)).item, after.at(j).item);
}

// The Memorized list window may remove records between a step and its undo; undo and redo then
// leave them removed and still put back the others, wherever they moved.
void TestListChanges::memorizedUndoKeepsRecordsRemovedSince() {
    const MemorizedRecord apples = record(QStringLiteral("apples"), QStringLiteral("1"));
    const MemorizedRecord apples2 = record(QStringLiteral("apples"), QStringLiteral("2"));
    const MemorizedRecord pears = record(QStringLiteral("pears"), QStringLiteral("3"));
    const MemorizedRecord pears4 = record(QStringLiteral("pears"), QStringLiteral("4"));
    const MemorizedRecord milk = record(QStringLiteral("milk"), QString());
    // The step overwrote both records and appended "milk".
    const MemorizedChanges changes =
        MemorizedChanges::between({apples, pears}, {apples2, pears4, milk});
    MemorizedList memorized = memorizedOf({apples2, pears4, milk});
    memorized.remove(0); // apples
    // "pears" has moved from index 1 to 0 and still gets its old amount back. The appended "milk"
    // goes, and the removed "apples" isn't brought back.
    changes.undo(memorized);
    QCOMPARE(memorized.records(), (QList{pears}));
    // "pears" is overwritten again and "milk" appended again; "apples" stays away in this
    // direction too.
    changes.redo(memorized);
    QCOMPARE(memorized.records(), (QList{pears4, milk}));
}

void TestListChanges::memorizedRemovalsAreKeptWhole() {
    const MemorizedRecord apples = record(QStringLiteral("apples"), QStringLiteral("1"));
    const MemorizedRecord pears = record(QStringLiteral("pears"), QStringLiteral("3"));
    // Here the removal of "apples" is the step itself, unlike in the test above, so undo has to
    // bring the record back.
    const MemorizedChanges changes = MemorizedChanges::between({apples, pears}, {pears});
    QVERIFY(!changes.isEmpty());
    MemorizedList memorized = memorizedOf({pears});
    changes.undo(memorized);
    // "apples" returns to the front, where it was, and not to the end of the list.
    QCOMPARE(memorized.records(), (QList{apples, pears}));
    changes.redo(memorized);
    QCOMPARE(memorized.records(), (QList{pears}));
}

QTEST_GUILESS_MAIN(TestListChanges)
#include "tst_core_list_changes.moc"
