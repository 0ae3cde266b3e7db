// Starting the program: where an installed or a portable copy keeps its state, and the list files
// a file manager hands over on the command line.
#include "app/launch.h"
#include "core/list_files.h"
#include "fakes/main_window_harness.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

// Creates the parent folders first, because QFile does not, then an empty file. Opening for
// writing truncates, so a file already at that path loses its content. The result is false if the
// file cannot be opened.
bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The first text of each entry is the whole line as shown, the next three are its parts. "3 - lb -
// Apples" is made of "3", "lb" and "Apples"; with no amount and no unit the line is the item
// alone, as for "Milk". Both shapes have to survive the trip through a list file.
const QList<YourListEntry> twoEntries{
    {QStringLiteral("3 - lb - Apples"), QStringLiteral("3"), QStringLiteral("lb"),
     QStringLiteral("Apples"), QString(), QStringLiteral("Fruit")},
    {QStringLiteral("Milk"), QString(), QString(), QStringLiteral("Milk"), QString(),
     QStringLiteral("Dairy")},
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot of the same name without the ending runs once for each row.
class TestLaunch : public QObject {
    Q_OBJECT
private slots:
    void installedCopyIsKnownByItsDesktopEntry_data();
    void installedCopyIsKnownByItsDesktopEntry();
    void installedCopyKeepsStateWithTheUserEvenWhenItsFolderIsWritable();
    void portableCopyKeepsStateBesideItself();
    void samplesAreFoundBesideTheProgram_data();
    void samplesAreFoundBesideTheProgram();
    void relativeArgumentsBecomeAbsolute();
    void masterListFileOpensWithoutTheDialog_data();
    void masterListFileOpensWithoutTheDialog();
    void yourListFileOpensWithoutTheDialog();
    void unsavedMasterListIsAskedAboutFirst();
    void unreadableFileLeavesTheListAlone();
    void otherFilesAreNotOpened_data();
    void otherFilesAreNotOpened();
    void onlyHelpOrVersionIsAnsweredOnTheTerminal_data();
    void onlyHelpOrVersionIsAnsweredOnTheTerminal();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
};

void TestLaunch::installedCopyIsKnownByItsDesktopEntry_data() {
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("desktopEntry");
    QTest::addColumn<bool>("installed");
    const QString entry = QStringLiteral("share/applications/org.example.Tallyvan.desktop");
    // Installed takes two things together: the program lies in a folder named "bin", and its own
    // entry lies under "share/applications" beside that folder. Each of the later rows takes one
    // of them away.
    QTest::newRow("prefix tree") << "usr/bin"
                                 << "usr/" + entry << true;
    QTest::newRow("no desktop entry") << "usr/bin" << QString() << false;
    QTest::newRow("another program's entry") << "usr/bin"
                                             << "usr/share/applications/other.desktop" << false;
    // Seen from "usr/tallyvan", "../share/applications" does hold the right entry, so only the
    // folder's name can make this row false.
    QTest::newRow("not a bin folder") << "usr/tallyvan"
                                      << "usr/" + entry << false;
}

void TestLaunch::installedCopyIsKnownByItsDesktopEntry() {
    QFETCH(QString, programDir);
    QFETCH(QString, desktopEntry);
    QFETCH(bool, installed);
    QTemporaryDir root;
    QDir(root.path()).mkpath(programDir);
    if (!desktopEntry.isEmpty())
        QVERIFY(touch(root.filePath(desktopEntry)));
    QCOMPARE(isInstalledCopy(root.filePath(programDir)), installed);
}

// The temporary tree is writable throughout, so a choice based on whether the program's folder can
// be written to would give "usr/bin" here. The desktop entry has to decide instead.
void TestLaunch::installedCopyKeepsStateWithTheUserEvenWhenItsFolderIsWritable() {
    QTemporaryDir root;
    QVERIFY(
        touch(root.filePath(QStringLiteral("usr/share/applications/%1.desktop").arg(kDesktopId))));
    QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
    const QString user = root.filePath(QStringLiteral("home/data/Tallyvan"));
    QCOMPARE(dataDirectoryFor(root.filePath(QStringLiteral("usr/bin")), user), user);
    // Nothing above creates this folder, so it can only exist if dataDirectoryFor() made it.
    QVERIFY(QFileInfo(user).isDir());
}

void TestLaunch::portableCopyKeepsStateBesideItself() {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("stick/bin"));
    QDir().mkpath(program);
    QCOMPARE(dataDirectoryFor(program, root.filePath(QStringLiteral("home"))), program);
}

void TestLaunch::samplesAreFoundBesideTheProgram_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("found"); // relative to the root, empty for none
    const QString entry = QStringLiteral("usr/share/applications/org.example.Tallyvan.desktop");
    // The files lie two levels below the folder that is expected back:
    // "usr/bin/samples/en/Samples" belongs to the found folder "usr/bin/samples".
    const QString installed = QStringLiteral("usr/share/tallyvan/samples/en/Samples");
    const QString beside = QStringLiteral("usr/bin/samples/en/Samples");
    QTest::newRow("installed") << QStringList{entry, installed} << "usr/bin"
                               << "usr/share/tallyvan/samples";
    // An installed copy reads only what its package installed.
    QTest::newRow("installed, a stray folder beside it")
        << QStringList{entry, beside} << "usr/bin" << QString();
    // Both folders exist here and no desktop entry does, so the folder beside the program has to
    // win. The next row leaves only the shared one, which a portable copy must not pick up.
    QTest::newRow("portable") << QStringList{beside, installed} << "usr/bin"
                              << "usr/bin/samples";
    QTest::newRow("portable without samples") << QStringList{installed} << "usr/bin" << QString();
}

void TestLaunch::samplesAreFoundBesideTheProgram() {
    QFETCH(QStringList, files);
    QFETCH(QString, programDir);
    QFETCH(QString, found);
    QTemporaryDir root;
    for (const QString& file : files)
        QVERIFY(touch(root.filePath(file)));
    QDir(root.path()).mkpath(programDir);
    // QTemporaryDir::filePath() with an empty name would still give a path into the root, so
    // "none" needs its own branch to be compared as an empty string.
    QCOMPARE(samplesFolderFor(root.filePath(programDir)),
             found.isEmpty() ? QString() : root.filePath(found));
}

void TestLaunch::relativeArgumentsBecomeAbsolute() {
    // A relative name is taken from the current folder. It must be resolved before
    // MainWindow::load() runs, because that makes the data directory the current one and
    // "Camping.drl" would then point there. An absolute path comes back unchanged.
    const QStringList paths =
        listFileArguments({QStringLiteral("Camping.drl"), QStringLiteral("/lists/Week.yrl")});
    QCOMPARE(paths, QStringList({QDir::current().absoluteFilePath(QStringLiteral("Camping.drl")),
                                 QStringLiteral("/lists/Week.yrl")}));
}

void TestLaunch::masterListFileOpensWithoutTheDialog_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Camping.drl"
                           << "Camping";
    QTest::newRow("upper-case extension") << "Camping.DRL"
                                          << "Camping";
    QTest::newRow("spaces") << "Week end.drl"
                            << "Week end";
}

void TestLaunch::masterListFileOpensWithoutTheDialog() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    MainWindowHarness h;
    QTemporaryDir lists;
    const QString path = lists.filePath(fileName);
    QVERIFY(writeItemListFile(path, {QStringLiteral("Tent"), QStringLiteral("Axe")}));

    // The items are written as Tent, Axe and come back as Axe, Tent, because the Master List sorts
    // them. The saved flag of -1 says that a list just opened has no unsaved changes, and no
    // recorded file call means that no dialog was opened.
    QVERIFY(openListFile(h.window, path));
    QCOMPARE(h.state().masterList.items(),
             QStringList({QStringLiteral("Axe"), QStringLiteral("Tent")}));
    QCOMPARE(h.state().masterListDocument.title(), title);
    QCOMPARE(h.state().masterListDocument.savedFlag(), -1);
    QCOMPARE(h.fake.files.calls.size(), 0);
}

void TestLaunch::yourListFileOpensWithoutTheDialog() {
    MainWindowHarness h;
    QTemporaryDir lists;
    const QString path = lists.filePath(QStringLiteral("Week.yrl"));
    QVERIFY(writeYourListFile(path, twoEntries));

    QVERIFY(openListFile(h.window, path));
    QCOMPARE(h.yourList().entries(), twoEntries);
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Week"));
    QCOMPARE(h.state().yourListDocument.savedFlag(), -1);
    QCOMPARE(h.fake.files.calls.size(), 0);
}

void TestLaunch::unsavedMasterListIsAskedAboutFirst() {
    MainWindowHarness h;
    h.state().masterList.setItems({QStringLiteral("Old")});
    h.state().masterListDocument.setSavedFlag(0);
    QTemporaryDir lists;
    const QString path = lists.filePath(QStringLiteral("Camping.drl"));
    QVERIFY(writeItemListFile(path, {QStringLiteral("Tent")}));

    h.fake.messages.expect(MessageAnswer::No,
                           QStringLiteral("Current Master List has changed. Save first?"));
    QVERIFY(openListFile(h.window, path));
    // The flag of 0 set above marks the list as changed, and an empty queue shows that the
    // question really was asked. The answer No lets the new list replace the old one without
    // saving.
    QCOMPARE(h.fake.messages.pending(), 0);
    QCOMPARE(h.state().masterList.items(), QStringList({QStringLiteral("Tent")}));
}

void TestLaunch::unreadableFileLeavesTheListAlone() {
    MainWindowHarness h;
    h.state().masterList.setItems({QStringLiteral("Old")});
    QTemporaryDir lists;
    // The result says whether the name is that of a list file, not whether it could be loaded. A
    // missing file therefore still gives true, as does the folder "Folder.drl" below, and the
    // items stay as they were.
    QVERIFY(openListFile(h.window, lists.filePath(QStringLiteral("Missing.drl"))));
    QCOMPARE(h.state().masterList.items(), QStringList({QStringLiteral("Old")}));
    QVERIFY(QDir(lists.path()).mkdir(QStringLiteral("Folder.drl")));
    QVERIFY(openListFile(h.window, lists.filePath(QStringLiteral("Folder.drl"))));
    QCOMPARE(h.state().masterList.items(), QStringList({QStringLiteral("Old")}));
}

void TestLaunch::otherFilesAreNotOpened_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("units") << "Kitchen.unt";
    QTest::newRow("notes") << "Kitchen.nts";
    QTest::newRow("categories") << "Kitchen.ctg";
    // These two rows pin down what counts as the ending: "drl" alone has no dot before it, and in
    // "Camping.drl.txt" the part after the last dot is "txt".
    QTest::newRow("no extension") << "drl";
    QTest::newRow("extension inside the name") << "Camping.drl.txt";
}

void TestLaunch::otherFilesAreNotOpened() {
    QFETCH(QString, fileName);
    MainWindowHarness h;
    QTemporaryDir lists;
    const QString path = lists.filePath(fileName);
    // The content is a well-formed item list in every row, so only the name can be the reason for
    // refusing it.
    QVERIFY(writeItemListFile(path, {QStringLiteral("Tent")}));
    QVERIFY(!openListFile(h.window, path));
    QCOMPARE(h.state().masterList.count(), 0);
    QCOMPARE(h.yourList().count(), 0);
}

void TestLaunch::onlyHelpOrVersionIsAnsweredOnTheTerminal_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onlyText");
    const QString program = QStringLiteral("tallyvan");
    QTest::newRow("nothing") << QStringList{program} << false;
    QTest::newRow("a list file") << QStringList{program, QStringLiteral("Food.drl")} << false;
    for (const char* option : {"-h", "-?", "--help", "-v", "--version"})
        QTest::newRow(option) << QStringList{program, QString::fromLatin1(option)} << true;
    QTest::newRow("help after a file")
        << QStringList{program, QStringLiteral("Food.drl"), QStringLiteral("--help")} << true;
    // --help-all lists the window system's options, which only a window program knows.
    QTest::newRow("--help-all") << QStringList{program, QStringLiteral("--help-all")} << false;
    // "--" ends the options, so the "--help" after it is an ordinary argument. In the next row
    // "--help" stands in first place, which holds the program's name and is not looked at as an
    // option.
    QTest::newRow("a file named --help")
        << QStringList{program, QStringLiteral("--"), QStringLiteral("--help")} << false;
    QTest::newRow("the program's own name") << QStringList{QStringLiteral("--help")} << false;
}

void TestLaunch::onlyHelpOrVersionIsAnsweredOnTheTerminal() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, onlyText);
    QCOMPARE(asksOnlyForText(arguments), onlyText);
}

void TestLaunch::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("C")
                          << QStringLiteral("Usage:");
    QTest::newRow("help, German") << QStringLiteral("--help") << QStringLiteral("de_DE.UTF-8")
                                  << QStringLiteral("Stammliste");
    QTest::newRow("version") << QStringLiteral("--version") << QStringLiteral("C")
                             << QStringLiteral("Tallyvan ");
}

// Run over a plain terminal session: no X, no Wayland, no platform chosen.
void TestLaunch::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they have to go for the
    // language column to count. QT_QPA_PLATFORM goes because a value inherited from the test run,
    // such as "offscreen", would let a window program start without a display and hide a failure.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALLYVAN_PROGRAM), {option});
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // The exit status comes first, since the exit code means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(out.contains(expected), qPrintable(out));
}

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
