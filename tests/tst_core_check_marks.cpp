// Checks belong to their entries: they follow them through the list's changes and come back from
// their file by identity.
#include "core/check_file.h"
#include "core/check_marks.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

YourListEntry entry(const QString& item, const QString& amount = {}) {
    return {buildDisplayLine(amount, {}, item, {}), amount, {}, item, {}, QStringLiteral("Fruit")};
}

// Adds to whatever the list already holds, in one appendMany call; it doesn't clear first.
void fill(YourList& list, const QStringList& items) {
    QList<YourListEntry> entries;
    for (const QString& item : items)
        entries.append(entry(item));
    list.appendMany(entries);
}

// Turns checked rows into item names, so a test can show that a check stayed with its entry while
// the row number changed.
QStringList checkedItems(const YourList& list, const CheckMarks& checks) {
    QStringList items;
    for (int row : checks.checkedRows())
        items.append(list.at(row).item);
    return items;
}

// A short write counts as a failure too. The file is closed when it goes out of scope, before the
// caller reads it.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCoreCheckMarks : public QObject {
    Q_OBJECT
private slots:
    void checksFollowTheirEntries();
    void anotherItemInTheRowIsAnotherEntry();
    void resetDropsChecksAndIdentitiesBringThemBack();
    void identitiesTellDuplicatesApart();
    void checkFileRoundTrip();
    void checkFileOfAnotherListIsNotRead();
    void damagedPairCostsOnlyItself();
    void unreadableCheckFileIsNeverWrittenOver();
};

void TestCoreCheckMarks::checksFollowTheirEntries() {
    YourList list;
    fill(list, {"apples", "milk", "bread", "eggs"});
    // From here on the test changes only the list and never tells checks about it; the marks must
    // follow on their own.
    CheckMarks checks(list);
    QSignalSpy changed(&checks, &CheckMarks::changed);
    checks.setChecked(1, true); // milk
    checks.setChecked(3, true); // eggs
    QCOMPARE(checks.checkedCount(), 2);

    list.remove(0); // a row above goes
    QCOMPARE(checkedItems(list, checks), (QStringList{"milk", "eggs"}));
    list.append(entry("tea"));
    // Replacing zero rows at 0 is an insertion: "rice" takes row 0 and "milk" moves back from row
    // 0 to 1, which is the row stored to and removed below.
    list.replaceRows(0, 0, {entry("rice")}); // a row above comes
    QCOMPARE(checkedItems(list, checks), (QStringList{"milk", "eggs"}));
    list.store(1, entry("milk", "2")); // an edit keeps it
    QCOMPARE(checkedItems(list, checks), (QStringList{"milk", "eggs"}));
    list.remove(1); // deleting it takes it along
    QCOMPARE(checkedItems(list, checks), QStringList{"eggs"});
    QCOMPARE(checks.checkedCount(), 1);
    // A lower bound, so that extra signals do no harm. The steps above hold two checks set, two
    // shifts of the checked rows and the removal of a checked entry.
    QVERIFY(changed.count() >= 5);

    checks.uncheckAll();
    QCOMPARE(checks.checkedCount(), 0);
    QVERIFY(checks.checkedRows().isEmpty());
}

void TestCoreCheckMarks::anotherItemInTheRowIsAnotherEntry() {
    YourList list;
    fill(list, {"apples", "milk"});
    CheckMarks checks(list);
    checks.setChecked(0, true);
    // Created after setChecked, so that it counts only what the replacement causes.
    QSignalSpy rowChanged(&checks, &CheckMarks::checkChanged);
    // Row 0 gets another item and loses its check. Row 1 gets "milk" again and was unchecked, so
    // one signal is expected, for row 0.
    list.replaceRows(0, 2, {entry("pears"), entry("milk")}); // as an undo puts rows back
    QCOMPARE(checks.checkedCount(), 0);
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.first().first().toInt(), 0);
}

void TestCoreCheckMarks::resetDropsChecksAndIdentitiesBringThemBack() {
    YourList list;
    fill(list, {"apples", "milk", "apples"});
    CheckMarks checks(list);
    checks.setChecked(2, true);
    // Taken before the list is cleared, as clearing drops the checks. Occurrences count from 0, so
    // row 2, the second "apples", is {"apples", 1}.
    const QList<EntryIdentity> kept = checks.checkedIdentities();
    QCOMPARE(kept, (QList<EntryIdentity>{{"apples", 1}}));

    // A reload: the list is read again with a new entry on top.
    list.clear();
    QCOMPARE(checks.checkedCount(), 0);
    fill(list, {"tea", "apples", "milk", "apples"});
    checks.setCheckedIdentities(kept);
    // With "tea" on top the second "apples" is now at row 3.
    QCOMPARE(checks.checkedRows(), QList<int>{3});
}

void TestCoreCheckMarks::identitiesTellDuplicatesApart() {
    YourList list;
    fill(list, {"apples", "apples", "milk", "apples"});
    CheckMarks checks(list);
    // {"apples", 2} is row 3 and {"milk", 0} is row 2. The other three match no entry and are
    // passed over; the rows come back ascending, not in the order given.
    checks.setCheckedIdentities(
        {{"apples", 2}, {"milk", 0}, {"milk", 1}, {"bread", 0}, {"apples", -1}});
    QCOMPARE(checks.checkedRows(), (QList<int>{2, 3}));
    // The first "apples" goes: the third becomes the second, and keeps its check.
    list.remove(0);
    QCOMPARE(checks.checkedIdentities(), (QList<EntryIdentity>{{"milk", 0}, {"apples", 1}}));
}

void TestCoreCheckMarks::checkFileRoundTrip() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Checks");
    // The quotes in the name must survive being written into the check file and compared on
    // reading. The test uses this path only as text and never creates the list.
    const QString listPath = dir.filePath("Week \"big\".yrl");
    const QString path = checkFilePath(folder, listPath);
    QVERIFY(path.startsWith(folder));
    QVERIFY(path != checkFilePath(folder, dir.filePath("Other.yrl")));

    const CheckFile checks{listPath, {{"apples", 0}, {"crème fraîche", 3}, {"say \"hi\"", 0}}};
    QString error;
    QVERIFY2(writeCheckFile(path, checks, &error), qPrintable(error));
    // Starts as true, so the check below passes only if a clean read sets it to false.
    bool damaged = true;
    QCOMPARE(readCheckFile(path, listPath, &damaged), checks);
    QVERIFY(!damaged);

    // No checks left: nothing kept.
    QVERIFY(writeCheckFile(path, CheckFile{listPath, {}}));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readCheckFile(path, listPath), std::nullopt);
}

void TestCoreCheckMarks::checkFileOfAnotherListIsNotRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath("checks");
    QVERIFY(writeCheckFile(path, CheckFile{"/lists/a.yrl", {{"apples", 0}}}));
    QCOMPARE(readCheckFile(path, "/lists/b.yrl"), std::nullopt);
    // A readable pair but no header line naming its list: without that the file can't be matched
    // to a list, so nothing is read.
    QVERIFY(writeBytes(path, "\"apples\"\r\n\"0\"\r\n"));
    QCOMPARE(readCheckFile(path, "/lists/a.yrl"), std::nullopt);
}

void TestCoreCheckMarks::damagedPairCostsOnlyItself() {
    QTemporaryDir dir;
    const QString path = dir.filePath("checks");
    // After the header, "apples" 0 and "bread" 1 are good pairs. Between them stand a count that
    // is no number, an empty item and a negative count, and the last line lacks its count. Reading
    // has to go on past each bad pair to reach "bread".
    QVERIFY(writeBytes(path, "\"Checks\",\"1\",\"/l.yrl\"\r\n\"apples\",\"0\"\r\n"
                             "\"milk\",\"many\"\r\n\"\",\"0\"\r\n\"eggs\",\"-2\"\r\n"
                             "\"bread\",\"1\"\r\n\"tea\""));
    bool damaged = false;
    const std::optional<CheckFile> checks = readCheckFile(path, "/l.yrl", &damaged);
    QVERIFY(checks);
    QCOMPARE(checks->checked, (QList<EntryIdentity>{{"apples", 0}, {"bread", 1}}));
    QVERIFY(damaged);
}

void TestCoreCheckMarks::unreadableCheckFileIsNeverWrittenOver() {
    // Something that is there but does not read (a folder in its place: root reads every file).
    QTemporaryDir dir;
    const QString path = dir.filePath("checks");
    // The subfolder keeps the folder at path from being empty, so it can't be removed as an empty
    // directory either.
    QVERIFY(QDir().mkpath(path + "/inside"));
    QString error;
    QVERIFY(!writeCheckFile(path, CheckFile{"/l.yrl", {{"milk", 0}}}, &error));
    QVERIFY(!error.isEmpty());
    // Writing no checks normally removes the file, so this path has to refuse as well.
    QVERIFY(!writeCheckFile(path, CheckFile{"/l.yrl", {}}, &error));
    QVERIFY(QFileInfo(path + "/inside").isDir());
}

QTEST_GUILESS_MAIN(TestCoreCheckMarks)
#include "tst_core_check_marks.moc"
