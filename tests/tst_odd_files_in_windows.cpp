// The main window with a pipe where a file should be: as the "Recent" or "Memory" state file at
// start-up and at closing, as a list file picked in the Open dialog, and as the open list's file
// replaced on disk. The window appears and goes on answering; a read never waits for a writer.
#include "core/list_files.h"
#include "core/state_files.h"
#include "fakes/fake_services.h"
#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "faults/odd_files.h"
#include "main_window/main_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;
using namespace tallyvan::faults;

namespace {

enum class Kind { Master, Your };

void addPipeRows(bool withKinds) {
    addOddFileColumn();
    if (withKinds)
        QTest::addColumn<Kind>("kind");
    for (OddFile odd : {OddFile::Pipe, OddFile::LinkToPipe}) {
        if (!withKinds) {
            QTest::addRow("%s", oddFileName(odd)) << odd;
            continue;
        }
        QTest::addRow("Master List, %s", oddFileName(odd)) << odd << Kind::Master;
        QTest::addRow("Your List, %s", oddFileName(odd)) << odd << Kind::Your;
    }
}

// The pipe a read of `path` would wait on.
QString pipeOf(OddFile odd, const QString& path) {
    return odd == OddFile::LinkToPipe ? path + QStringLiteral(".pipe") : path;
}

bool isPipe(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

QStringList itemsOf(const QAbstractItemModel* model) {
    QStringList items;
    for (int row = 0; row < model->rowCount(); ++row)
        items << model->index(row, 0).data().toString();
    return items;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestOddFilesInWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void startUpAndClosingPassOverPipedStateFiles_data() { addPipeRows(false); }
    void startUpAndClosingPassOverPipedStateFiles();
    void openingAPipeSaysWhy_data() { addPipeRows(true); }
    void openingAPipeSaysWhy();
    void listFileReplacedByAPipeIsNotWaitedOn_data() { addPipeRows(true); }
    void listFileReplacedByAPipeIsNotWaitedOn();
};

void TestOddFilesInWindows::startUpAndClosingPassOverPipedStateFiles() {
    QFETCH(OddFile, odd);
    QTemporaryDir dir;
    QVERIFY(writeTitleFile(dir.path(), QStringLiteral("Food")));
    QVERIFY(writeItemListFile(dir.filePath(QStringLiteral("Food.drl")), {QStringLiteral("tea")}));
    QVERIFY(writeWordListStateFile(dir.filePath(statefile::UnitY), {QStringLiteral("lb")}));
    const QString recent = dir.filePath(QStringLiteral("Recent"));
    const QString memory = dir.filePath(statefile::Memory);
    QVERIFY(makeOddFile(odd, recent));
    QVERIFY(makeOddFile(odd, memory));
    const PipeWatchdog watchdog({pipeOf(odd, recent), pipeOf(odd, memory)});

    FakeServices fake;
    // A pipe is not among the state files start-up finds; a link to one is found, and named
    // as a file that could not be read.
    const bool noted = odd == OddFile::LinkToPipe;
    if (noted)
        fake.messages.expect(MessageAnswer::Ok);
    {
        MainWindow window(fake.services(), dir.path());
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(itemsOf(window.ui().masterListBox->model()), QStringList{"tea"});
        QCOMPARE(itemsOf(window.ui().unitBox->model()), QStringList{"lb"});
        QCOMPARE(window.state().memorized.count(), 0);
        QCOMPARE(fake.messages.requests.size(), noted ? 1 : 0);
        if (noted) {
            const QString text = fake.messages.requests[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("\"Memory\" could not be read (")) &&
                         text.contains(QStringLiteral("is not a regular file")),
                     qPrintable(text));
            fake.clearRecords();
        }

        // Closing writes the state files; the one that is a pipe is named and left alone.
        fake.messages.expect(MessageAnswer::Ok);
        window.close();
        QCOMPARE(fake.messages.requests.size(), 1);
        const QString text = fake.messages.requests[0].text;
        QVERIFY2(text.contains(QStringLiteral("Memory: ")) &&
                     text.contains(QStringLiteral("is not a regular file")),
                 qPrintable(text));
    }
    QVERIFY2(!watchdog.hadToStepIn(), "a read waited on a pipe");
    QVERIFY(isPipe(recent));
    QVERIFY(isPipe(memory));
    QCOMPARE(QFileInfo(memory).isSymLink(), odd == OddFile::LinkToPipe);
    // The other state files were written as ever.
    QCOMPARE(fileBytes(dir.filePath(statefile::UnitY)), records({"lb"}));
}

void TestOddFilesInWindows::openingAPipeSaysWhy() {
    QFETCH(OddFile, odd);
    QFETCH(Kind, kind);
    MainWindowHarness h;
    QVERIFY(h.active);
    const bool master = kind == Kind::Master;
    const QString path = h.dir.filePath(master ? "Camping.drl" : "Trip.yrl");
    QVERIFY(makeOddFile(odd, path));
    const PipeWatchdog watchdog({pipeOf(odd, path)});
    h.state().masterList.setItems({QStringLiteral("Axe")});

    h.fake.files.expectOpen(path);
    h.fake.messages.expect(MessageAnswer::Ok);
    (master ? h.ui().openMasterListButton : h.ui().openYourListButton)->click();

    QVERIFY2(!watchdog.hadToStepIn(), "the open waited on a pipe");
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    const QString text = h.fake.messages.requests.last().text;
    QVERIFY2(text.contains(QStringLiteral("is not a regular file")), qPrintable(text));
    QCOMPARE(h.state().masterList.items(), QStringList{"Axe"});
    QCOMPARE(h.yourList().count(), 0);
    QVERIFY(!(master ? h.state().masterListDocument : h.state().yourListDocument).isTied());
    QVERIFY(isPipe(path));
}

void TestOddFilesInWindows::listFileReplacedByAPipeIsNotWaitedOn() {
    QFETCH(OddFile, odd);
    QFETCH(Kind, kind);
    MainWindowHarness h;
    QVERIFY(h.active);
    const bool master = kind == Kind::Master;
    const QString path = h.dir.filePath(master ? "Camping.drl" : "Trip.yrl");
    const QList<YourListEntry> entries = {entryOf("2", "lb", "apples")};
    QVERIFY(master ? writeItemListFile(path, {QStringLiteral("Axe")})
                   : writeYourListFile(path, entries));
    h.fake.files.expectOpen(path);
    (master ? h.ui().openMasterListButton : h.ui().openYourListButton)->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    h.fake.clearRecords();

    QVERIFY(makeOddFile(odd, path));
    const PipeWatchdog watchdog({pipeOf(odd, path)});
    h.fake.watcher.notify(path);

    QVERIFY2(!watchdog.hadToStepIn(), "the change was read from a pipe");
    if (master)
        QCOMPARE(h.state().masterList.items(), QStringList{"Axe"});
    else
        QCOMPARE(h.yourList().entries(), entries);
    QVERIFY(h.fake.messages.requests.isEmpty());
    // Still the list it was: saving it back replaces the pipe with the list's file.
    QVERIFY((master ? h.state().masterListDocument : h.state().yourListDocument).isTied());
}

QTEST_MAIN(TestOddFilesInWindows)
#include "tst_odd_files_in_windows.moc"
