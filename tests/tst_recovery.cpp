#include "core/recovery_copy.h"
#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/master_list_commands.h"
#include "main_window/recovery_keeper.h"
#include "main_window/startup.h"
#include "main_window/your_list_commands.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_recovery_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace tallyvan;

namespace {

RecoveryCopy sampleCopy() {
    RecoveryCopy copy;
    copy.changed = QDateTime(QDate(2026, 5, 3), QTime(14, 5, 7, 250));
    copy.hasYourList = true;
    copy.yourListTitle = QStringLiteral("Picnic");
    copy.yourListFile = {QStringLiteral("/home/sam/Shared lists/Picnic \"A\".yrl"), true,
                         QByteArray::fromHex("00ff10")};
    // Quotes, commas, line ends and characters beyond Windows-1252 must all come back.
    copy.yourList = {entryOf("2", "lb", "apples", "green"),
                     entryOf("", "", "say \"cheese\", please", "", QString()),
                     {"odd, line\r\nbreak", "1", "", "x", "", "Dairy"},
                     entryOf("3", "", "\u65e5\u672c\u8336")};
    copy.hasMasterList = true;
    copy.masterListTitle = QStringLiteral("Food");
    copy.masterList = {QStringLiteral("apples"), QString(), QStringLiteral("pears")};
    copy.units = {QStringLiteral("kg"), QStringLiteral("lb")};
    copy.notes = {QStringLiteral("green")};
    copy.categories = {QStringLiteral("Dairy"), QStringLiteral("Fruit")};
    copy.memory = {{"2", "lb", "apples", "green", "Fruit"}, {"", "", "tea", "", ""}};
    return copy;
}

QStringList recoveryFiles(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("Recovery-*")}, QDir::Files, QDir::Name);
}

QStringList copiesIn(const QString& dir) {
    QStringList copies;
    for (const QString& name : recoveryFiles(dir))
        if (!name.endsWith(QStringLiteral(".lock")))
            copies.append(name);
    return copies;
}

// A run of the real program in another process, on `dir`, which has made its change and has the
// copy of it on disk once started; what it printed tells what its lists held.
struct KilledRun {
    QProcess process;
    QString yourListTitle;
    QList<YourListEntry> yourList;
    QStringList masterList;

    bool start(const QString& dir, const QString& unit = QStringLiteral("kg")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TALLYVAN_RECOVERY_RUN), {dir, unit});
        if (!process.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (!process.canReadLine() && !process.waitForReadyRead(1000)) {
                if (process.state() != QProcess::Running)
                    return false;
                continue;
            }
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).chopped(1);
                if (line == QStringLiteral("ready"))
                    return true;
                if (line.startsWith(QStringLiteral("your list title ")))
                    yourListTitle = line.mid(16);
                else if (line.startsWith(QStringLiteral("entry "))) {
                    const QStringList f = line.mid(6).split(QLatin1Char('|'));
                    if (f.size() == 6)
                        yourList.append({f[0], f[1], f[2], f[3], f[4], f[5]});
                } else if (line.startsWith(QStringLiteral("item ")))
                    masterList.append(line.mid(5));
            }
        }
        return false;
    }
    void kill() {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(10000);
    }
    ~KilledRun() {
        if (process.state() != QProcess::NotRunning)
            kill();
    }
};

void prepareFoodFolder(const QString& dir) {
    QVERIFY(writeBytes(QDir(dir).filePath("File"), records({"Food"})));
    QVERIFY(writeBytes(QDir(dir).filePath("Food.drl"),
                       records({"apples", "bread", "cheese", "pears"})));
    QVERIFY(writeBytes(QDir(dir).filePath("UnitY"), records({"kg", "lb"})));
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void copyReadsBackWhole();
    void copyOfEachVersionReads();
    void copyCutShortIsNotRead_data();
    void copyCutShortIsNotRead();
    void restoreQuestionText_data();
    void restoreQuestionText();

    void noCopyWhileEverythingIsSaved();
    void stateChangesAloneAreCopied();
    void changeThroughTheWindowIsCopiedAfterTheDelay();
    void copyHoldsOnlyTheUnsavedLists();
    void saveRemovesTheCopy();
    void cleanExitRemovesTheCopy();

    void restoreAnswers_data();
    void restoreAnswers();
    void restoreQuestionInTheRealBox();

    void storeKeepsOrderOfSavesAndRemoves();
    void killedRunIsOfferedAndRestoredWhole();
    void discardAfterAKillKeepsTheRunsState();
    void twoRunsKeepTheirOwnCopies();

    void dismissedQuestionKeepsTheCopy();
    void twoKilledRunsBothComeBack();
    void staleLocksOfEndedRunsGo();
    void failedCopyIsToldOnceAndRetried();
    void storeTellsAFailedWrite();
};

void TestRecovery::copyReadsBackWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Recovery-1");
    const RecoveryCopy copy = sampleCopy();
    QString error;
    QVERIFY2(writeRecoveryCopy(path, copy, &error), qPrintable(error));
    const std::optional<RecoveryCopy> back = readRecoveryCopy(path, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->yourList, copy.yourList);
    QCOMPARE(back->masterList, copy.masterList);
    QCOMPARE(back->memory, copy.memory);
    QCOMPARE(back->changed, copy.changed);
    QVERIFY(*back == copy);

    // Neither list unsaved but the state: still whole.
    RecoveryCopy bare;
    bare.changed = copy.changed;
    QVERIFY(writeRecoveryCopy(path, bare));
    QVERIFY(readRecoveryCopy(path) == bare);
}

// Copies left by the program before lists were tied to their files still read, tied to none;
// a copy whose file is no absolute path or whose digest is not whole is not read.
void TestRecovery::copyOfEachVersionReads() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Recovery-1");
    const RecoveryCopy copy = sampleCopy();
    QVERIFY(writeRecoveryCopy(path, copy));
    const QByteArray written = fileBytes(path);
    const QByteArray tie = ",\"/home/sam/Shared lists/Picnic \"\"A\"\".yrl\",#TRUE#,\"00ff10\"";
    const QByteArray untied = ",\"\",#FALSE#,\"\"";
    QVERIFY2(written.contains(tie), written.left(300).constData());
    QVERIFY(written.contains(untied)); // the Master List's, tied to none
    QVERIFY(written.startsWith("\"Tallyvan recovery copy\",2\r\n"));

    QByteArray versionOne = written;
    versionOne.replace("\"Tallyvan recovery copy\",2", "\"Tallyvan recovery copy\",1");
    versionOne.replace(tie, "").replace(untied, "");
    QVERIFY(writeBytes(path, versionOne));
    const std::optional<RecoveryCopy> old = readRecoveryCopy(path);
    QVERIFY(old);
    RecoveryCopy expected = copy;
    expected.yourListFile = {};
    QVERIFY(*old == expected);

    for (const QByteArray& badTie : {QByteArray(",\"relative.yrl\",#TRUE#,\"00ff10\""),
                                     QByteArray(",\"/home/sam/Picnic.yrl\",#TRUE#,\"0g\"")}) {
        QByteArray bad = written;
        bad.replace(tie, badTie);
        QVERIFY(writeBytes(path, bad));
        QVERIFY2(!readRecoveryCopy(path), badTie.constData());
    }
}

void TestRecovery::copyCutShortIsNotRead_data() {
    QTest::addColumn<int>("keep"); // bytes kept of the whole copy, from its start
    QTest::newRow("empty") << 0;
    QTest::newRow("header only") << 30;
    QTest::newRow("inside the entries") << 200;
    QTest::newRow("before the end record") << -7;
    QTest::newRow("last byte missing") << -1;
}

void TestRecovery::copyCutShortIsNotRead() {
    QFETCH(int, keep);
    QTemporaryDir dir;
    const QString path = dir.filePath("Recovery-1");
    QVERIFY(writeRecoveryCopy(path, sampleCopy()));
    QByteArray bytes = fileBytes(path);
    // A copy ending in its end record's closing quote and line end reads whole without them.
    bytes.truncate(keep >= 0 ? keep : bytes.size() + keep - 2);
    QVERIFY(writeBytes(path, bytes));
    QVERIFY(!readRecoveryCopy(path));
}

void TestRecovery::restoreQuestionText_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("master");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("question");
    const QDateTime sameDay(QDate(2026, 5, 3), QTime(18, 0));
    const QDateTime nextDay(QDate(2026, 5, 4), QTime(9, 0));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
    // The question names the one list it is about, and says what is kept whatever the answer.
    const QString kept = QStringLiteral("\n\nThe units, notes, categories and memorized values of "
                                        "that run are kept either way.");
    QTest::newRow("your list") << 12 << false << sameDay << us
                               << "Tallyvan did not close properly. Restore the unsaved Your List "
                                  "\"Picnic\" (12 entries, changed 2:05 PM)?" +
                                      kept;
    QTest::newRow("one entry") << 1 << false << sameDay << us
                               << "Tallyvan did not close properly. Restore the unsaved Your List "
                                  "\"Picnic\" (1 entry, changed 2:05 PM)?" +
                                      kept;
    QTest::newRow("no entries") << 0 << false << sameDay << britain
                                << "Tallyvan did not close properly. Restore the unsaved Your "
                                   "List \"Picnic\" (0 entries, changed 14:05)?" +
                                       kept;
    // An older change names its day as the user's locale writes a date, not in one fixed form.
    QTest::newRow("another day, American") << 12 << false << nextDay << us
                                           << "Tallyvan did not close properly. Restore the "
                                              "unsaved Your List \"Picnic\" (12 entries, changed "
                                              "5/3/26 2:05 PM)?" +
                                                  kept;
    QTest::newRow("another day, British") << 12 << false << nextDay << britain
                                          << "Tallyvan did not close properly. Restore the unsaved "
                                             "Your List \"Picnic\" (12 entries, changed 03/05/2026 "
                                             "14:05)?" +
                                                 kept;
    QTest::newRow("master list") << 3 << true << sameDay << britain
                                 << "Tallyvan did not close properly. Restore the unsaved Master "
                                    "List \"Food\" (3 items, changed 14:05)?" +
                                        kept;
}

void TestRecovery::restoreQuestionText() {
    QFETCH(int, entries);
    QFETCH(bool, master);
    QFETCH(QDateTime, now);
    QFETCH(QLocale, locale);
    QFETCH(QString, question);
    RecoveryCopy copy = sampleCopy();
    copy.yourList.clear();
    for (int i = 0; i < entries; ++i)
        copy.yourList.append(entryOf("", "", QString::number(i)));
    const QLocale before;
    QLocale::setDefault(locale);
    const QString asked =
        restoreQuestion(copy, master ? RecoveredList::Master : RecoveredList::Your, now);
    QLocale::setDefault(before);
    QCOMPARE(asked, question);
}

namespace {
// A shown main window whose copies are handed over at once, on the fakes.
class Harness : public MainWindowHarness {
public:
    Harness() { window.recoveryKeeper().setDelayMs(0); }
    RecoveryKeeper& keeper() { return window.recoveryKeeper(); }
    // Your List gets `items` through Add selected, with the Master List holding them.
    void addThroughTheWindow(const QStringList& items) {
        state().masterList.setItems(items);
        for (int row = 0; row < items.size(); ++row)
            ui().masterListBox->setSelected(row, true);
        ui().addSelectedButton->click();
    }
};
} // namespace

void TestRecovery::noCopyWhileEverythingIsSaved() {
    Harness h;
    QVERIFY(!h.fake.recovery.folder.isEmpty());
    QCOMPARE(h.fake.recovery.folder, h.dir.path());
    // Selecting and saving move the flags, but nothing the shut-down writes has changed.
    h.state().yourListDocument.markChanged();
    h.state().yourListDocument.markSaved();
    h.keeper().checkNow();
    QCOMPARE(h.fake.recovery.saves, 0);
    QVERIFY(!h.fake.recovery.saved);
}

// The state files are written only at a clean exit: a crash must not lose what the run added to
// them, though both lists are saved.
void TestRecovery::stateChangesAloneAreCopied() {
    Harness h;
    h.state().units.setItems({"kg"});
    h.state().categories.setItems({"Fruit"});
    h.memorized().remember(MemorizedRecord{"2", "kg", "apples", "", "Fruit"});
    h.keeper().noteChange();
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved);
    const RecoveryCopy& copy = *h.fake.recovery.saved;
    QVERIFY(!copy.hasYourList);
    QVERIFY(!copy.hasMasterList);
    QCOMPARE(copy.units, QStringList{"kg"});
    QCOMPARE(copy.categories, QStringList{"Fruit"});
    QCOMPARE(copy.memory, h.memorized().records());

    // Back as the last clean exit left them: nothing is left to lose.
    h.state().units.setItems(QStringList());
    h.state().categories.setItems(QStringList());
    h.memorized().setLoaded({});
    h.keeper().checkNow();
    QVERIFY(!h.fake.recovery.saved);
    QCOMPARE(h.fake.recovery.removes, 1);
}

void TestRecovery::changeThroughTheWindowIsCopiedAfterTheDelay() {
    Harness h;
    h.keeper().setDelayMs(100);
    h.addThroughTheWindow({"apples", "pears"});
    h.ui().yourListBox->setListIndex(1);
    h.ui().unitBox->setText(QStringLiteral("kg"));
    h.ui().enterTypedChangesButton->click();
    QCOMPARE(h.state().yourListDocument.savedFlag(), 0);
    // Not on the spot: a moment after the last change.
    QCOMPARE(h.fake.recovery.saves, 0);
    QTRY_VERIFY_WITH_TIMEOUT(h.fake.recovery.saved.has_value(), 5000);

    const RecoveryCopy& copy = *h.fake.recovery.saved;
    QVERIFY(copy.hasYourList);
    QCOMPARE(copy.yourList, h.yourList().entries());
    QCOMPARE(copy.yourList.at(1).unit, QStringLiteral("kg"));
    QCOMPARE(copy.yourListTitle, h.state().yourListDocument.title());
    // The Memorized record the edit wrote goes along, or auto-complete would lose it.
    QCOMPARE(copy.memory, h.memorized().records());
    QVERIFY(h.memorized().lookup(QStringLiteral("pears")) >= 0);
    QVERIFY(copy.changed.isValid());
}

void TestRecovery::copyHoldsOnlyTheUnsavedLists() {
    Harness h;
    h.state().masterList.setItems({"apples", "bread"});
    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    QCOMPARE(h.state().masterListDocument.savedFlag(), 0);
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved);
    QVERIFY(h.fake.recovery.saved->hasMasterList);
    QCOMPARE(h.fake.recovery.saved->masterList, QStringList{"bread"});
    QVERIFY(!h.fake.recovery.saved->hasYourList);
    QVERIFY(h.fake.recovery.saved->yourList.isEmpty());
}

void TestRecovery::saveRemovesTheCopy() {
    Harness h;
    h.addThroughTheWindow({"apples"});
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved);
    QCOMPARE(h.fake.recovery.removes, 0);

    const QString file = h.dir.filePath("Trip.yrl");
    h.fake.files.expectSave(file);
    h.ui().saveYourListButton->click();
    QCOMPARE(h.state().yourListDocument.savedFlag(), -1);
    QVERIFY(QFile::exists(file));
    h.keeper().checkNow();
    QVERIFY(!h.fake.recovery.saved);
    QCOMPARE(h.fake.recovery.removes, 1);

    // A value memorized in this run is not yet in "Memory": after the next save the copy stays,
    // without the list, which is safe in its file.
    h.ui().yourListBox->setListIndex(0);
    h.ui().unitBox->setText(QStringLiteral("kg"));
    h.ui().enterTypedChangesButton->click();
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved && h.fake.recovery.saved->hasYourList);
    h.fake.files.expectSave(file);
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Overwrite existing file?"));
    h.ui().saveYourListButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved);
    QVERIFY(!h.fake.recovery.saved->hasYourList);
    QCOMPARE(h.fake.recovery.saved->memory, h.memorized().records());
    QCOMPARE(h.fake.recovery.removes, 1);
}

void TestRecovery::cleanExitRemovesTheCopy() {
    Harness h;
    h.addThroughTheWindow({"apples"});
    h.keeper().checkNow();
    QVERIFY(h.fake.recovery.saved);
    h.fake.messages.expect(MessageAnswer::No, QStringLiteral("Save current Your List?"));
    h.window.close();
    QVERIFY(!h.fake.recovery.saved);
    QVERIFY(h.fake.recovery.removes >= 1);
    QVERIFY(h.fake.recovery.flushes >= 1);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestRecovery::restoreAnswers_data() {
    QTest::addColumn<bool>("restoreYour");
    QTest::addColumn<bool>("restoreMaster");
    QTest::newRow("both") << true << true;
    QTest::newRow("your list only") << true << false;
    QTest::newRow("master list only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestRecovery::restoreAnswers() {
    QFETCH(bool, restoreYour);
    QFETCH(bool, restoreMaster);
    Harness h;
    const RecoveryCopy copy = sampleCopy();
    h.fake.recovery.left = {{QStringLiteral("42-abc"), copy}};
    const QDateTime now = QDateTime::currentDateTime();
    h.fake.messages.expect(restoreYour ? MessageAnswer::Yes : MessageAnswer::No,
                           restoreQuestion(copy, RecoveredList::Your, now));
    h.fake.messages.expect(restoreMaster ? MessageAnswer::Yes : MessageAnswer::No,
                           restoreQuestion(copy, RecoveredList::Master, now));
    h.keeper().offerLeftCopies();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    const MessageRequest& asked = h.fake.messages.requests.at(0);
    QCOMPARE(asked.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(asked.yesText, QStringLiteral("&Restore"));
    QCOMPARE(asked.noText, QStringLiteral("&Discard"));
    QCOMPARE(asked.cancelText, QStringLiteral("&Later"));
    QCOMPARE(h.fake.recovery.discarded, QStringList{"42-abc"});

    if (restoreYour) {
        QCOMPARE(h.yourList().entries(), copy.yourList);
        QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Picnic"));
        QCOMPARE(h.state().yourListDocument.savedFlag(), 0);
        // Still the file's it came from: Save writes back there and the watcher follows it.
        QVERIFY(h.state().yourListDocument.file() == copy.yourListFile);
        QVERIFY(h.fake.watcher.watched.contains(copy.yourListFile.path));
    } else {
        QCOMPARE(h.yourList().count(), 0);
        QCOMPARE(h.state().yourListDocument.savedFlag(), -1);
    }
    if (restoreMaster) {
        QCOMPARE(h.state().masterList.count(), copy.masterList.size());
        QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Food"));
        QCOMPARE(h.state().masterListDocument.savedFlag(), 0);
    } else {
        QCOMPARE(h.state().masterList.count(), 0);
        QCOMPARE(h.state().masterListDocument.savedFlag(), -1);
    }
    // Discard throws away only the list it named: the run's state is kept either way.
    QCOMPARE(h.memorized().records(), copy.memory);
    QCOMPARE(h.state().units.items(), copy.units);
    QCOMPARE(h.state().notes.items(), copy.notes);
    QCOMPARE(h.state().categories.items(), copy.categories);
    // What was restored is this run's to keep now, before the old copy goes.
    QVERIFY(h.fake.recovery.saved.has_value());
    QCOMPARE(h.fake.recovery.saved->hasYourList, restoreYour);
    QCOMPARE(h.fake.recovery.saved->yourList,
             restoreYour ? h.yourList().entries() : QList<YourListEntry>());
    QCOMPARE(h.fake.recovery.saved->memory, copy.memory);
}

void TestRecovery::restoreQuestionInTheRealBox() {
    Harness h;
    h.fake.recovery.left = {{QStringLiteral("7-x"), sampleCopy()}};
    h.fake.messages.expect(MessageAnswer::No);
    h.fake.messages.expect(MessageAnswer::No);
    h.keeper().offerLeftCopies();
    QMessageBox box;
    QtMessageBoxes::prepare(box, h.fake.messages.requests.at(0));
    QCOMPARE(box.text(), h.fake.messages.requests.at(0).text);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Restore"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Discard"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("&Later"));
    QCOMPARE(box.defaultButton(), box.button(QMessageBox::Yes));
    // Escape and the close box put the question off, which keeps the copy: only Discard drops it.
    QCOMPARE(box.escapeButton(), box.button(QMessageBox::Cancel));
}

void TestRecovery::storeKeepsOrderOfSavesAndRemoves() {
    QTemporaryDir dir;
    QtRecoveryStore store;
    store.setFolder(dir.path());
    RecoveryCopy copy = sampleCopy();
    for (int i = 0; i < 20; ++i) {
        copy.yourList.append(entryOf("", "", QString::number(i)));
        store.save(copy);
    }
    store.flush();
    QCOMPARE(copiesIn(dir.path()), QStringList{QFileInfo(store.copyPath()).fileName()});
    QVERIFY(readRecoveryCopy(store.copyPath()) == copy); // the last save, not an older one
    store.save(copy);
    store.remove();
    store.flush();
    QVERIFY(copiesIn(dir.path()).isEmpty());
    QVERIFY(store.lastError().isEmpty());
    // This run's own copy is never offered to itself.
    store.save(copy);
    store.flush();
    QVERIFY(store.leftCopies().isEmpty());
}

void TestRecovery::killedRunIsOfferedAndRestoredWhole() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    KilledRun run;
    QVERIFY2(run.start(dir.path()), "the run did not get its copy on disk");
    QCOMPARE(run.yourList.size(), 2);
    QCOMPARE(run.yourList.at(1).unit, QStringLiteral("kg"));
    QCOMPARE(run.masterList, (QStringList{"apples", "cheese", "pears"}));
    run.kill();
    QCOMPARE(run.process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(copiesIn(dir.path()).size(), 1);

    // The next start, with the real store on the same folder and the answers from a script.
    FakeServices fake;
    QtRecoveryStore store;
    Services services = fake.services();
    services.recovery = &store;
    fake.messages.expect(MessageAnswer::Yes);
    fake.messages.expect(MessageAnswer::Yes);
    Startup startup(services, dir.path(), 0);
    QSignalSpy ready(&startup, &Startup::ready);
    startup.run();
    QVERIFY(ready.count() == 1 || ready.wait(10000));
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    QCOMPARE(fake.messages.requests.size(), 2);
    QVERIFY(fake.messages.requests.at(0).text.contains(
        QStringLiteral("Your List \"%1\" (2 entries, changed ").arg(run.yourListTitle)));
    QVERIFY(fake.messages.requests.at(1).text.contains(
        QStringLiteral("Master List \"Food\" (3 items, changed ")));

    MainWindow* window = startup.mainWindow();
    QCOMPARE(window->state().yourList.entries(), run.yourList);
    QCOMPARE(window->state().masterList.items(), run.masterList);
    QCOMPARE(window->ui().yourListTitle->text(), run.yourListTitle);
    QCOMPARE(window->ui().masterListTitle->text(), QStringLiteral("Food"));
    QCOMPARE(window->state().yourListDocument.savedFlag(), 0);
    QCOMPARE(window->state().masterListDocument.savedFlag(), 0);
    const MemorizedList& memorized = window->state().memorized;
    const int pears = memorized.lookup(QStringLiteral("pears"));
    QVERIFY(pears >= 0);
    QCOMPARE(memorized.at(pears).unit, QStringLiteral("kg"));
    // The killed run's copy is gone; this run's own holds the lists now.
    const QStringList copies = copiesIn(dir.path());
    QCOMPARE(copies, QStringList{QFileInfo(store.copyPath()).fileName()});
    QCOMPARE(readRecoveryCopy(store.copyPath())->yourList, run.yourList);

    // A clean exit leaves nothing to restore.
    fake.messages.expect(MessageAnswer::No);
    fake.messages.expect(MessageAnswer::No);
    window->close();
    QVERIFY(copiesIn(dir.path()).isEmpty());
}

// Discard gives up the lists it named and nothing else: the unit, category and memorized value
// the killed run added come back, and the lists stay as the last clean exit left them.
void TestRecovery::discardAfterAKillKeepsTheRunsState() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    KilledRun run;
    QVERIFY2(run.start(dir.path()), "the run did not get its copy on disk");
    run.kill();

    FakeServices fake;
    QtRecoveryStore store;
    Services services = fake.services();
    services.recovery = &store;
    fake.messages.expect(MessageAnswer::No);
    fake.messages.expect(MessageAnswer::No);
    Startup startup(services, dir.path(), 0);
    QSignalSpy ready(&startup, &Startup::ready);
    startup.run();
    QVERIFY(ready.count() == 1 || ready.wait(10000));
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));

    MainWindow* window = startup.mainWindow();
    const MainWindowState& state = window->state();
    QCOMPARE(state.yourList.count(), 0);
    QCOMPARE(state.masterList.items(), (QStringList{"apples", "bread", "cheese", "pears"}));
    QCOMPARE(state.masterListDocument.savedFlag(), qint16(-1));
    QVERIFY(state.units.items().contains(QStringLiteral("crate")));
    QVERIFY(state.categories.items().contains(QStringLiteral("Frozen")));
    const int pears = state.memorized.lookup(QStringLiteral("pears"));
    QVERIFY(pears >= 0);
    QCOMPARE(state.memorized.at(pears).unit, QStringLiteral("kg"));
    // Still only in a copy until this run closes: a second crash would not lose them either.
    QTRY_VERIFY(QFile::exists(store.copyPath()));
    const std::optional<RecoveryCopy> own = readRecoveryCopy(store.copyPath());
    QVERIFY(own);
    QVERIFY(!own->hasYourList && !own->hasMasterList);
    QVERIFY(own->units.contains(QStringLiteral("crate")));

    // Closing writes them to the state files and leaves nothing to restore.
    window->close();
    QVERIFY(copiesIn(dir.path()).isEmpty());
    QVERIFY(fileBytes(QDir(dir.path()).filePath("CatY")).contains("Frozen"));
}

void TestRecovery::twoRunsKeepTheirOwnCopies() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    KilledRun first;
    KilledRun second;
    QVERIFY(first.start(dir.path()));
    QVERIFY(second.start(dir.path()));
    QCOMPARE(copiesIn(dir.path()).size(), 2);

    // Neither is offered while its run lives.
    QtRecoveryStore store;
    store.setFolder(dir.path());
    QVERIFY(store.leftCopies().isEmpty());

    first.kill();
    QList<LeftRecoveryCopy> left = store.leftCopies();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).copy.yourList, first.yourList);
    // Held by this run now: not offered twice.
    QVERIFY(store.leftCopies().isEmpty());
    store.discardLeft(left.at(0).id);
    QCOMPARE(copiesIn(dir.path()).size(), 1);

    second.kill();
    left = store.leftCopies();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).copy.yourList, second.yourList);
}

namespace {
// A start on `dir` with the real store and the answers `fake` was scripted with.
struct RealStart {
    RealStart(FakeServices& fake, const QString& dir) : services(fake.services()) {
        services.recovery = &store;
        startup = std::make_unique<Startup>(services, dir, 0);
    }
    bool run() {
        QSignalSpy ready(startup.get(), &Startup::ready);
        startup->run();
        return ready.count() == 1 || ready.wait(10000);
    }
    MainWindow& window() { return *startup->mainWindow(); }

    QtRecoveryStore store;
    Services services;
    std::unique_ptr<Startup> startup;
};
} // namespace

// Escape (or the close box) on the question decides nothing: the copy stays for the next start.
void TestRecovery::dismissedQuestionKeepsTheCopy() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    const QString left = dir.filePath("Recovery-99-0000dead");
    RecoveryCopy copy = sampleCopy();
    copy.masterList = {QStringLiteral("apples"), QStringLiteral("figs")};
    QVERIFY(writeRecoveryCopy(left, copy));
    {
        FakeServices fake;
        RealStart start(fake, dir.path());
        fake.messages.expectDismissed();
        QVERIFY(start.run());
        QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
        // Put off as a whole: the Master List of that copy is not asked about either.
        QCOMPARE(fake.messages.requests.size(), 1);
        QCOMPARE(start.window().state().yourList.count(), 0);
        QCOMPARE(start.window().state().masterList.items(),
                 (QStringList{"apples", "bread", "cheese", "pears"}));
        QVERIFY(QFile::exists(left));
        start.window().close();
        QVERIFY(QFile::exists(left));
    }
    QtRecoveryStore next;
    next.setFolder(dir.path());
    const QList<LeftRecoveryCopy> again = next.leftCopies();
    QCOMPARE(again.size(), 1);
    QVERIFY(again.at(0).copy == copy);
}

// Two runs killed with unsaved lists: the newest is offered first; the other's lists wait until
// the restored ones are saved, and its copy stays on disk until then.
void TestRecovery::twoKilledRunsBothComeBack() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    KilledRun older;
    KilledRun newer;
    QVERIFY(older.start(dir.path(), QStringLiteral("kg")));
    QVERIFY(newer.start(dir.path(), QStringLiteral("crate")));
    QVERIFY(older.yourList != newer.yourList);
    older.kill();
    newer.kill();
    QCOMPARE(copiesIn(dir.path()).size(), 2);

    FakeServices fake;
    RealStart start(fake, dir.path());
    fake.messages.expect(MessageAnswer::Yes);
    fake.messages.expect(MessageAnswer::Yes);
    QVERIFY(start.run());
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    QCOMPARE(fake.messages.requests.size(), 2);
    MainWindow& window = start.window();
    QCOMPARE(window.state().yourList.entries(), newer.yourList);
    // The older copy is still there, beside this run's own.
    QTRY_COMPARE(copiesIn(dir.path()).size(), 2);
    QVERIFY(copiesIn(dir.path()).contains(QFileInfo(start.store.copyPath()).fileName()));

    // Saving the restored Your List frees it for the older copy's.
    fake.clearRecords();
    fake.files.expectSave(dir.filePath("Newer.yrl"));
    fake.messages.expect(MessageAnswer::Yes);
    QVERIFY(window.yourListCommands().saveAs());
    QTRY_COMPARE(window.state().yourList.entries(), older.yourList);
    QVERIFY(fake.messages.requests.at(0).text.contains(QStringLiteral("Your List")));
    QCOMPARE(fileBytes(dir.filePath("Newer.yrl")).contains("crate"), true);
    // Its Master List still waits: the older copy stays.
    QCOMPARE(copiesIn(dir.path()).size(), 2);

    fake.clearRecords();
    fake.messages.expect(MessageAnswer::No);
    QVERIFY(window.masterListCommands().saveBack());
    QTRY_COMPARE(fake.messages.requests.size(), 1);
    QVERIFY(fake.messages.requests.at(0).text.contains(QStringLiteral("Master List")));
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    // Every list of both copies restored or discarded, the restored ones in this run's copy.
    QTRY_COMPARE(copiesIn(dir.path()), QStringList{QFileInfo(start.store.copyPath()).fileName()});
    QCOMPARE(readRecoveryCopy(start.store.copyPath())->yourList, older.yourList);

    fake.messages.expect(MessageAnswer::No);
    window.close();
}

void TestRecovery::staleLocksOfEndedRunsGo() {
    QTemporaryDir dir;
    prepareFoodFolder(dir.path());
    KilledRun ended;
    KilledRun living;
    QVERIFY(ended.start(dir.path()));
    QVERIFY(living.start(dir.path()));
    const qint64 endedPid = ended.process.processId();
    ended.kill();
    // Both runs without a copy, as a run is until its first change: only their locks are left.
    for (const QString& name : copiesIn(dir.path()))
        QVERIFY(QFile::remove(dir.filePath(name)));
    const QString endedLock = QStringLiteral("Recovery-%1-").arg(endedPid);
    const QString livingLock = QStringLiteral("Recovery-%1-").arg(living.process.processId());
    const auto lockOf = [&](const QString& start) {
        for (const QString& name : recoveryFiles(dir.path()))
            if (name.startsWith(start) && name.endsWith(QStringLiteral(".lock")))
                return true;
        return false;
    };
    QVERIFY(lockOf(endedLock));
    QVERIFY(lockOf(livingLock));

    QtRecoveryStore store;
    store.setFolder(dir.path());
    QVERIFY(store.leftCopies().isEmpty());
    QVERIFY(!lockOf(endedLock));
    QVERIFY(lockOf(livingLock)); // its run still lives
    QVERIFY(QFile::exists(store.copyPath() + QStringLiteral(".lock")));
}

void TestRecovery::failedCopyIsToldOnceAndRetried() {
    Harness h;
    h.keeper().setRetryMs(20);
    QStringList notices;
    QObject::connect(h.ui().statusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.isEmpty())
            notices.append(text);
    });
    h.fake.recovery.failures = 3;
    h.addThroughTheWindow({"apples"});
    h.keeper().checkNow();
    QVERIFY(!h.fake.recovery.saved);
    QTRY_VERIFY(h.fake.recovery.saved.has_value());
    QCOMPARE(h.fake.recovery.saves, 4);
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.at(0).contains(QStringLiteral("No space left on device")),
             qPrintable(notices.at(0)));
    QCOMPARE(h.fake.recovery.saved->yourList, h.yourList().entries());
    // No box: nothing is lost yet.
    QVERIFY(h.fake.messages.requests.isEmpty());

    // Written again after a success, a new failure is news again.
    h.ui().statusBar->clearMessage();
    h.fake.recovery.failures = 1;
    h.addThroughTheWindow({"pears"});
    h.keeper().checkNow();
    QTRY_COMPARE(h.fake.recovery.saved->yourList, h.yourList().entries());
    QCOMPARE(notices.size(), 2);
}

void TestRecovery::storeTellsAFailedWrite() {
    QTemporaryDir dir;
    QtRecoveryStore store;
    store.setFolder(dir.path());
    QStringList errors;
    store.saveDone = [&](const QString& error) { errors.append(error); };
    // Where the copy goes stands a folder: no file can replace it.
    QVERIFY(QDir().mkdir(store.copyPath()));
    store.save(sampleCopy());
    QVERIFY(!store.flush());
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(!errors.at(0).isEmpty());
    QVERIFY(QDir(store.copyPath()).removeRecursively());
    store.save(sampleCopy());
    QVERIFY(store.flush());
    QTRY_COMPARE(errors.size(), 2);
    QVERIFY(errors.at(1).isEmpty());
    QVERIFY(readRecoveryCopy(store.copyPath()) == sampleCopy());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
