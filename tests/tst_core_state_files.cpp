/*
 * Checks how start-up state is read from and written to a data directory. Most tests write exact
 * bytes into a temporary directory, take a StateDirectory listing of it, pass that to
 * readStartupState and compare the fields of the returned StartupState. The listing is a snapshot,
 * so files have to exist before the StateDirectory is constructed; a test that changes the disk
 * later does so to check exactly that. The tests further down drive writeTitleFile,
 * writeWordListStateFile and writeMemoryFile, comparing the bytes on disk or reading them back
 * through a fresh listing.
 */
#include "core/record_file.h"
#include "core/state_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tallyvan;

namespace {

// WriteOnly creates a missing file and empties an existing one, and without the Text flag "\r\n"
// reaches the disk unchanged. The file is closed when f goes out of scope, so a reader started
// after the call sees the whole content.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unopenable file and an empty one both give an empty array. The callers compare with non-empty
// bytes, so a match also proves that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins the five fields of each record with '|' so that a failed comparison prints whole records.
// Empty fields keep their place: "||milk||Dairy" is a record with only an item and a category.
QStringList memoryRows(const StartupState& state) {
    QStringList rows;
    for (const MemorizedRecord& r : state.memory)
        rows.append(QStringList{r.amount, r.unit, r.item, r.note, r.category}.join(u'|'));
    return rows;
}

// A file every read fails on, also for root: the kernel refuses to read this one at offset 0.
constexpr const char* kUnreadable = "/proc/self/mem";

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data only supplies the rows for the
// test of the same name. A new test has to be declared among the slots or it will not run.
class TestStateFiles : public QObject {
    Q_OBJECT

private slots:
    void namesAreFixed();
    void presenceIsExact_data();
    void presenceIsExact();
    void presenceIgnoresNonFiles();
    void listingIsTakenOnce();
    void firstStartIsStartState();
    void readsEveryFile();
    void anyKindAndTextTargets();
    void masterListOnlyFromListedFile_data();
    void masterListOnlyFromListedFile();
    void incompleteRecords_data();
    void incompleteRecords();
    void brokenFileLeavesOthers_data();
    void brokenFileLeavesOthers();
    void writersBytes();
    void emptyListsWriteMarker();
    void secondStartAfterFirstRun();
    void roundTripOfEveryValue();
    void failedWriteKeepsOldFile();
};

// Spells the file names out again as literals, so that a changed constant fails here. The other
// tests create many files by literal name and rely on the reader asking for the same spelling.
void TestStateFiles::namesAreFixed() {
    const QStringList names{statefile::File,    statefile::Police, statefile::UnitY,
                            statefile::NoteY,   statefile::CatY,   statefile::Labels,
                            statefile::Labels2, statefile::Units,  statefile::Notes,
                            statefile::Memory,  statefile::DefFont};
    QCOMPARE(names, QStringList({"File", "Police", "UnitY", "NoteY", "CatY", "Labels", "Labels2",
                                 "Units", "Notes", "Memory", "DefFont"}));
}

// Each row creates one file and asks for one name. Opening the file would not settle the
// letter-case rows on a file system that ignores case, so presence has to come from comparing the
// name with the listing.
void TestStateFiles::presenceIsExact_data() {
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("present");
    QTest::newRow("exact") << "Memory"
                           << "Memory" << true;
    QTest::newRow("upper case on disk") << "MEMORY"
                                        << "Memory" << false;
    QTest::newRow("lower case on disk") << "memory"
                                        << "Memory" << false;
    // Only the case of the last letter differs, 'Y' on disk and 'y' in the question.
    QTest::newRow("one letter differs") << "UnitY"
                                        << "Unity" << false;
    QTest::newRow("with extension") << "Memory.txt"
                                    << "Memory" << false;
    // Names are not trimmed before they are compared.
    QTest::newRow("trailing space") << "Memory "
                                    << "Memory" << false;
    QTest::newRow("master list") << "Food.drl"
                                 << "Food.drl" << true;
    QTest::newRow("master list extension case") << "Food.DRL"
                                                << "Food.drl" << false;
    // Qt directory listings leave out names with a leading dot unless hidden files are asked for,
    // so this row fails if the listing loses that.
    QTest::newRow("hidden file counts") << ".drl"
                                        << ".drl" << true;
}

void TestStateFiles::presenceIsExact() {
    QFETCH(QString, onDisk);
    QFETCH(QString, asked);
    QFETCH(bool, present);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(onDisk), "\"x\"\r\n"));
    const StateDirectory state(dir.path());
    QCOMPARE(state.isPresent(asked), present);
    // The name that was really written has to be found in each row. That shows that a false result
    // above comes from the comparison and not from a file that is missing.
    QCOMPARE(state.isPresent(onDisk), true);
    // The path is built from the name alone, so it is also right for a name that is not present.
    QCOMPARE(state.filePath(asked), QDir(dir.path()).filePath(asked));
}

// Gives state file names to a directory, links, a pipe and a file in a subfolder. Only a regular
// file, or a link that leads to one, may count as present.
void TestStateFiles::presenceIgnoresNonFiles() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Memory")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("target")), "\"a\"\r\n"));
    // QFile::link takes the existing target first and the new link second. "gone" is not created,
    // which makes NoteY a broken link.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), dir.filePath("UnitY")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath("NoteY")));
    QVERIFY(QFile::link(dir.path(), dir.filePath("CatY")));
    // Opening a pipe for reading waits until someone opens it for writing. The kind of entry
    // therefore has to be checked before anything is opened, or start-up would hang here.
    QVERIFY(mkfifo(qPrintable(dir.filePath(QStringLiteral("File"))), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The listing covers the top level only, so this file is found neither by its bare name nor by
    // a name that contains the folder.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("sub/Labels")), ""));

    const StateDirectory state(dir.path());
    QVERIFY(!state.isPresent(QStringLiteral("Memory"))); // a directory
    QVERIFY(state.isPresent(QStringLiteral("UnitY")));   // a link to a file is a file
    QVERIFY(!state.isPresent(QStringLiteral("NoteY")));  // a broken link
    QVERIFY(!state.isPresent(QStringLiteral("CatY")));   // a link to a directory
    QVERIFY(!state.isPresent(QStringLiteral("File")));   // a pipe would block a read
    QVERIFY(!state.isPresent(QStringLiteral("Labels"))); // only in a subfolder
    QVERIFY(!state.isPresent(QStringLiteral("sub/Labels")));
    QVERIFY(!state.isPresent(QString()));

    // Start-up reads what it can and never waits on the pipe.
    const StartupState read = readStartupState(state);
    // File is the pipe and counts as absent, so the title keeps its default. UnitY is read through
    // its link and yields the one item of the target.
    QCOMPARE(read.masterTitle, QStringLiteral("Untitled"));
    QCOMPARE(read.units, QStringList{"a"});
    QVERIFY(read.notes.isEmpty());
    QVERIFY(read.categories.isEmpty());
    QVERIFY(read.memory.isEmpty());
}

// NoteY is created after the listing and stays unknown both to isPresent and to the reading that
// uses the same StateDirectory. One start-up thus works from one view of the directory, even if
// files appear meanwhile.
void TestStateFiles::listingIsTakenOnce() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("UnitY")), "\"kg\"\r\n"));
    const StateDirectory state(dir.path());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("NoteY")), "\"ripe\"\r\n"));
    QVERIFY(!state.isPresent(QStringLiteral("NoteY")));
    const StartupState read = readStartupState(state);
    QCOMPARE(read.units, QStringList{"kg"});
    QVERIFY(read.notes.isEmpty());
}

// With no files at all the title is "Untitled" and each list and label is empty. These are the
// defaults that the other tests expect whenever a file is absent or unusable.
void TestStateFiles::firstStartIsStartState() {
    QTemporaryDir dir;
    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(read.masterTitle, QStringLiteral("Untitled"));
    QVERIFY(read.masterItems.isEmpty());
    QVERIFY(read.units.isEmpty());
    QVERIFY(read.notes.isEmpty());
    QVERIFY(read.categories.isEmpty());
    QVERIFY(read.unitsFileLabel.isEmpty());
    QVERIFY(read.notesFileLabel.isEmpty());
    QVERIFY(read.memory.isEmpty());

    // A data directory that does not exist is treated like an empty one, so callers need not
    // create it before reading.
    const StartupState missingDir = readStartupState(StateDirectory(dir.filePath("nowhere")));
    QCOMPARE(missingDir.masterTitle, QStringLiteral("Untitled"));
    QVERIFY(missingDir.memory.isEmpty());
}

// Reads a complete set of files in one go. The title in File decides which Master List is opened:
// "Food" leads to "Food.drl", so reading File has to come first.
void TestStateFiles::readsEveryFile() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("File"), "\"Food\"\r\n"));
    QVERIFY(writeFile(dir.filePath("Food.drl"), "\"pears\"\r\n\"apples\"\r\n\"Milk\"\r\n"));
    QVERIFY(writeFile(dir.filePath("UnitY"), "\"lb\"\r\n\"kg\"\r\n"));
    QVERIFY(writeFile(dir.filePath("NoteY"), "\"ripe\"\r\n"));
    QVERIFY(writeFile(dir.filePath("CatY"), "\"Fruit\"\r\n\"Dairy\"\r\n"));
    QVERIFY(writeFile(dir.filePath("Labels"), "\"a.unt\",\"a.nts\"\r\n\"b.unt\",\"b.nts\"\r\n"));
    // The fields of a memory record stand in the order amount, unit, item, note, category. The
    // second record has empty fields and still counts, because all five are there.
    QVERIFY(writeFile(dir.filePath("Memory"), "\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n"
                                              "\"\",\"\",\"milk\",\"\",\"Dairy\"\r\n"));

    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(read.masterTitle, QStringLiteral("Food"));
    QCOMPARE(read.masterItems, QStringList({"pears", "apples", "Milk"})); // file order
    QCOMPARE(read.units, QStringList({"lb", "kg"}));
    QCOMPARE(read.notes, QStringList{"ripe"});
    QCOMPARE(read.categories, QStringList({"Fruit", "Dairy"}));
    // A later "Labels" record overwrites an earlier one.
    QCOMPARE(read.unitsFileLabel, QStringLiteral("b.unt"));
    QCOMPARE(read.notesFileLabel, QStringLiteral("b.nts"));
    QCOMPARE(memoryRows(read), QStringList({"2|lb|apples|green|Fruit", "||milk||Dairy"}));
}

void TestStateFiles::anyKindAndTextTargets() {
    // State files are read into any-kind targets; the Master List file into text targets.
    QTemporaryDir dir;
    // An unquoted number still makes a title, and the suffix is added to its text: 12 leads to
    // "12.drl".
    QVERIFY(writeFile(dir.filePath("File"), "12\r\n"));
    // A text target keeps the characters of an unquoted field and drops the space before the
    // comma, so "9.50 " becomes "9.50" and #TRUE# stays as written.
    QVERIFY(writeFile(dir.filePath("12.drl"), "#TRUE#,9.50 ,\"x\"\r\n"));
    // An any-kind target interprets unquoted fields: #TRUE# becomes "True" and 9.50 becomes "9.5".
    // The quoted "#FALSE#" remains text, and the nothing between the two commas is an item of its
    // own, giving four units.
    QVERIFY(writeFile(dir.filePath("UnitY"), "#TRUE#,9.50 ,,\"#FALSE#\"\r\n"));
    QVERIFY(writeFile(dir.filePath("Memory"), "1.50,#FALSE#,apples,,\"Fruit\"\r\n"));
    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(read.masterTitle, QStringLiteral("12"));
    QCOMPARE(read.masterItems, QStringList({"#TRUE#", "9.50", "x"}));
    QCOMPARE(read.units, QStringList({"True", "9.5", "", "#FALSE#"}));
    QCOMPARE(memoryRows(read), QStringList{"1.5|False|apples||Fruit"});
}

// The title is kept as read in each row, whatever it contains. Items are loaded only if the title
// plus ".drl" is the exact name of a file listed in the data directory itself.
void TestStateFiles::masterListOnlyFromListedFile_data() {
    QTest::addColumn<QByteArray>("fileRecord");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("listed") << QByteArray("\"Food\"\r\n") << "Food" << QStringList{"bread"};
    QTest::newRow("other letter case") << QByteArray("\"food\"\r\n") << "food" << QStringList();
    QTest::newRow("missing list") << QByteArray("\"Trip\"\r\n") << "Trip" << QStringList();
    QTest::newRow("path into a subfolder")
        << QByteArray("\"sub/Food\"\r\n") << "sub/Food" << QStringList();
    QTest::newRow("path out of the directory")
        << QByteArray("\"../outside/Food\"\r\n") << "../outside/Food" << QStringList();
    // The temporary path is known only at run time, so the test replaces @ABS@ in the record and
    // in the expected title.
    QTest::newRow("absolute path") << QByteArray("\"@ABS@\"\r\n") << "@ABS@" << QStringList();
    // An empty file holds no field, so the default title stays. In the next row a lone line end is
    // one empty field, which does replace the title.
    QTest::newRow("empty File keeps Untitled") << QByteArray() << "Untitled" << QStringList();
    QTest::newRow("blank File gives an empty title") << QByteArray("\r\n") << "" << QStringList();
    QTest::newRow("File names an empty list")
        << QByteArray("\"Empty\"\r\n") << "Empty" << QStringList();
}

void TestStateFiles::masterListOnlyFromListedFile() {
    QFETCH(QByteArray, fileRecord);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QTemporaryDir base;
    QDir root(base.path());
    QVERIFY(root.mkpath("data/sub") && root.mkpath("outside"));
    const QString data = root.filePath("data");
    // The same list is put in all three folders, so the path rows point at files that really
    // exist. An empty result then means the path was refused and not that nothing was there.
    for (const QString& lists : {data, data + "/sub", root.filePath("outside")})
        QVERIFY(writeFile(lists + "/Food.drl", "\"bread\"\r\n"));
    QVERIFY(writeFile(data + "/Empty.drl", ""));
    // The suffix is left off because the reader adds ".drl" to the title.
    const QString absolute = data + "/sub/Food";
    fileRecord.replace("@ABS@", absolute.toUtf8());
    title.replace(QStringLiteral("@ABS@"), absolute);
    QVERIFY(writeFile(data + "/File", fileRecord));

    const StartupState read = readStartupState(StateDirectory(data));
    QCOMPARE(read.masterTitle, title);
    QCOMPARE(read.masterItems, items);
}

// A memory record counts only when all five fields could be read, and the two labels are taken
// over only as a pair. Fields of a record cut off by the end of the file are dropped.
void TestStateFiles::incompleteRecords_data() {
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QByteArray>("labels");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("labelTexts");
    // The marker for an empty list is a single empty field. That is fewer than a memory record
    // needs, so no row results.
    QTest::newRow("empty-list markers")
        << QByteArray("\"\"\r\n") << QByteArray("\"\"\r\n") << QStringList() << QStringList{"", ""};
    QTest::newRow("empty files") << QByteArray() << QByteArray() << QStringList()
                                 << QStringList{"", ""};
    // "y.unt" has no partner, so the earlier pair stays complete; taking it over would mix the
    // labels of two records.
    QTest::newRow("last record short")
        << QByteArray("\"1\",\"\",\"a\",\"\",\"C\"\r\n\"2\",\"\",\"b\"\r\n")
        << QByteArray("\"x.unt\",\"x.nts\"\r\n\"y.unt\"\r\n") << QStringList{"1||a||C"}
        << QStringList{"x.unt", "x.nts"};
    // A line end separates fields just as a comma does. The first five fields, spread over three
    // lines, form one record, and the leftover "2" starts a second one that is dropped.
    QTest::newRow("fields across lines")
        << QByteArray("\"1\",\"\"\r\n\"a\"\r\n\"\",\"C\",\"2\"\r\n")
        << QByteArray("\"u\"\r\n\"n\"\r\n") << QStringList{"1||a||C"} << QStringList{"u", "n"};
    // The text after an open quote counts as a field up to the end of the file, so "D" completes
    // the second record. In Labels the same rule gives "u" but no second field, and both labels
    // stay empty.
    QTest::newRow("unterminated quote ends the file")
        << QByteArray("\"1\",\"\",\"a\",\"\",\"C\"\r\n\"2\",\"\",\"b\",\"\",\"D")
        << QByteArray("\"u") << QStringList{"1||a||C", "2||b||D"} << QStringList{"", ""};
    // The length 21 has to be given because a QByteArray built from a bare literal stops at the
    // first NUL. Bytes that are not valid UTF-8 become the characters with the same number, 0xff
    // turning into U+00FF, and the NUL after the last line adds no row.
    QTest::newRow("NUL bytes and invalid UTF-8")
        << QByteArray("\"\0\",\"\xff\",\"a\",\"\",\"C\"\r\n\0", 21) << QByteArray("\xfe,\xfd\r\n")
        << QStringList{QChar(0) + QStringLiteral("|\u00ff|a||C")}
        << QStringList{"\u00fe", "\u00fd"};
}

void TestStateFiles::incompleteRecords() {
    QFETCH(QByteArray, memory);
    QFETCH(QByteArray, labels);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, labelTexts);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Memory"), memory));
    QVERIFY(writeFile(dir.filePath("Labels"), labels));
    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(memoryRows(read), rows);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE((QStringList{read.unitsFileLabel, read.notesFileLabel}), labelTexts);
}

void TestStateFiles::brokenFileLeavesOthers_data() {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("how");
    // Each is present in the listing and then fails to open or read.
    for (const QString& name : {statefile::File, statefile::UnitY, statefile::Memory}) {
        QTest::addRow("%s removed after the listing", qPrintable(name)) << name << "removed";
        QTest::addRow("%s became a directory", qPrintable(name)) << name << "directory";
        QTest::addRow("%s cannot be read", qPrintable(name)) << name << "unreadable";
    }
    // Kept apart from the loop because this case is skipped for root, while the three others work
    // for any user.
    QTest::newRow("Memory without permissions") << statefile::Memory << "permissions";
}

// Damages one file and expects the others to be read as usual. The failing file leaves its own
// default behind and does not stop the start-up.
void TestStateFiles::brokenFileLeavesOthers() {
    QFETCH(QString, broken);
    QFETCH(QString, how);
    if (how == u"permissions" && geteuid() == 0)
        QSKIP("running as root: file permissions do not stop reading");
    QTemporaryDir dir;
    const QString path = dir.filePath(broken);
    QVERIFY(writeFile(dir.filePath("File"), "\"Food\"\r\n"));
    QVERIFY(writeFile(dir.filePath("Food.drl"), "\"bread\"\r\n"));
    QVERIFY(writeFile(dir.filePath("UnitY"), "\"kg\"\r\n"));
    QVERIFY(writeFile(dir.filePath("Memory"), "\"1\",\"\",\"a\",\"\",\"C\"\r\n"));
    // The link has to replace the file before the listing is taken, so that the listing sees the
    // link. The probe confirms that RecordReader really fails on it, since otherwise the row would
    // prove nothing.
    if (how == u"unreadable") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(QString::fromLatin1(kUnreadable), path));
        RecordReader probe;
        QVERIFY2(!probe.open(path), "the stand-in for an unreadable file was read");
    }
    // Taken while the entry still looks like a file. The later removal or replacement goes
    // unnoticed by the listing, which forces readStartupState into a failing open.
    const StateDirectory state(dir.path());
    QVERIFY(state.isPresent(broken));
    if (how == u"removed") {
        QVERIFY(QFile::remove(path));
    } else if (how == u"directory") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(dir.path()).mkdir(broken));
    } else if (how == u"permissions") {
        // Clears all permission bits of the file. The directory keeps its own, so the file can
        // still be deleted at the end.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    }

    const StartupState read = readStartupState(state);
    // File is the one case with a knock-on effect: without its title "Food.drl" is not asked for,
    // so the items are empty although that list is intact.
    const bool fileBroken = broken == statefile::File;
    QCOMPARE(read.masterTitle, fileBroken ? QStringLiteral("Untitled") : QStringLiteral("Food"));
    QCOMPARE(read.masterItems, fileBroken ? QStringList() : QStringList{"bread"});
    QCOMPARE(read.units, broken == statefile::UnitY ? QStringList() : QStringList{"kg"});
    QCOMPARE(memoryRows(read),
             broken == statefile::Memory ? QStringList() : QStringList{"1||a||C"});
}

// Pins the exact format: each field in quotes, commas between the fields of a record and "\r\n"
// after it. The title and memory writers take the directory and add their own file name, while the
// word list writer takes the full path.
void TestStateFiles::writersBytes() {
    QTemporaryDir dir;
    QVERIFY(writeTitleFile(dir.path(), QStringLiteral("Food")));
    QCOMPARE(readFile(dir.filePath("File")), QByteArray("\"Food\"\r\n"));

    const QString unitY = dir.filePath("UnitY");
    QVERIFY(writeWordListStateFile(unitY, {QStringLiteral("kg"), QStringLiteral("lb")}));
    QCOMPARE(readFile(unitY), QByteArray("\"kg\"\r\n\"lb\"\r\n"));

    // Quotes inside a text are doubled, and U+00E9 is written as the single byte 0xe9, not as the
    // two bytes of UTF-8.
    QVERIFY(writeMemoryFile(dir.path(), {MemorizedRecord{"2", "lb", "apples", "green", "Fruit"},
                                         MemorizedRecord{"", "", "say \"hi\"", "", "caf\u00e9"}}));
    QCOMPARE(readFile(dir.filePath("Memory")),
             QByteArray("\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n"
                        "\"\",\"\",\"say \"\"hi\"\"\",\"\",\"caf\xe9\"\r\n"));
    // Only the files asked for, no temporary files left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"File", "Memory", "UnitY"}));
}

// An empty list is written as one empty quoted field, not as an empty file. The bytes are the same
// for word lists and Memory; only the reading side tells them apart.
void TestStateFiles::emptyListsWriteMarker() {
    QTemporaryDir dir;
    QVERIFY(writeWordListStateFile(dir.filePath("CatY"), {}));
    QVERIFY(writeMemoryFile(dir.path(), {}));
    QCOMPARE(readFile(dir.filePath("CatY")), QByteArray("\"\"\r\n"));
    QCOMPARE(readFile(dir.filePath("Memory")), QByteArray("\"\"\r\n"));
    // One empty item is written the same way: the marker reads back as that item.
    QVERIFY(writeWordListStateFile(dir.filePath("NoteY"), {QString()}));
    QCOMPARE(readFile(dir.filePath("NoteY")), QByteArray("\"\"\r\n"));
}

// Writes what a run with no entries leaves behind and reads it again. The result differs from a
// first start: each word list now has one empty item, while memory is still empty because the
// marker is too short for a record.
void TestStateFiles::secondStartAfterFirstRun() {
    QTemporaryDir dir;
    QVERIFY(writeTitleFile(dir.path(), QStringLiteral("Untitled")));
    for (const QString& name : {statefile::UnitY, statefile::NoteY, statefile::CatY})
        QVERIFY(writeWordListStateFile(dir.filePath(name), {}));
    QVERIFY(writeMemoryFile(dir.path(), {}));

    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(read.masterTitle, QStringLiteral("Untitled"));
    QVERIFY(read.masterItems.isEmpty());
    QCOMPARE(read.units, QStringList{QString()});
    QCOMPARE(read.notes, QStringList{QString()});
    QCOMPARE(read.categories, QStringList{QString()});
    QVERIFY(read.memory.isEmpty());

    // A list named Untitled.drl next to the state files is then the Master List.
    QVERIFY(writeFile(dir.filePath("Untitled.drl"), "\"milk\"\r\n"));
    // A new StateDirectory is needed here, because an earlier listing would not know the file just
    // written.
    QCOMPARE(readStartupState(StateDirectory(dir.path())).masterItems, QStringList{"milk"});
}

void TestStateFiles::roundTripOfEveryValue() {
    // These texts test quoting and encoding: outer spaces, commas, quotes and line ends would
    // break up or be trimmed if written bare, #TRUE# would come back as "True", and U+4E2D does
    // not fit in one Latin-1 byte.
    const QStringList awkward{" lead",     "trail ", "a,b", "say \"hi\"", "\"",
                              "caf\u00e9", "\u4e2d", "12",  "#TRUE#",     "line\r\nend"};
    QList<MemorizedRecord> records;
    for (const QString& text : awkward)
        records.append(MemorizedRecord{text, text, QStringLiteral("item ") + text, text, text});
    // The same item twice keeps both records and their order.
    records.append(MemorizedRecord{"1", "", "item 12", "", "Dup"});

    QTemporaryDir dir;
    // The euro sign lies outside Latin-1 as well, so the title file has to cope with such
    // characters too.
    QVERIFY(writeTitleFile(dir.path(), QStringLiteral("Trip \u20ac")));
    QVERIFY(writeWordListStateFile(dir.filePath(statefile::UnitY), awkward));
    QVERIFY(writeMemoryFile(dir.path(), records));
    const StartupState read = readStartupState(StateDirectory(dir.path()));
    QCOMPARE(read.masterTitle, QStringLiteral("Trip \u20ac"));
    QCOMPARE(read.units, awkward);
    QCOMPARE(read.memory, records);
}

// A failed write has to return false, give a message when asked for one, and leave what was on
// disk as it was.
void TestStateFiles::failedWriteKeepsOldFile() {
    QTemporaryDir dir;
    // A data directory that is a regular file: nothing can be written below it, also as root.
    const QString notADir = dir.filePath("plain");
    QVERIFY(writeFile(notADir, "keep"));
    QString error;
    // The message is cleared between the calls, so each non-empty check proves that this very
    // writer has set it.
    QVERIFY(!writeTitleFile(notADir, QStringLiteral("Food"), &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!writeMemoryFile(notADir, {}, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!writeWordListStateFile(notADir + "/UnitY", {}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(notADir), QByteArray("keep"));

    // A state file that is a directory is not replaced.
    QVERIFY(QDir(dir.path()).mkdir("Memory"));
    // The error argument is optional; the return value alone reports the failure here.
    QVERIFY(!writeMemoryFile(dir.path(), {}));
    QVERIFY(QFileInfo(dir.filePath("Memory")).isDir());
}

// Provides a main() with a QCoreApplication, so the tests need no display. The moc output is
// included below because a Q_OBJECT class defined in a .cpp file needs it in the same file, after
// the class.
QTEST_GUILESS_MAIN(TestStateFiles)
#include "tst_core_state_files.moc"
