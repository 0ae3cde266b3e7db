// The saves a user starts (Save As of both lists) and the state files written at closing, on a
// full file system and in a read-only folder: a message names what failed and why, and every old
// file is still whole. (Killed saves are covered with the core writers in tst_core_save_faults:
// a window process cannot be forked safely.)
#include "core/list_files.h"
#include "core/state_files.h"
#include "fakes/fake_services.h"
#include "faults/save_faults.h"
#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/your_list_commands.h"

#include <QLabel>
#include <QTest>

using namespace tallyvan;
using namespace tallyvan::faults;

namespace {

enum class Fault { FullDisk, ReadOnlyFolder };

const QString overwrite = QStringLiteral("Overwrite existing file?");

void addFaultRows() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("full file system") << Fault::FullDisk;
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
}

bool inject(ScratchFileSystem& fs, Fault fault) {
    return fault == Fault::FullDisk ? fs.fill() : fs.setReadOnly(true);
}

// The old state files a run left behind, each holding something to lose.
void writeOldState(const QString& dir) {
    QVERIFY(writeTitleFile(dir, QStringLiteral("Groceries")));
    QVERIFY(writeItemListFile(dir + QStringLiteral("/Groceries.drl"),
                              {QStringLiteral("Apples"), QStringLiteral("Milk")}));
    for (const QString& name : {statefile::UnitY, statefile::NoteY, statefile::CatY})
        QVERIFY(writeWordListStateFile(dir + QLatin1Char('/') + name,
                                       {name + QStringLiteral(" word")}));
    QVERIFY(writeMemoryFile(dir, {{QStringLiteral("2"), QStringLiteral("lb"),
                                   QStringLiteral("Apples"), QString(), QStringLiteral("Fruit")}}));
}

QMap<QString, QByteArray> snapshot(const QString& dir, const QStringList& names) {
    QMap<QString, QByteArray> bytes;
    for (const QString& name : names)
        bytes.insert(name, fileBytes(dir + QLatin1Char('/') + name));
    return bytes;
}

const QStringList stateNames{statefile::File, statefile::UnitY,  statefile::NoteY,
                             statefile::CatY, statefile::Memory, QStringLiteral("Groceries.drl")};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSaveFaultsInWindows : public QObject {
    Q_OBJECT
private slots:
    void masterListSaveAsNamesTheFailure_data() { addFaultRows(); }
    void masterListSaveAsNamesTheFailure();
    void yourListSaveAsNamesTheFailure_data() { addFaultRows(); }
    void yourListSaveAsNamesTheFailure();
    void closingNamesEveryStateFileThatFailed_data() { addFaultRows(); }
    void closingNamesEveryStateFileThatFailed();
};

void TestSaveFaultsInWindows::masterListSaveAsNamesTheFailure() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    QTemporaryDir data;
    FakeServices fake;
    MainWindow window(fake.services(), data.path());
    window.load();
    const QString path = fs.filePath(QStringLiteral("Camping.drl"));
    QVERIFY(writeItemListFile(path, {QStringLiteral("Tent")}));
    const QByteArray old = fileBytes(path);
    window.state().masterList.setItems({QStringLiteral("Axe"), QStringLiteral("Rope")});
    fake.clearRecords();

    QVERIFY(inject(fs, fault));
    fake.files.expectSave(path);
    fake.messages.expect(MessageAnswer::Yes, overwrite);
    fake.messages.expect(MessageAnswer::Ok);
    window.masterListCommands().saveAs();
    fs.setReadOnly(false);

    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    const QString message = fake.messages.requests.last().text;
    QVERIFY2(message.startsWith(path + QStringLiteral(" could not be saved.\n")),
             qPrintable(message));
    QVERIFY2(message.size() > path.size() + 22, "the message gives no reason");
    QCOMPARE(fileBytes(path), old);
}

void TestSaveFaultsInWindows::yourListSaveAsNamesTheFailure() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    QTemporaryDir data;
    FakeServices fake;
    MainWindow window(fake.services(), data.path());
    window.load();
    const QString path = fs.filePath(QStringLiteral("Week.yrl"));
    const YourListEntry milk{QStringLiteral("Milk"), {}, {},
                             QStringLiteral("Milk"), {}, QStringLiteral("Dairy")};
    QVERIFY(writeYourListFile(path, {milk}));
    const QByteArray old = fileBytes(path);
    window.state().yourList.append(
        {QStringLiteral("Bread"), {}, {}, QStringLiteral("Bread"), {}, QStringLiteral("Bakery")});
    window.state().YourListSaved = 0;
    fake.clearRecords();

    QVERIFY(inject(fs, fault));
    fake.files.expectSave(path);
    fake.messages.expect(MessageAnswer::Yes, overwrite);
    fake.messages.expect(MessageAnswer::Ok);
    window.yourListCommands().saveAs();
    fs.setReadOnly(false);

    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    const QString message = fake.messages.requests.last().text;
    QVERIFY2(message.startsWith(path + QStringLiteral(" could not be saved.\n")),
             qPrintable(message));
    QVERIFY2(message.size() > path.size() + 22, "the message gives no reason");
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(window.state().YourListSaved, 0);
}

void TestSaveFaultsInWindows::closingNamesEveryStateFileThatFailed() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    writeOldState(fs.path());
    const QMap<QString, QByteArray> old = snapshot(fs.path(), stateNames);
    {
        FakeServices fake;
        MainWindow window(fake.services(), fs.path());
        window.load();
        window.show();
        // Something new in every state file.
        window.ui().Label4->setText(QStringLiteral("Camping"));
        window.state().units.setItems({QStringLiteral("gallon")});
        window.state().notes.setItems({QStringLiteral("organic")});
        window.state().categories.setItems({QStringLiteral("Garden")});
        window.state().MasterListSaved = -1;
        window.state().YourListSaved = -1;
        fake.clearRecords();

        QVERIFY(inject(fs, fault));
        fake.messages.expect(MessageAnswer::Ok);
        window.close();
        fs.setReadOnly(false);

        QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
        QCOMPARE(fake.messages.requests.size(), 1);
        const QStringList lines = fake.messages.requests.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(),
                 QStringLiteral("These files in %1 could not be written:").arg(fs.path()));
        QCOMPARE(lines.size(), 6);
        const QStringList names{statefile::File, statefile::UnitY, statefile::NoteY,
                                statefile::CatY, statefile::Memory};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(lines.at(i + 1).startsWith(names.at(i) + QStringLiteral(": ")),
                     qPrintable(lines.at(i + 1)));
            QVERIFY2(lines.at(i + 1).size() > names.at(i).size() + 2, "no reason given");
        }
    }
    QCOMPARE(snapshot(fs.path(), stateNames), old);
    const StartupState next = readStartupState(StateDirectory(fs.path()));
    QCOMPARE(next.masterTitle, QStringLiteral("Groceries"));
    QCOMPARE(next.masterItems, QStringList({QStringLiteral("Apples"), QStringLiteral("Milk")}));
    QCOMPARE(next.units, QStringList({QStringLiteral("UnitY word")}));
}

QTEST_MAIN(TestSaveFaultsInWindows)
#include "tst_save_faults.moc"
