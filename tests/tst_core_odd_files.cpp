// Every reader of the program's files, given a pipe, a link to a pipe or a link to a device that
// never ends where it expects a file: each fails at once with a reason, none waits for a writer
// or reads until memory runs out. And a file over the program's own size limit is refused before
// it is read.
#include "core/filed_mark.h"
#include "core/list_files.h"
#include "core/recent_files.h"
#include "core/record_file.h"
#include "core/recovery_copy.h"
#include "core/regular_file.h"
#include "core/state_files.h"
#include "faults/odd_files.h"
#include "faults/save_faults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>

using namespace tallyvan;
using namespace tallyvan::faults;

namespace {

// The readers as a start-up, an open, a reload or a save of a state file use them. Each returns
// true when it failed the way it should (and with the reason the user is shown, where there is
// one).
using Reader = std::function<bool(const QString& path)>;

bool namesTheOddFile(const QString& error) {
    return error.contains(QLatin1String("is not a regular file"));
}

void addReaderRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Reader>("reader");
    addOddFileColumn();
    const std::pair<const char*, Reader> readers[] = {
        {"record reader",
         [](const QString& path) {
             RecordReader reader;
             QString error;
             return !reader.open(path, &error) && namesTheOddFile(error);
         }},
        {"Master List file",
         [](const QString& path) {
             QString error;
             return !readItemListFile(path, &error) && namesTheOddFile(error);
         }},
        {"Your List file",
         [](const QString& path) {
             QString error;
             return !readYourListFile(path, &error) && namesTheOddFile(error);
         }},
        {"digest of a list's file", [](const QString& path) { return !markFile(path).exists; }},
        {"Recent",
         [](const QString& path) {
             RecentFiles recent;
             recent.read(path);
             return recent.entries().isEmpty();
         }},
        {"recovery copy",
         [](const QString& path) {
             QString error;
             return !readRecoveryCopy(path, &error) && namesTheOddFile(error);
         }},
    };
    const OddFile odds[] = {OddFile::Pipe, OddFile::LinkToPipe, OddFile::LinkToZeroDevice};
    for (const auto& [name, reader] : readers)
        for (OddFile odd : odds)
            QTest::addRow("%s, %s", name, oddFileName(odd))
                << QString::fromLatin1(name) << reader << odd;
    // The writers only where a fault could not harm the machine: a save that followed a link to
    // /dev/zero and renamed its file over the device node would break the device for everybody.
    const std::pair<const char*, Reader> writers[] = {
        {"Recent written back",
         [](const QString& path) {
             RecentFiles recent;
             recent.add(RecentFiles::Kind::YourList, QStringLiteral("/lists/Week.yrl"));
             QString error;
             // Like every state file that is there but cannot be read: left as it is.
             return !recent.write(path, &error) && namesTheOddFile(error);
         }},
        {"Memory written back",
         [](const QString& path) {
             QString error;
             return !writeMemoryFile(QFileInfo(path).path(), {}, &error) && namesTheOddFile(error);
         }},
        {"Master List saved over it",
         [](const QString& path) {
             QString error;
             return !writeItemListFile(path, {QStringLiteral("Tea")}, &error) &&
                    namesTheOddFile(error);
         }},
    };
    for (const auto& [name, writer] : writers)
        for (OddFile odd : {OddFile::Pipe, OddFile::LinkToPipe})
            QTest::addRow("%s, %s", name, oddFileName(odd))
                << QString::fromLatin1(name) << writer << odd;
}

// A fresh folder per row: the state files are found by their names.
QString oddPathFor(const QTemporaryDir& dir, const QString& reader) {
    return dir.filePath(reader.startsWith(QLatin1String("Memory")) ? statefile::Memory
                                                                   : QStringLiteral("Recent"));
}

// Runs `work` in a child process that is stopped after a few seconds and may not take more
// memory than a real read could: a read that waits or never ends fails the row instead of
// hanging the suite.
bool endsPromptly(const std::function<bool()>& work) {
    return runInChild([&] {
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
        setrlimit(RLIMIT_AS, &memory);
#endif
        alarm(5);
        return work();
    });
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestOddFiles : public QObject {
    Q_OBJECT
private slots:
    void readersRefuseWhatIsNotARegularFile_data();
    void readersRefuseWhatIsNotARegularFile();
    void startUpPassesOverOddStateFiles_data();
    void startUpPassesOverOddStateFiles();
    void readsFollowLinksToRegularFiles();
    void filesOverTheLimitAreRefusedUnread_data();
    void filesOverTheLimitAreRefusedUnread();
    void aFolderIsNamedAsOne();
};

void TestOddFiles::readersRefuseWhatIsNotARegularFile_data() {
    addReaderRows();
}

void TestOddFiles::readersRefuseWhatIsNotARegularFile() {
    QFETCH(QString, name);
    QFETCH(Reader, reader);
    QFETCH(OddFile, odd);
    QTemporaryDir dir;
    const QString path = oddPathFor(dir, name);
    QVERIFY(makeOddFile(odd, path));
    QVERIFY(endsPromptly([&] { return reader(path); }));
    // Left as it was: a pipe is still a pipe, a link still a link to it.
    const QFileInfo info(path);
    QCOMPARE(info.isSymLink(), odd != OddFile::Pipe);
    struct stat target {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &target), 0);
    QVERIFY(odd == OddFile::LinkToZeroDevice ? S_ISCHR(target.st_mode) : S_ISFIFO(target.st_mode));
}

void TestOddFiles::startUpPassesOverOddStateFiles_data() {
    addOddFileColumn();
    QTest::addColumn<QString>("name");
    for (const QString& name : {statefile::Memory, statefile::UnitY, statefile::File})
        for (OddFile odd : {OddFile::Pipe, OddFile::LinkToPipe, OddFile::LinkToZeroDevice})
            QTest::addRow("%s, %s", qPrintable(name), oddFileName(odd)) << odd << name;
}

void TestOddFiles::startUpPassesOverOddStateFiles() {
    QFETCH(OddFile, odd);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(writeTitleFile(dir.path(), QStringLiteral("Food")));
    QVERIFY(writeItemListFile(dir.filePath(QStringLiteral("Food.drl")), {QStringLiteral("tea")}));
    QVERIFY(writeWordListStateFile(dir.filePath(statefile::CatY), {QStringLiteral("Dairy")}));
    QVERIFY(makeOddFile(odd, dir.filePath(name)));
    QVERIFY(endsPromptly([&] {
        const StartupState state = readStartupState(StateDirectory(dir.path()));
        // The other files are read as ever.
        return state.categories == QStringList{QStringLiteral("Dairy")} &&
               (name == statefile::File || state.masterItems == QStringList{"tea"}) &&
               state.memory.isEmpty() && state.units.isEmpty();
    }));
}

void TestOddFiles::readsFollowLinksToRegularFiles() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Week target.drl"));
    const QString link = dir.filePath(QStringLiteral("Week.drl"));
    QVERIFY(writeItemListFile(target, {QStringLiteral("Milk"), QStringLiteral("Tea")}));
    QVERIFY(QFile::link(target, link));
    QString error;
    const std::optional<ItemListFileContents> contents = readItemListFile(link, &error);
    QVERIFY2(contents, qPrintable(error));
    QCOMPARE(contents->items, (QStringList{"Milk", "Tea"}));
    QVERIFY(markFile(link).exists);
    QCOMPARE(markFile(link).digest, markFile(target).digest);
}

void TestOddFiles::filesOverTheLimitAreRefusedUnread_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("recent"); // read as "Recent", whose limit is the small one
    QTest::newRow("list one byte over") << kFileReadLimit + 1 << false;
    QTest::newRow("Recent one byte over its limit") << kSmallFileReadLimit + 1 << true;
}

void TestOddFiles::filesOverTheLimitAreRefusedUnread() {
    QFETCH(qint64, size);
    QFETCH(bool, recent);
    QTemporaryDir dir;
    const QString path = dir.filePath(recent ? QStringLiteral("Recent") : "Huge.drl");
    // The records at the start read once the file is cut back to them; the rest is a hole, which
    // takes no disk space.
    const QByteArray start = records({QStringLiteral("Master List"), dir.filePath("a.drl")});
    QVERIFY(writeBytes(path, start));
    QVERIFY(QFile::resize(path, size));
    if (recent) {
        RecentFiles files;
        files.read(path);
        QVERIFY(files.entries().isEmpty());
        QVERIFY(QFile::resize(path, start.size()));
        files.read(path);
        QCOMPARE(files.entries().size(), 1);
        return;
    }
    const QString tooLarge =
        QDir::toNativeSeparators(path) + QStringLiteral(" is larger than 256 MB");
    QString error;
    QVERIFY(!readItemListFile(path, &error));
    QCOMPARE(error, tooLarge);
    error.clear();
    QVERIFY(!readYourListFile(path, &error));
    QCOMPARE(error, tooLarge);
    QVERIFY(QFile::resize(path, start.size()));
    const std::optional<ItemListFileContents> contents = readItemListFile(path, &error);
    QVERIFY2(contents, qPrintable(error));
    QCOMPARE(contents->items.size(), 2);
}

void TestOddFiles::aFolderIsNamedAsOne() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Week.yrl"));
    QVERIFY(QDir().mkdir(folder));
    QString error;
    QVERIFY(!readYourListFile(folder, &error));
    QCOMPARE(error, QDir::toNativeSeparators(folder) + QStringLiteral(" is a folder"));
    RecordReader reader;
    QVERIFY(!reader.open(folder, &error));
    QCOMPARE(error, QDir::toNativeSeparators(folder) + QStringLiteral(" is a folder"));
}

QTEST_GUILESS_MAIN(TestOddFiles)
#include "tst_core_odd_files.moc"
