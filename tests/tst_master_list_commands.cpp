/*
 * Clicks the Master List buttons of the real main window and checks what a command leaves behind:
 * the items, the title on screen, the saved flag, the bytes on disk, and the dialogs, messages and
 * sounds it caused. A test sets up the state, queues the answers that the scripted dialogs will
 * give, clicks, then compares. Answers have to be queued before the click, because the command
 * runs to its end, nested dialogs included, before the click returns. The saved flag is -1 for a
 * list without unsaved changes and 0 for a changed one, and 0 is what brings up the reminder
 * before a list with items is replaced.
 */
#include "core/your_list.h"
#include "fakes/fake_services.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/menus.h"
#include "platform/list_box.h"
#include "windows/add_in_item_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvan;

namespace {

// Both the Save and the Open request are compared with this text, so a change to the dialog filter
// has to be made here too.
const QString filter = QStringLiteral("Master List(*.drl)|*.drl");
const QString reminder = QStringLiteral("Current Master List has changed. Save first?");
const QString overwrite = QStringLiteral("Overwrite existing file?");

// Builds a complete expected request, so that a comparison also covers caption, icon and buttons.
// The default is a parameter because the two questions differ: overwriting defaults to No, the
// reminder to Yes.
MessageRequest question(const QString& text, const QString& caption, MessageAnswer byDefault) {
    return MessageRequest{text, caption, MessageButtons::YesNo, MessageIcon::Question, byDefault};
}

// Answers the next Add-in Item window: types each name and clicks Add, then clicks Done.
void answerAddInItemWindow(const QStringList& names, bool* shown) {
    // The Add-in Item window is modal, so the click that opens it does not return until it closes,
    // and nothing after that click could fill it in. A zero timer set beforehand fires inside the
    // window's own event loop. The names are captured by value, but shown is a pointer and its
    // target must still exist when the timer fires.
    QTimer::singleShot(0, [names, shown] {
        // If some other window or none is modal at that moment, shown stays false. Tests use that
        // both ways: to prove that the window came up and to prove that it did not.
        auto* window = qobject_cast<AddInItemWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        *shown = true;
        // An empty list of names skips the loop and just clicks Done, which is how
        // newAndClearCutTheListLoose leaves the new list empty.
        for (const QString& name : names) {
            window->textBox()->setPlainText(name);
            // The buttons are found by object name, so these strings have to match the names set
            // in the window.
            window->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
        }
        // Without this click the modal window would stay open and the test would hang inside the
        // command that opened it.
        window->findChild<QPushButton*>(QStringLiteral("SSCommand12"))->click();
    });
}

// The real main window in a fresh data directory, answered by scripted fakes.
struct Fixture : LoadedMainWindow {
    // Reads the label on the window, not the document, so a title that changed without reaching
    // the screen fails the test.
    QString title() { return ui().masterListTitle->text(); }
    // Fills the list without going through a command: the saved flag keeps its value and no
    // scratch copy is written, which the tests that expect "Police" to be absent depend on.
    void setItems(const QStringList& items) { state().masterList.setItems(items); }
    QStringList items() { return state().masterList.items(); }
    QList<FileDialogCall> fileCalls() { return fake.files.calls; }
};

} // namespace

// Qt Test finds the slots by name. A slot ending in _data supplies the rows for the slot of the
// same name without that ending, which then runs once per row; the others run once.
class TestMasterListCommands : public QObject {
    Q_OBJECT
private slots:
    // By default, closing the last visible window asks the application to quit, and that could end
    // event loops that later tests still need.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void saveAsWritesTheListAndNamesIt_data();
    void saveAsWritesTheListAndNamesIt();
    void saveAsOfAnEmptyListKeepsTitleAndFlag();
    void saveAsCancelledWritesNothing();
    void overwriteYes();
    void overwriteNoAsksForAnotherName();
    void overwriteNoAgainAsksAgain();
    void overwriteNoThenCancel();
    void saveAsFailureIsReported();
    void saveAsFailureKeepsTheOldFileWhole();
    void saveBackWritesTheTiedFileWithoutADialog_data();
    void saveBackWritesTheTiedFileWithoutADialog();
    void newAndClearCutTheListLoose();

    void openReadsEveryFieldAndSetsBothTitles_data();
    void openReadsEveryFieldAndSetsBothTitles();
    void openBadInputKeepsTheOpenList_data();
    void openBadInputKeepsTheOpenList();
    void openUnreadableByPermissions();
    void openFileThatFailsToRead();
    void openFileReadOnlyPartWayKeepsEverything_data();
    void openFileReadOnlyPartWayKeepsEverything();
    void openEmptyFileEmptiesListOnly();
    void openHugeList();
    void openBinaryFileDoesNotCrash();
    void openReminderYesSavesAndDoesNotOpen();
    void openReminderYesCancelledStillDoesNotOpen();
    void openReminderNoOpens();
    void openCancelledChangesNothing();

    void newListEndsInAddInItemWindow_data();
    void newListEndsInAddInItemWindow();
    void addNewItemButton();

    void clearEmptyListDoesNothing();
    void clear_data();
    void clear();
    void yesWhoseSaveDidNotHappenChangesNothing_data();
    void yesWhoseSaveDidNotHappenChangesNothing();

    void deleteRemovesOnlyTheFocusedItem();
    void deleteOnEmptyListMarksChanged();
    void deleteWithoutCurrentItemChangesNothing();
};

void TestMasterListCommands::saveAsWritesTheListAndNamesIt_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // The column type must match the values exactly, hence the qint16(-1) in the rows: a bare -1
    // is an int, and Qt Test rejects it.
    QTest::addColumn<qint16>("flag");

    QTest::newRow("plain") << "Food.drl"
                           << "Food" << qint16(-1);
    // The ending is recognised in either case, so "Food.DRL" is titled "Food" and counts as saved.
    QTest::newRow("upper-case extension") << "Food.DRL"
                                          << "Food" << qint16(-1);
    // Repeated endings are dropped together: the title is "list", not "list.drl".
    QTest::newRow("double extension") << "list.drl.drl"
                                      << "list" << qint16(-1);
    QTest::newRow("spaces") << "My Food.drl"
                            << "My Food" << qint16(-1);
    QTest::newRow("non-Latin letters")
        << QStringLiteral("Ёда Ωμέγα.drl") << QStringLiteral("Ёда Ωμέγα") << qint16(-1);
    // Without ".drl" the file is a copy: the title keeps naming what the next start reloads
    // and the changes stay unsaved.
    QTest::newRow("no extension") << "Food"
                                  << "Untitled" << qint16(0);
}

void TestMasterListCommands::saveAsWritesTheListAndNamesIt() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(qint16, flag);

    Fixture f;
    // The list sorts without regard to case: pears, apples, Milk comes out as apples, Milk, pears.
    // A plain byte comparison would put the capital M first.
    f.setItems({"pears", "apples", "Milk"});
    // Starting from 0 means that a -1 afterwards can only come from the save, and that the row
    // without ".drl" shows the flag being left alone.
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.files.expectSave(f.path(fileName));
    f.ui().saveMasterListButton->click();

    QCOMPARE(fileBytes(f.path(fileName)), records({"apples", "Milk", "pears"}));
    QCOMPARE(f.title(), title);
    QCOMPARE(f.state().masterListDocument.savedFlag(), flag);
    QCOMPARE(f.state().yourListDocument.title(),
             QStringLiteral("Untitled")); // Your List title untouched
    QCOMPARE(f.fake.files.calls.size(), 1);
    QCOMPARE(f.fake.files.calls[0].kind, FileDialogKind::Save);
    // The name offered is the current title, which is still "Untitled" here.
    QCOMPARE(f.fake.files.calls[0].request,
             (FileDialogRequest{QStringLiteral("Untitled"), filter, 2, false}));
    // The target did not exist, so there is no overwrite question, and a successful save gives no
    // message or sound.
    QVERIFY(f.fake.messages.requests.isEmpty());
    QVERIFY(f.fake.sounds.played.isEmpty());
}

// An empty list is written out like any other, but the save does not give the list the file's name
// or mark it as saved.
void TestMasterListCommands::saveAsOfAnEmptyListKeepsTitleAndFlag() {
    Fixture f;
    f.state().masterListDocument.setSavedFlag(0);
    // Old content makes the result telling: the zero bytes found below can only mean that the file
    // was really rewritten.
    QVERIFY(writeBytes(f.path("Food.drl"), "\"old\"\r\n"));
    f.fake.files.expectSave(f.path("Food.drl"));
    f.fake.messages.expect(MessageAnswer::Yes, overwrite);
    f.ui().saveMasterListButton->click();
    QCOMPARE(fileBytes(f.path("Food.drl")), QByteArray());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
}

void TestMasterListCommands::saveAsCancelledWritesNothing() {
    Fixture f;
    f.setItems({"a"});
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.files.expectCancel(FileDialogKind::Save);
    f.ui().saveMasterListButton->click();
    // The folder must hold no file at all, so a temporary file left by a cancelled save would fail
    // here as well.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QVERIFY(f.fake.allAnswersUsed());
}

void TestMasterListCommands::overwriteYes() {
    Fixture f;
    f.setItems({"b", "a"});
    QVERIFY(writeBytes(f.path("Food.drl"), "\"old\"\r\n"));
    f.fake.files.expectSave(f.path("Food.drl"));
    // No text is given because the whole request is compared after the click.
    f.fake.messages.expect(MessageAnswer::Yes);
    f.ui().saveMasterListButton->click();
    // No is the default button, so confirming by reflex keeps the existing file.
    QCOMPARE(f.fake.messages.requests,
             QList<MessageRequest>{question(overwrite, "Tallyvan", MessageAnswer::No)});
    QCOMPARE(fileBytes(f.path("Food.drl")), records({"a", "b"}));
    QCOMPARE(f.title(), QStringLiteral("Food"));
}

// Answering No does not end the command; it goes back to the Save dialog, so a single click here
// leads to two dialogs.
void TestMasterListCommands::overwriteNoAsksForAnotherName() {
    Fixture f;
    f.setItems({"a"});
    f.state().masterListDocument.setSavedFlag(0);
    QVERIFY(writeBytes(f.path("Food.drl"), "\"old\"\r\n"));
    f.fake.files.expectSave(f.path("Food.drl"));
    f.fake.messages.expect(MessageAnswer::No, overwrite);
    // "Fresh.drl" does not exist yet, so no second question is queued.
    f.fake.files.expectSave(f.path("Fresh.drl"));
    f.ui().saveMasterListButton->click();

    QCOMPARE(fileBytes(f.path("Food.drl")), QByteArray("\"old\"\r\n"));
    QCOMPARE(fileBytes(f.path("Fresh.drl")), records({"a"}));
    QCOMPARE(f.title(), QStringLiteral("Fresh"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QCOMPARE(f.fake.files.calls.size(), 2);
    // The second dialog starts from the name just refused.
    QCOMPARE(f.fake.files.calls[1].request.fileName, f.path("Food.drl"));
    QVERIFY(f.fake.allAnswersUsed());
}

// The dialog and the question repeat for as long as the answer is No: one click leads here to
// three dialogs and three questions.
void TestMasterListCommands::overwriteNoAgainAsksAgain() {
    Fixture f;
    f.setItems({"a"});
    QVERIFY(writeBytes(f.path("One.drl"), "\"one\"\r\n"));
    QVERIFY(writeBytes(f.path("Two.drl"), "\"two\"\r\n"));
    f.fake.files.expectSave(f.path("One.drl"));
    f.fake.messages.expect(MessageAnswer::No, overwrite);
    f.fake.files.expectSave(f.path("Two.drl"));
    f.fake.messages.expect(MessageAnswer::No, overwrite);
    // The name just refused is picked again. A refusal is not remembered, so the question comes up
    // once more and this time gets a Yes.
    f.fake.files.expectSave(f.path("Two.drl"));
    f.fake.messages.expect(MessageAnswer::Yes, overwrite);
    f.ui().saveMasterListButton->click();

    // The first file was refused and then passed over, so it must still hold its own bytes.
    QCOMPARE(fileBytes(f.path("One.drl")), QByteArray("\"one\"\r\n"));
    QCOMPARE(fileBytes(f.path("Two.drl")), records({"a"}));
    QCOMPARE(f.title(), QStringLiteral("Two"));
    // An answer left over would mean that the command asked fewer times than expected; the failure
    // text says which ones remain.
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
}

// Cancelling after a refusal abandons the save as a whole: the old file, the title and the changed
// flag stay as they were.
void TestMasterListCommands::overwriteNoThenCancel() {
    Fixture f;
    f.setItems({"a"});
    f.state().masterListDocument.setSavedFlag(0);
    QVERIFY(writeBytes(f.path("Food.drl"), "\"old\"\r\n"));
    f.fake.files.expectSave(f.path("Food.drl"));
    f.fake.messages.expect(MessageAnswer::No, overwrite);
    f.fake.files.expectCancel(FileDialogKind::Save);
    f.ui().saveMasterListButton->click();
    QCOMPARE(fileBytes(f.path("Food.drl")), QByteArray("\"old\"\r\n"));
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QVERIFY(f.fake.allAnswersUsed());
}

void TestMasterListCommands::saveAsFailureIsReported() {
    Fixture f;
    f.setItems({"a"});
    f.state().masterListDocument.setSavedFlag(0);
    // A folder chosen as the file: it exists, so the user is asked, and it cannot be replaced.
    QVERIFY(QDir(f.dir.path()).mkdir("Folder.drl"));
    // A file inside keeps the folder from being removed as an empty one, and its bytes show
    // afterwards that the failed save left the content alone.
    QVERIFY(writeBytes(f.path("Folder.drl/inside"), "kept"));
    f.fake.files.expectSave(f.path("Folder.drl"));
    f.fake.messages.expect(MessageAnswer::Yes, overwrite);
    // Answers the message that reports the failure, which follows the Yes to overwriting.
    f.fake.messages.expect(MessageAnswer::Ok);
    f.ui().saveMasterListButton->click();

    QCOMPARE(f.fake.messages.requests.size(), 2);
    const MessageRequest failure = f.fake.messages.requests[1];
    // The path appears in the form of the platform, with backslashes on Windows, so the expected
    // one is converted in the same way.
    QVERIFY2(failure.text.contains(QDir::toNativeSeparators(f.path("Folder.drl"))),
             qPrintable(failure.text));
    QCOMPARE(failure.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(failure.buttons, MessageButtons::Ok);
    QCOMPARE(failure.icon, MessageIcon::None);
    QVERIFY(QFileInfo(f.path("Folder.drl")).isDir());
    QCOMPARE(fileBytes(f.path("Folder.drl/inside")), QByteArray("kept"));
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    // A failed save keeps the list marked as changed; otherwise the reminder would not come up
    // later and the changes could be lost unnoticed.
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));

    // A folder that does not exist: nothing to ask, the failure is still named.
    f.fake.clearRecords();
    f.fake.files.expectSave(f.path("missing/Food.drl"));
    f.fake.messages.expect(MessageAnswer::Ok);
    f.ui().saveMasterListButton->click();
    // The records were cleared above, so a count of 1 means the failure message alone, without an
    // overwrite question before it.
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.messages.requests[0].text.contains(QStringLiteral("Food.drl")));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
}

// Makes a write fail after it has begun and checks that the file being replaced survives. This
// holds only if the new content replaces the old file after it has been written completely.
void TestMasterListCommands::saveAsFailureKeepsTheOldFileWhole() {
    Fixture f;
    // The five names alone come to 6 + 5 + 6 + 5 + 4 = 26 characters, so writing them runs past
    // the limit of 16 set below.
    f.setItems({"apples", "bread", "cheese", "dates", "eggs"});
    f.state().masterListDocument.setTitle("Food");
    f.state().masterListDocument.setSavedFlag(0);
    const QByteArray old("\"old\"\r\n");
    QVERIFY(writeBytes(f.path("Food.drl"), old));
    f.fake.files.expectSave(f.path("Food.drl"));
    f.fake.messages.expect(MessageAnswer::Yes, overwrite);
    f.fake.messages.expect(MessageAnswer::Ok);
    {
        // The limit object is confined to this block, so it is destroyed before the checks that
        // follow.
        const FileSizeLimit limit(16);
        if (!limit.active())
            QSKIP("the file size limit cannot be set here");
        f.ui().saveMasterListButton->click();
    }

    QCOMPARE(fileBytes(f.path("Food.drl")), old);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"Food.drl"});
    QCOMPARE(f.fake.messages.requests.size(), 2);
    const MessageRequest failure = f.fake.messages.requests[1];
    // The message has at least two lines: the first names the file and the last gives the reason.
    // The reason can differ between systems, so it is just required not to be blank.
    const QStringList lines = failure.text.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 2 && lines[0].contains(QDir::toNativeSeparators(f.path("Food.drl"))),
             qPrintable(failure.text));
    QVERIFY2(!lines.last().trimmed().isEmpty(), qPrintable(failure.text)); // the reason
    QCOMPARE(failure.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(failure.buttons, MessageButtons::Ok);
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
}

// The titles follow the same rule as when saving, except in the last row: opening "Food" shows
// that name, while saving to it leaves the old title in place.
void TestMasterListCommands::openReadsEveryFieldAndSetsBothTitles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint16>("flag");

    QTest::newRow("plain") << "Food.drl"
                           << "Food" << qint16(-1);
    QTest::newRow("upper-case extension") << "Food.DRL"
                                          << "Food" << qint16(-1);
    QTest::newRow("double extension") << "list.drl.drl"
                                      << "list" << qint16(-1);
    QTest::newRow("spaces and non-Latin")
        << QStringLiteral("Ёда and more.drl") << QStringLiteral("Ёда and more") << qint16(-1);
    // Shown whole, but the next start would look for "Food.drl": it counts as unsaved so the
    // closing question offers to keep it.
    QTest::newRow("no extension") << "Food"
                                  << "Food" << qint16(0);
}

void TestMasterListCommands::openReadsEveryFieldAndSetsBothTitles() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(qint16, flag);

    Fixture f;
    f.setItems({"old"});
    // One entry in Your List is enough to show that opening a Master List changes the title of
    // Your List but not its entries.
    f.state().yourList.append(YourListEntry{"x", "", "", "x", "", "Uncategorized"});
    // Commas and line ends both separate fields, so these two lines give three items, which are
    // then sorted.
    QVERIFY(writeBytes(f.path(fileName), "\"pears\",\"apples\"\r\n\"Milk\"\r\n"));
    f.fake.files.expectOpen(f.path(fileName));
    f.ui().openMasterListButton->click();

    QCOMPARE(f.items(), (QStringList{"apples", "Milk", "pears"}));
    QCOMPARE(f.title(), title);
    QCOMPARE(f.state().yourListDocument.title(), title);
    QCOMPARE(f.state().masterListDocument.savedFlag(), flag);
    QCOMPARE(f.state().yourList.count(), 1);
    QCOMPARE(f.fake.files.calls.size(), 1);
    QCOMPARE(f.fake.files.calls[0].kind, FileDialogKind::Open);
    // Unlike Save, the Open dialog starts with an empty file name.
    QCOMPARE(f.fake.files.calls[0].request, (FileDialogRequest{QString(), filter, 2, false}));
    QVERIFY(f.fake.messages.requests.isEmpty());
    // Opening does not refresh the scratch copy.
    QVERIFY(!QFile::exists(f.path("Police")));
}

void TestMasterListCommands::openBadInputKeepsTheOpenList_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("missing file") << "Nothing.drl";
    QTest::newRow("folder") << "Folder.drl";
}

// A choice that cannot be opened is dropped silently: items, both titles and the flag stay the
// same, and no message appears.
void TestMasterListCommands::openBadInputKeepsTheOpenList() {
    QFETCH(QString, chosen);
    Fixture f;
    // The folder is made for both rows, but just the second one chooses it; "Nothing.drl" is never
    // created.
    QVERIFY(QDir(f.dir.path()).mkdir("Folder.drl"));
    f.setItems({"kept"});
    f.state().masterListDocument.setTitle("Food");
    f.fake.files.expectOpen(f.path(chosen));
    f.ui().openMasterListButton->click();
    QCOMPARE(f.items(), QStringList{"kept"});
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QVERIFY(f.fake.messages.requests.isEmpty());
}

void TestMasterListCommands::openUnreadableByPermissions() {
    Fixture f;
    const QString path = f.path("Locked.drl");
    QVERIFY(writeBytes(path, "\"secret\"\r\n"));
    // An empty set of permissions takes reading away from the owner too.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    // A privileged user such as root can still open the file, and then there is no failure to
    // test, so the attempt is made here first.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");
    f.setItems({"kept"});
    f.fake.files.expectOpen(path);
    f.ui().openMasterListButton->click();
    QCOMPARE(f.items(), QStringList{"kept"});
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
}

void TestMasterListCommands::openFileThatFailsToRead() {
    // Reading this file fails half-way (I/O error), whoever reads it.
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).exists())
        QSKIP("no /proc/self/mem to give a read error");
    Fixture f;
    // The link gives the special file a ".drl" name in the test folder. It can be opened and fails
    // only once it is read, a later point than in openUnreadableByPermissions.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), f.path("Broken.drl")));
    f.setItems({"kept"});
    f.state().masterListDocument.setTitle("Food");
    // Marking the list as changed shows that the flag survives a failed read, but it also brings
    // up the reminder, which therefore needs an answer.
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.messages.expect(MessageAnswer::No, reminder);
    f.fake.files.expectOpen(f.path("Broken.drl"));
    f.ui().openMasterListButton->click();
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.items(), QStringList{"kept"});
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.fake.messages.requests.size(), 1); // the reminder only: failing to open is silent
}

void TestMasterListCommands::openFileReadOnlyPartWayKeepsEverything_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Two good records come before the spaces that stop the read, and not even these may reach the
    // list.
    QTest::newRow("spaces after the last record") << QByteArray("\"bread\"\r\n\"milk\"\r\n   ");
    // Spaces alone count as damage, whereas a file of zero bytes is accepted as an empty list; see
    // openEmptyFileEmptiesListOnly.
    QTest::newRow("spaces alone") << QByteArray("   ");
}

// The list may be replaced only after the file has been read to its end. If items were taken over
// during the read, "bread" and "milk" would already have pushed out "kept" and "whole".
void TestMasterListCommands::openFileReadOnlyPartWayKeepsEverything() {
    QFETCH(QByteArray, bytes);
    Fixture f;
    QVERIFY(writeBytes(f.path("Food.drl"), bytes));
    f.setItems({"kept", "whole"});
    f.state().masterListDocument.setTitle("Old");
    // Opening sets both titles, so both start with a name of their own here; a change to either
    // one would show.
    f.state().yourListDocument.setTitle("Trip");
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.messages.expect(MessageAnswer::No, reminder);
    f.fake.files.expectOpen(f.path("Food.drl"));
    // A read that stops short is damage: the file is kept in damaged/ and the user told.
    f.fake.messages.expect(MessageAnswer::Ok);
    f.ui().openMasterListButton->click();
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.items(), (QStringList{"kept", "whole"}));
    QCOMPARE(f.title(), QStringLiteral("Old"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Trip"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
}

// A file of zero bytes is a valid list without items. It replaces the open list, but neither title
// takes the file's name.
void TestMasterListCommands::openEmptyFileEmptiesListOnly() {
    Fixture f;
    f.setItems({"old"});
    f.state().masterListDocument.setTitle("Food");
    QVERIFY(writeBytes(f.path("Empty.drl"), ""));
    f.fake.files.expectOpen(f.path("Empty.drl"));
    f.ui().openMasterListButton->click();
    QCOMPARE(f.items(), QStringList());
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
}

void TestMasterListCommands::openHugeList() {
    Fixture f;
    QByteArray bytes;
    QStringList expected;
    // The condition compares before it decrements, so the body sees 99999 first and 0 last. The
    // file is thus in descending order and loading has to sort all of it.
    for (int i = 100000; i-- > 0;) {
        // Padding to six digits makes text order equal number order: "item 000009" comes before
        // "item 000010", while an unpadded "item 9" would sort after "item 10".
        const QString item = QStringLiteral("item %1").arg(i, 6, 10, QLatin1Char('0'));
        bytes += '"' + item.toLatin1() + "\"\r\n";
        // Putting items in front turns the descending loop into the ascending order that the
        // loaded list should have.
        expected.prepend(item);
    }
    QVERIFY(writeBytes(f.path("Huge.drl"), bytes));
    f.fake.files.expectOpen(f.path("Huge.drl"));
    f.ui().openMasterListButton->click();
    QCOMPARE(f.state().masterList.count(), 100000);
    QCOMPARE(f.items(), expected);
    QCOMPARE(f.title(), QStringLiteral("Huge"));
}

void TestMasterListCommands::openBinaryFileDoesNotCrash() {
    Fixture f;
    QByteArray bytes;
    // 7919 is odd, so the products modulo 256 run through all 256 byte values before repeating: 0,
    // 239, 222 and so on. In 4096 steps each value occurs 16 times, which includes zero bytes,
    // quotes, commas and line ends.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919) % 256);
    QVERIFY(writeBytes(f.path("Noise.drl"), bytes));
    f.fake.files.expectOpen(f.path("Noise.drl"));
    f.ui().openMasterListButton->click();
    // Whatever it reads as, it becomes the Master List and the window goes on working.
    QVERIFY(f.state().masterList.count() > 0);
    QCOMPARE(f.title(), QStringLiteral("Noise"));
    QVERIFY(f.fake.messages.requests.isEmpty());
    // A new name avoids the overwrite question, for which no answer is queued.
    f.fake.files.expectSave(f.path("Noise copy.drl"));
    f.ui().saveMasterListButton->click();
    QVERIFY(QFileInfo(f.path("Noise copy.drl")).size() > 0);
}

// Yes to the reminder saves the list and ends the command there; to open another file the user has
// to click Open again.
void TestMasterListCommands::openReminderYesSavesAndDoesNotOpen() {
    Fixture f;
    f.setItems({"mine"});
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectSave(f.path("Mine.drl"));
    f.ui().openMasterListButton->click();
    // The reminder has its own caption, and its default is Yes, the answer that keeps the changes.
    QCOMPARE(f.fake.messages.requests,
             QList<MessageRequest>{question(reminder, "Reminder", MessageAnswer::Yes)});
    QCOMPARE(f.fake.files.calls.size(), 1); // no Open dialog
    QCOMPARE(f.fake.files.calls[0].kind, FileDialogKind::Save);
    QCOMPARE(fileBytes(f.path("Mine.drl")), records({"mine"}));
    QCOMPARE(f.title(), QStringLiteral("Mine"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QVERIFY(f.fake.allAnswersUsed());
}

// Cancelling the save does not fall back to opening: the list is still unsaved, and going on would
// throw it away.
void TestMasterListCommands::openReminderYesCancelledStillDoesNotOpen() {
    Fixture f;
    f.setItems({"mine"});
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.messages.expect(MessageAnswer::Yes, reminder);
    f.fake.files.expectCancel(FileDialogKind::Save);
    f.ui().openMasterListButton->click();
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.fake.files.calls.size(), 1); // the Save dialog, no Open dialog after it
    QCOMPARE(f.items(), QStringList{"mine"});
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
}

// No gives up the changes: "mine" is replaced without being written anywhere, and the new list
// starts out as saved.
void TestMasterListCommands::openReminderNoOpens() {
    Fixture f;
    f.setItems({"mine"});
    f.state().masterListDocument.setSavedFlag(0);
    QVERIFY(writeBytes(f.path("Food.drl"), "\"bread\"\r\n"));
    f.fake.messages.expect(MessageAnswer::No, reminder);
    f.fake.files.expectOpen(f.path("Food.drl"));
    f.ui().openMasterListButton->click();
    QCOMPARE(f.items(), QStringList{"bread"});
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QVERIFY(f.fake.allAnswersUsed());
}

// The No by itself discards nothing. The changes are lost only when a file is really opened, so
// after the cancel the list must still be there and still count as changed.
void TestMasterListCommands::openCancelledChangesNothing() {
    Fixture f;
    f.setItems({"mine"});
    f.state().masterListDocument.setSavedFlag(0);
    f.fake.messages.expect(MessageAnswer::No, reminder);
    f.fake.files.expectCancel(FileDialogKind::Open);
    f.ui().openMasterListButton->click();
    QCOMPARE(f.items(), QStringList{"mine"});
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QVERIFY(f.fake.allAnswersUsed());
}

// Unlike Open, New goes on after a successful save, so the three rows end in the same new list.
void TestMasterListCommands::newListEndsInAddInItemWindow_data() {
    QTest::addColumn<qint16>("flagBefore");
    QTest::addColumn<int>("reminderAnswer"); // -1: no reminder expected

    QTest::newRow("saved list, no question") << qint16(-1) << -1;
    QTest::newRow("changed, No") << qint16(0) << int(MessageAnswer::No);
    QTest::newRow("changed, Yes and saved") << qint16(0) << int(MessageAnswer::Yes);
}

void TestMasterListCommands::newListEndsInAddInItemWindow() {
    QFETCH(qint16, flagBefore);
    QFETCH(int, reminderAnswer);

    Fixture f;
    f.setItems({"old"});
    f.state().masterListDocument.setTitle("Old");
    f.state().masterListDocument.setSavedFlag(flagBefore);
    // The answer is stored as an int so that -1 can stand for "no question"; just the real answers
    // are queued.
    if (reminderAnswer >= 0)
        f.fake.messages.expect(MessageAnswer(reminderAnswer), reminder);
    if (reminderAnswer == int(MessageAnswer::Yes))
        f.fake.files.expectSave(f.path("Old.drl"));
    bool shown = false;
    // Has to come before the click, which returns only after the window has been closed.
    answerAddInItemWindow({"Milk", "bread"}, &shown);
    f.ui().newMasterListButton->click();

    QVERIFY(shown);
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.items(), (QStringList{"bread", "Milk"}));
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    // The new list counts as changed because names were added to it, even in the row where the old
    // list has just been saved.
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.fake.sounds.names(), QStringList{"click"});
    // The scratch copy holds the new items, not those of the list that was replaced.
    QCOMPARE(fileBytes(f.path("Police")), records({"bread", "Milk"}));
    const bool saved = reminderAnswer == int(MessageAnswer::Yes);
    // The helper returns "<missing>" for a file that does not exist, which keeps it apart from an
    // empty one. Without a Yes, the old list must not have been written.
    QCOMPARE(fileBytes(f.path("Old.drl")), saved ? records({"old"}) : QByteArray("<missing>"));
}

void TestMasterListCommands::addNewItemButton() {
    Fixture f;
    f.setItems({"apples"});
    f.state().masterListDocument.setTitle("Food");
    // Adding a name that is already there brings up this message, and the window stays open, so
    // "Zucchini" can still be added after it.
    f.fake.messages.expect(MessageAnswer::Ok, "apples already exists.");
    bool shown = false;
    answerAddInItemWindow({"apples", "Zucchini"}, &shown);
    f.ui().addNewItemButton->click();
    QVERIFY(shown);
    QCOMPARE(f.items(), (QStringList{"apples", "Zucchini"}));
    // Adding to the open list keeps its title, while New resets it to "Untitled".
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.fake.sounds.names(), QStringList{"click"});
    QVERIFY(f.fake.allAnswersUsed());
}

void TestMasterListCommands::clearEmptyListDoesNothing() {
    Fixture f;
    f.state().masterListDocument.setTitle("Food");
    // The changed flag would call for the reminder if there were items to lose; with an empty list
    // the command stops before asking.
    f.state().masterListDocument.setSavedFlag(0);
    f.ui().clearMasterListButton->click();
    QCOMPARE(f.title(), QStringLiteral("Food"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QVERIFY(f.fake.sounds.played.isEmpty());
    QVERIFY(f.fake.messages.requests.isEmpty());
}

void TestMasterListCommands::clear_data() {
    QTest::addColumn<qint16>("flagBefore");
    QTest::addColumn<int>("reminderAnswer"); // -1: no reminder expected
    QTest::newRow("saved") << qint16(-1) << -1;
    QTest::newRow("changed, No") << qint16(0) << int(MessageAnswer::No);
    QTest::newRow("changed, Yes, saved") << qint16(0) << int(MessageAnswer::Yes);
}

// Clearing ends in an untitled list that counts as saved, since an empty list has nothing to lose.
// New differs here because it ends with added items.
void TestMasterListCommands::clear() {
    QFETCH(qint16, flagBefore);
    QFETCH(int, reminderAnswer);
    Fixture f;
    f.setItems({"a", "b"});
    f.state().masterListDocument.setTitle("Food");
    f.state().masterListDocument.setSavedFlag(flagBefore);
    if (reminderAnswer >= 0)
        f.fake.messages.expect(MessageAnswer(reminderAnswer), reminder);
    if (reminderAnswer == int(MessageAnswer::Yes))
        f.fake.files.expectSave(f.path("Food.drl"));
    f.ui().clearMasterListButton->click();

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.items(), QStringList());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QCOMPARE(f.fake.sounds.names(), QStringList{"insert"});
    if (reminderAnswer == int(MessageAnswer::Yes)) {
        // Checked in the Yes row alone, because the other rows have no dialog call to look at. The
        // name offered is the old title, so the save runs before the title is reset.
        QCOMPARE(f.fake.files.calls[0].request.fileName, QStringLiteral("Food"));
        QCOMPARE(fileBytes(f.path("Food.drl")), records({"a", "b"}));
    }
}

// Three commands, each with a cancelled and a failing save, give six rows.
void TestMasterListCommands::yesWhoseSaveDidNotHappenChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saveFails"); // false: the Save dialog is cancelled
    for (const char* command : {"SSCommand20", "SSCommand7", "SSCommand4"}) {
        QTest::addRow("%s, cancelled", command) << QString::fromLatin1(command) << false;
        QTest::addRow("%s, write fails", command) << QString::fromLatin1(command) << true;
    }
}

// When the user asks to save and the save does not happen, the command must stop before it
// replaces anything. Otherwise a Yes meant to keep the changes would lose them.
void TestMasterListCommands::yesWhoseSaveDidNotHappenChangesNothing() {
    QFETCH(QString, command);
    QFETCH(bool, saveFails);
    Fixture f;
    f.window->show();
    f.window->activateWindow();
    // Qt reports a focus widget only while a window of the application is active, so the focus
    // check at the end needs the window shown and active.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.setItems({"old", "older"});
    f.state().masterListDocument.setTitle("Old");
    f.state().yourListDocument.setTitle("Trip");
    f.state().masterListDocument.setSavedFlag(0);
    f.ui().deleteMasterItemButton->setFocus(); // the focus is elsewhere when the command starts
    f.fake.messages.expect(MessageAnswer::Yes, reminder);
    if (saveFails) {
        // The parent folder does not exist, so the write fails without an overwrite question
        // first.
        f.fake.files.expectSave(f.path("missing/Old.drl"));
        f.fake.messages.expect(MessageAnswer::Ok); // why the save failed
    } else {
        f.fake.files.expectCancel(FileDialogKind::Save);
    }
    bool addInItemShown = false;
    // Set up although the window must not appear: if it did, it would be filled in and closed
    // instead of blocking the test, and the flag would tell.
    answerAddInItemWindow({"new"}, &addInItemShown);
    f.window->findChild<QPushButton*>(command)->click();
    // Lets the pending timer fire while addInItemShown still exists. Left pending, it could go off
    // in a later test and write through a dangling pointer, and the check that no window appeared
    // would prove nothing.
    QCoreApplication::processEvents();

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    // The reminder is one message; a failed write adds a second that gives the reason.
    QCOMPARE(f.fake.messages.requests.size(), saveFails ? 2 : 1);
    QCOMPARE(f.fake.files.calls.size(), 1); // the Save dialog only
    QVERIFY(!addInItemShown);
    QCOMPARE(f.items(), (QStringList{"old", "older"}));
    QCOMPARE(f.title(), QStringLiteral("Old"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Trip"));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    // After the abandoned command the focus is on the list, not on the button that had it before.
    QCOMPARE(QApplication::focusWidget(), f.ui().masterListBox);
    QVERIFY(!QFile::exists(f.path("Police")));
}

void TestMasterListCommands::deleteRemovesOnlyTheFocusedItem() {
    Fixture f;
    f.setItems({"a", "b", "c", "d"});
    ListBox* list = f.ui().masterListBox;
    // Index 2 makes "c" the current item, while "b" and "d" are merely selected. Deleting goes by
    // the current item, so "c" goes and the two selected ones stay.
    list->setListIndex(2);
    list->setSelected(1, true);
    list->setSelected(3, true);
    // Confirms that selecting other rows did not move the current item, without which the result
    // below would mean little.
    QCOMPARE(list->listIndex(), 2);
    f.ui().deleteMasterItemButton->click();

    QCOMPARE(f.items(), (QStringList{"a", "b", "d"}));
    QCOMPARE(fileBytes(f.path("Police")), records({"a", "b", "d"}));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.fake.sounds.names(), QStringList{"delete"});

    // Deleting the last item leaves an empty scratch copy.
    f.setItems({"z"});
    list->setListIndex(0);
    f.ui().deleteMasterItemButton->click();
    QCOMPARE(f.items(), QStringList());
    // The scratch copy is rewritten with zero bytes, not removed.
    QCOMPARE(fileBytes(f.path("Police")), QByteArray());
}

// With no items there is nothing to delete, yet the flag still goes from -1 to 0, without a sound
// or a scratch copy.
void TestMasterListCommands::deleteOnEmptyListMarksChanged() {
    Fixture f;
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    f.ui().deleteMasterItemButton->click();
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(0));
    QVERIFY(f.fake.sounds.played.isEmpty());
    QVERIFY(!QFile::exists(f.path("Police")));
}

void TestMasterListCommands::deleteWithoutCurrentItemChangesNothing() {
    Fixture f;
    f.setItems({"a", "b"});
    // Index -1 means that no item is current. With items in the list this leaves the flag alone,
    // in contrast to the empty list above.
    f.ui().masterListBox->setListIndex(-1);
    f.ui().deleteMasterItemButton->click();
    QCOMPARE(f.items(), (QStringList{"a", "b"}));
    QCOMPARE(f.state().masterListDocument.savedFlag(), qint16(-1));
    QVERIFY(f.fake.sounds.played.isEmpty());
    QVERIFY(!QFile::exists(f.path("Police")));
}

void TestMasterListCommands::saveBackWritesTheTiedFileWithoutADialog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint16>("flagAfter");
    // The single & marks the letter a as the menu's shortcut key and is not shown.
    QTest::newRow("a .drl file") << "Food.drl"
                                 << "S&ave \"Food.drl\"" << qint16(-1);
    // As Save As leaves it: the next start would not find this list under its title.
    QTest::newRow("no .drl") << "Food list"
                             << "S&ave \"Food list\"" << qint16(0);
    // An & in the file name is doubled so that the menu shows it as a character instead of taking
    // it for a shortcut mark.
    QTest::newRow("an & in the name") << "Salt & pepper.drl"
                                      << "S&ave \"Salt && pepper.drl\"" << qint16(-1);
}

// Ctrl+S on the Master List writes it back to the file it came from, in a folder of its own.
void TestMasterListCommands::saveBackWritesTheTiedFileWithoutADialog() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(qint16, flagAfter);
    MainWindowHarness h;
    // Being outside the harness's own directory, the file can be found again only if the document
    // keeps the full path and not just the name.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(name);
    QVERIFY(writeBytes(path, records({"apples", "bread"})));
    h.fake.files.expectOpen(path);
    h.ui().openMasterListButton->click();
    QAction* saveBack = h.window.menus().actions().saveMasterListBack;
    QCOMPARE(saveBack->text(), caption);
    // Removes "apples" and leaves "bread", so the file and the list now differ and there is
    // something to write back.
    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    QCOMPARE(h.state().masterListDocument.savedFlag(), qint16(0));
    // Forgets the Open dialog used above; the checks for no dialogs and no messages then cover the
    // key press alone.
    h.fake.clearRecords();

    h.ui().masterListBox->setFocus();
    // Sends the real key press instead of triggering the action, so the shortcut itself is tested
    // too.
    QTest::keyClick(h.ui().masterListBox, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(h.fake.files.calls.isEmpty());
    QVERIFY(h.fake.messages.requests.isEmpty());
    QCOMPARE(fileBytes(path), records({"bread"}));
    // Without ".drl" the bytes are written just the same, but the flag stays 0.
    QCOMPARE(h.state().masterListDocument.savedFlag(), flagAfter);
    QCOMPARE(h.state().masterListDocument.file().path, path);
    QCOMPARE(saveBack->text(), caption);
}

// New and Clear start a list in no file: Save asks where, and the old file is not watched for it.
void TestMasterListCommands::newAndClearCutTheListLoose() {
    // Runs Clear first and then New, each with a fresh window and directory, so nothing carries
    // over between them.
    for (const bool viaNew : {false, true}) {
        MainWindowHarness h;
        const QString path = h.dir.filePath("Food.drl");
        QVERIFY(writeBytes(path, records({"apples"})));
        h.fake.files.expectOpen(path);
        h.ui().openMasterListButton->click();
        // The tie and the watch are confirmed first; otherwise the checks after the command would
        // pass even if opening had never set them.
        QVERIFY(h.state().masterListDocument.isTied());
        QVERIFY(h.fake.watcher.watched.contains(path));
        if (viaNew) {
            bool shown = false;
            answerAddInItemWindow({}, &shown);
            h.ui().newMasterListButton->click();
        } else {
            h.ui().clearMasterListButton->click();
        }
        QVERIFY(!h.state().masterListDocument.isTied());
        QVERIFY(!h.fake.watcher.watched.contains(path));
        // With no file to name, the caption falls back to the general text, whose ellipsis says
        // that a dialog will follow.
        QCOMPARE(h.window.menus().actions().saveMasterListBack->text(),
                 QStringLiteral("S&ave Master List…"));
        QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Untitled"));
    }
}

// Supplies main() with the application object that widgets need. The include after it is required
// because a Q_OBJECT class defined in a .cpp file has its generated code compiled into that same
// file.
QTEST_MAIN(TestMasterListCommands)
#include "tst_master_list_commands.moc"
