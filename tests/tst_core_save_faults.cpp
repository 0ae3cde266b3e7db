// Every save of a list file and of a state file against a full file system, a folder that cannot
// be written to, and the process killed halfway through: the old file stays whole, the failure
// comes back with a reason, and the next start reads either the old file or the new one.
#include "core/file_replace.h"
#include "core/list_files.h"
#include "core/state_files.h"
#include "faults/save_faults.h"
#include "printing/def_font_file.h"
#include "tools/tool_state_files.h"

#include <QTest>

#include <sys/stat.h>

using namespace tallyvan;
using namespace tallyvan::faults;

namespace {

// `n` distinct texts, long enough that a few thousand make a file of some hundred kilobytes.
QStringList texts(int n, const QString& stem) {
    QStringList list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(QStringLiteral("%1 %2 with a longer name to fill the line").arg(stem).arg(i));
    return list;
}

QList<YourListEntry> entries(int n) {
    QList<YourListEntry> list;
    for (const QString& item : texts(n, QStringLiteral("Entry")))
        list.append({item, QStringLiteral("2"), QStringLiteral("lb"), item, QStringLiteral("ripe"),
                     QStringLiteral("Fruit")});
    return list;
}

QList<MemorizedRecord> memory(int n) {
    QList<MemorizedRecord> list;
    for (const QString& item : texts(n, QStringLiteral("Memo")))
        list.append({QStringLiteral("1"), QStringLiteral("oz"), item, QStringLiteral("note"),
                     QStringLiteral("Pantry")});
    return list;
}

// One save: writes `n` items' worth of data named after `stem` into `dir`.
using Save = std::function<bool(const QString& dir, int n, const QString& stem, QString* error)>;

struct SaveCase {
    QString fileName;
    Save save;
};

const QList<SaveCase>& saveCases() {
    static const QList<SaveCase> cases{
        {QStringLiteral("Groceries.drl"),
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeItemListFile(dir + QStringLiteral("/Groceries.drl"), texts(n, stem),
                                      error);
         }},
        {QStringLiteral("Week.yrl"),
         [](const QString& dir, int n, const QString&, QString* error) {
             return writeYourListFile(dir + QStringLiteral("/Week.yrl"), entries(n), error);
         }},
        {statefile::File,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeTitleFile(dir, texts(n, stem).join(QLatin1Char(' ')), error);
         }},
        {statefile::UnitY,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeWordListStateFile(dir + QStringLiteral("/UnitY"), texts(n, stem), error);
         }},
        {statefile::NoteY,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeWordListStateFile(dir + QStringLiteral("/NoteY"), texts(n, stem), error);
         }},
        {statefile::CatY,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeWordListStateFile(dir + QStringLiteral("/CatY"), texts(n, stem), error);
         }},
        {statefile::Memory, [](const QString& dir, int n, const QString&,
                               QString* error) { return writeMemoryFile(dir, memory(n), error); }},
        // The units and notes tools window's scratch copies and the names it keeps.
        {statefile::Units,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeItemListFile(dir + QStringLiteral("/Units"), texts(n, stem), error);
         }},
        {statefile::Notes,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeItemListFile(dir + QStringLiteral("/Notes"), texts(n, stem), error);
         }},
        {statefile::Labels,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             const QString name = texts(n, stem).join(QLatin1Char(' '));
             return writeLabelsFile(dir, name, name, error);
         }},
        // The Categories window's saved list and the name it keeps.
        {QStringLiteral("Shop.ctg"),
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeItemListFile(dir + QStringLiteral("/Shop.ctg"), texts(n, stem), error);
         }},
        {statefile::Labels2,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeLabels2File(dir, texts(n, stem).join(QLatin1Char(' ')), error);
         }},
        // The print font kept by "set as default".
        {statefile::DefFont,
         [](const QString& dir, int n, const QString& stem, QString* error) {
             return writeDefFont(
                 dir, PrintFont{texts(n, stem).join(QLatin1Char(' ')), true, false, 10.5, false},
                 error);
         }},
    };
    return cases;
}

void addSaveRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < saveCases().size(); ++i)
        QTest::newRow(qPrintable(saveCases().at(i).fileName)) << i;
}

// What the next start reads from a data directory, side by side for comparing.
QStringList startupView(const QString& dir) {
    const StartupState s = readStartupState(StateDirectory(dir));
    QStringList view{s.masterTitle};
    view << s.units << QStringLiteral("|") << s.notes << QStringLiteral("|") << s.categories
         << QStringLiteral("|");
    for (const MemorizedRecord& r : s.memory)
        view << r.amount << r.unit << r.item << r.note << r.category;
    // And what the tools and print windows read when they are opened.
    const PrintFont font = readDefFont(dir);
    view << QStringLiteral("|") << s.unitsFileLabel << s.notesFileLabel
         << readLabels2File(StateDirectory(dir)).value_or(QStringLiteral("<none>"))
         << readCategoryStateFile(StateDirectory(dir)) << font.family
         << QString::number(font.pointSize);
    return view;
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void fullFileSystemKeepsTheOldFile_data() { addSaveRows(); }
    void fullFileSystemKeepsTheOldFile();
    void readOnlyFolderKeepsTheOldFile_data() { addSaveRows(); }
    void readOnlyFolderKeepsTheOldFile();
    void killedSaveLeavesTheOldFile_data() { addSaveRows(); }
    void killedSaveLeavesTheOldFile();
    void savesInPlaceWhereNoFileCanBeCreated_data() { addSaveRows(); }
    void savesInPlaceWhereNoFileCanBeCreated();
    void inPlaceSaveOnAFullDiskKeepsTheOldFile_data() { addSaveRows(); }
    void inPlaceSaveOnAFullDiskKeepsTheOldFile();
    void killedInPlaceSaveKeepsWhatItHadNotReached_data() { addSaveRows(); }
    void killedInPlaceSaveKeepsWhatItHadNotReached();
};

void TestSaveFaults::fullFileSystemKeepsTheOldFile() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    ScratchFileSystem fs(512 * 1024);
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    QVERIFY(c.save(fs.path(), 20, QStringLiteral("Old"), nullptr));
    const QByteArray old = fileBytes(fs.filePath(c.fileName));
    const QStringList oldStart = startupView(fs.path());

    QVERIFY(fs.fill());
    QString error;
    QVERIFY(!c.save(fs.path(), 2000, QStringLiteral("New"), &error));
    QVERIFY2(!error.isEmpty(), "the failure has no reason");
    QCOMPARE(fileBytes(fs.filePath(c.fileName)), old);
    QCOMPARE(startupView(fs.path()), oldStart);
    QCOMPARE(strayFiles(fs.path(), {c.fileName, QStringLiteral(".filler")}), QStringList());
}

void TestSaveFaults::readOnlyFolderKeepsTheOldFile() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    // Root writes into any folder whatever its mode: only a read-only mount stops it.
    ScratchFileSystem fs;
    QTemporaryDir plain;
    const bool asRoot = geteuid() == 0;
    if (asRoot)
        TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    const QString dir = asRoot ? fs.path() : plain.path();
    QVERIFY(c.save(dir, 20, QStringLiteral("Old"), nullptr));
    const QByteArray old = fileBytes(dir + QLatin1Char('/') + c.fileName);
    const QStringList oldStart = startupView(dir);

    // Without root the file is made read-only as well: where only the folder is, the writers
    // fall back on writing the file in place, which is meant to succeed.
    const QByteArray file = QFile::encodeName(dir + QLatin1Char('/') + c.fileName);
    if (asRoot) {
        QVERIFY(fs.setReadOnly(true));
    } else {
        QVERIFY(chmod(file.constData(), 0444) == 0);
        QVERIFY(chmod(QFile::encodeName(dir).constData(), 0555) == 0);
    }
    QString error;
    const bool saved = c.save(dir, 20, QStringLiteral("New"), &error);
    if (asRoot) {
        QVERIFY(fs.setReadOnly(false));
    } else {
        chmod(QFile::encodeName(dir).constData(), 0755);
        chmod(file.constData(), 0644);
    }

    QVERIFY(!saved);
    QVERIFY2(!error.isEmpty(), "the failure has no reason");
    QCOMPARE(fileBytes(dir + QLatin1Char('/') + c.fileName), old);
    QCOMPARE(startupView(dir), oldStart);
    QCOMPARE(strayFiles(dir, {c.fileName}), QStringList());
}

void TestSaveFaults::killedSaveLeavesTheOldFile() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    QTemporaryDir dir;
    QVERIFY(c.save(dir.path(), 20, QStringLiteral("Old"), nullptr));
    const QByteArray old = fileBytes(dir.filePath(c.fileName));
    const QStringList oldStart = startupView(dir.path());

    const KilledSave killed = killWhileSaving(
        [&] { return c.save(dir.path(), 20000, QStringLiteral("New"), nullptr); }, 64 * 1024);
    QVERIFY2(killed.killedMidway, qPrintable(killed.problem));
    QCOMPARE(fileBytes(dir.filePath(c.fileName)), old);
    QCOMPARE(startupView(dir.path()), oldStart);

    // Where the file system gives unnamed scratch files the kill leaves none; elsewhere the one
    // it leaves is hidden from every list and word-list pattern, and the clean-up at start takes
    // it once it is old enough to belong to no running save.
    const QStringList patterns{QStringLiteral("*.drl*"), QStringLiteral("*.yrl*"),
                               QStringLiteral("*.unt*"), QStringLiteral("*.nts*"),
                               QStringLiteral("*.ctg*"), QStringLiteral("*")};
    for (const QString& left : strayFiles(dir.path(), {c.fileName})) {
        QVERIFY2(left.startsWith(kSaveScratchPrefix), qPrintable(left));
        for (const QString& pattern : patterns)
            QVERIFY2(!QDir(dir.path()).entryList({pattern}, QDir::Files).contains(left),
                     qPrintable(pattern));
    }
    removeStaleSaveScratchFiles(dir.path(), QDateTime::currentDateTimeUtc().addSecs(61));
    QCOMPARE(strayFiles(dir.path(), {c.fileName}), QStringList());

    // The scratch copy the killed save left does not stand in the way of the next save.
    QVERIFY(c.save(dir.path(), 30, QStringLiteral("New"), nullptr));
    QVERIFY(fileBytes(dir.filePath(c.fileName)) != old);
}

// The bytes a save of `n` items named after `stem` writes, as a save into a folder of its own has
// them.
QByteArray savedBytes(const SaveCase& c, int n, const QString& stem) {
    QTemporaryDir dir;
    if (!c.save(dir.path(), n, stem, nullptr))
        return {};
    return fileBytes(dir.filePath(c.fileName));
}

void TestSaveFaults::savesInPlaceWhereNoFileCanBeCreated() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    QTemporaryDir dir;
    QVERIFY(c.save(dir.path(), 300, QStringLiteral("Old"), nullptr));
    const QByteArray expected = savedBytes(c, 200, QStringLiteral("New"));
    QVERIFY(!expected.isEmpty());

    QVERIFY(lockFolderForNewFiles(dir.path(), c.fileName));
    const bool saved = runInChild([&] {
        return actAsOtherUser() && c.save(dir.path(), 200, QStringLiteral("New"), nullptr);
    });
    unlockFolder(dir.path());
    QVERIFY(saved);
    QCOMPARE(fileBytes(dir.filePath(c.fileName)), expected);
    QCOMPARE(strayFiles(dir.path(), {c.fileName}), QStringList());
}

void TestSaveFaults::inPlaceSaveOnAFullDiskKeepsTheOldFile() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    ScratchFileSystem fs(512 * 1024);
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    QVERIFY(c.save(fs.path(), 20, QStringLiteral("Old"), nullptr));
    const QByteArray old = fileBytes(fs.filePath(c.fileName));

    QVERIFY(fs.fill());
    QVERIFY(lockFolderForNewFiles(fs.path(), c.fileName));
    const bool failedWithReason = runInChild([&] {
        QString error;
        return actAsOtherUser() && !c.save(fs.path(), 2000, QStringLiteral("New"), &error) &&
               !error.isEmpty();
    });
    unlockFolder(fs.path());
    QVERIFY2(failedWithReason, "the save did not fail with a reason");
    QCOMPARE(fileBytes(fs.filePath(c.fileName)), old);
    QCOMPARE(strayFiles(fs.path(), {c.fileName, QStringLiteral(".filler")}), QStringList());
}

void TestSaveFaults::killedInPlaceSaveKeepsWhatItHadNotReached() {
    QFETCH(int, index);
    const SaveCase& c = saveCases().at(index);
    QTemporaryDir dir;
    QVERIFY(c.save(dir.path(), 20000, QStringLiteral("Old"), nullptr));
    const QByteArray old = fileBytes(dir.filePath(c.fileName));
    const QByteArray next = savedBytes(c, 25000, QStringLiteral("New"));
    constexpr qsizetype reached = 64 * 1024;
    QVERIFY(old.size() > reached && next.size() > old.size());

    QVERIFY(lockFolderForNewFiles(dir.path(), c.fileName));
    const KilledSave killed = killWhileSaving(
        [&] {
            return actAsOtherUser() && c.save(dir.path(), 25000, QStringLiteral("New"), nullptr);
        },
        reached);
    unlockFolder(dir.path());
    QVERIFY2(killed.killedMidway, qPrintable(killed.problem));
    // The kill leaves the new bytes as far as the write got and the old ones after them: never a
    // file cut short, so what the write had not reached can still be found by hand.
    const QByteArray onDisk = fileBytes(dir.filePath(c.fileName));
    QCOMPARE(onDisk.size(), old.size());
    QVERIFY(onDisk.left(reached) == next.left(reached));
    QVERIFY(onDisk.mid(reached) == old.mid(reached));
    QCOMPARE(strayFiles(dir.path(), {c.fileName}), QStringList());
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_core_save_faults.moc"
