/*
 * Runs the main window from start to close on a temporary data folder, and checks what closing
 * asks, which state files it writes and what the next start reads back. A test queues answers for
 * the messages and file dialogs it expects, changes the lists through the state or the buttons,
 * and then closes the window. Answers must be queued before the step that uses them, and an answer
 * left over fails the test. What reached the disk is compared byte for byte, and several tests
 * start a second run on the same folder to see what survives.
 */
#include "core/memorized_list.h"
#include "core/record_file.h"
#include "core/your_list.h"
#include "fakes/fake_services.h"
#include "fakes/test_files.h"
#include "main_window/main_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "windows/add_in_item_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvan;

namespace {

// The exact wording of the two closing questions. It is compared with recorded requests and also
// passed along with a queued answer to say which question that answer belongs to.
const QString askYourList = QStringLiteral("Save current Your List?");
const QString askMasterList = QStringLiteral("Save current Master List?");
// One quoted empty text and a line end. Closing writes this for a word list with nothing in it,
// and also when nothing is memorized.
const QByteArray emptyRecord("\"\"\r\n");

// Builds the whole request, so a comparison covers the caption, buttons and icon along with the
// text.
MessageRequest closingQuestion(const QString& text) {
    return MessageRequest{text, QStringLiteral("Tallyvan reminder"), MessageButtons::YesNo,
                          MessageIcon::Question, MessageAnswer::Yes};
}

// Answers the next Add-in Item window: types each name and clicks Add, then clicks Done.
void answerAddInItemWindow(const QStringList& names) {
    // Must be called before the click that opens the window: the timer fires once the event loop
    // of that modal window runs. The names are captured by value, since the caller's list is
    // usually a temporary that is gone by then.
    QTimer::singleShot(0, [names] {
        auto* window = qobject_cast<AddInItemWindow*>(QApplication::activeModalWidget());
        QVERIFY(window);
        for (const QString& name : names) {
            // Setting the text replaces the name typed before, so the names do not run together.
            window->textBox()->setPlainText(name);
            window->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
        }
        // Done has to be clicked, or the window stays open and the click that opened it does not
        // return.
        window->findChild<QPushButton*>(QStringLiteral("SSCommand12"))->click();
    });
}

// One run of the program on a data directory that outlives it.
struct Run {
    // Loads the state files and shows the window, as a start of the program does. What was
    // recorded during the start is then cleared, so a test counts just the messages and dialogs
    // that come after it.
    explicit Run(const QString& dataDir) {
        window = std::make_unique<MainWindow>(fake.services(), dataDir);
        window->load();
        window->show();
        fake.clearRecords();
    }
    const MainWindowControls& ui() { return window->context().ui; }
    MainWindowState& state() { return window->context().state; }
    // Closing asks the questions and writes the state files. A queued answer that nobody asked for
    // fails here, which is how a question that did not come is noticed. The window object stays,
    // so its state can still be looked at.
    void close() {
        window->close();
        QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    }

    // Declared before the window, because the window uses these services: members are destroyed in
    // reverse order, so the services outlive it.
    FakeServices fake;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Each test has its own temporary folder. Where a test makes two runs, the folder is what they
// share.
class TestShutDown : public QObject {
    Q_OBJECT
private slots:
    // Closing the window is what these tests do, and it must not end the application while a
    // second run is still to come.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void firstRunWritesStateFilesAndAsksNothing();
    void asksYourListFirstThenMasterList();
    void yesWhoseSaveDidNotHappenAsksAgain();
    void titleFileWrittenBeforeTheMasterListQuestion();
    void stateFilesHoldTheListsInOrder();
    void unwritableStateFilesAreNamedOnce();
    void damagedAndUnreadableFiles_data();
    void damagedAndUnreadableFiles();
    void wholeRun();
    void wholeRunAnsweringTheClosingQuestions();
    void typedChangeRightAfterOpenIsAskedAboutAndCopied();
};

void TestShutDown::firstRunWritesStateFilesAndAsksNothing() {
    QTemporaryDir dir;
    Run run(dir.path());
    run.close();
    QVERIFY(!run.window->isVisible());
    QVERIFY(run.fake.messages.requests.isEmpty());
    // No file dialog was opened either: the state files have fixed names in the data folder.
    QVERIFY(run.fake.files.calls.isEmpty());
    // This file holds the title of the Master List, and the next start uses it to find the list
    // again.
    QCOMPARE(fileBytes(dir.filePath("File")), records({"Untitled"}));
    for (const char* name : {"UnitY", "NoteY", "CatY", "Memory"})
        QCOMPARE(fileBytes(dir.filePath(name)), emptyRecord);
    QVERIFY(!QFile::exists(dir.filePath("Police")));

    // The next start finds one empty item in each word list, nothing memorized, no Master List.
    Run next(dir.path());
    QCOMPARE(next.state().masterListDocument.title(), QStringLiteral("Untitled"));
    // The title "Untitled" has no list file behind it, so the list stays empty.
    QCOMPARE(next.state().masterList.count(), 0);
    QCOMPARE(next.state().units.items(), QStringList{QString()});
    QCOMPARE(next.state().notes.items(), QStringList{QString()});
    QCOMPARE(next.state().categories.items(), QStringList{QString()});
    // The single empty record reads back as one empty item in a word list, but not as a memorized
    // record.
    QCOMPARE(next.state().memorized.count(), 0);
}

void TestShutDown::asksYourListFirstThenMasterList() {
    QTemporaryDir dir;
    Run run(dir.path());
    run.state().masterList.setItems({"apples"});
    // A saved flag of 0 means the list has changes not yet written, and -1 means it is saved.
    // Setting it by hand makes closing ask, without going through the buttons.
    run.state().masterListDocument.setSavedFlag(0);
    run.state().yourList.append(YourListEntry{"apples", "", "", "apples", "", "Uncategorized"});
    run.state().yourListDocument.setSavedFlag(0);
    run.fake.messages.expect(MessageAnswer::No);
    run.fake.messages.expect(MessageAnswer::No);
    run.close();

    QCOMPARE(run.fake.messages.requests,
             (QList<MessageRequest>{closingQuestion(askYourList), closingQuestion(askMasterList)}));
    // A No opens no save dialog.
    QVERIFY(run.fake.files.calls.isEmpty());
    QVERIFY(!run.window->isVisible());
    // The state files are written even though both lists were dropped.
    QCOMPARE(fileBytes(dir.filePath("File")), records({"Untitled"}));
    QCOMPARE(fileBytes(dir.filePath("Memory")), emptyRecord);
}

// A Yes counts as done only when the list was really saved. After a cancelled dialog or a failed
// write the same question comes again, so changes are lost only through a No.
void TestShutDown::yesWhoseSaveDidNotHappenAsksAgain() {
    QTemporaryDir dir;
    Run run(dir.path());
    run.state().masterList.setItems({"apples"});
    run.state().masterListDocument.setSavedFlag(0);
    run.state().yourList.append(YourListEntry{"apples", "", "", "apples", "", "Uncategorized"});
    run.state().yourListDocument.setSavedFlag(0);
    // Your List: Yes and a cancelled dialog, twice; only the No after that drops it.
    run.fake.messages.expect(MessageAnswer::Yes, askYourList);
    run.fake.files.expectCancel(FileDialogKind::Save);
    run.fake.messages.expect(MessageAnswer::Yes, askYourList);
    run.fake.files.expectCancel(FileDialogKind::Save);
    run.fake.messages.expect(MessageAnswer::No, askYourList);
    // Master List: Yes and a save that fails with its message, then Yes and a save that works.
    run.fake.messages.expect(MessageAnswer::Yes, askMasterList);
    // The folder "missing" does not exist, so the write fails. The Ok queued next is for the
    // message reporting it.
    run.fake.files.expectSave(dir.filePath("missing/Food.drl"));
    run.fake.messages.expect(MessageAnswer::Ok);
    run.fake.messages.expect(MessageAnswer::Yes, askMasterList);
    run.fake.files.expectSave(dir.filePath("Food.drl"));
    run.close();

    // Three questions about Your List, then two about the Master List with the failure message
    // between them.
    QCOMPARE(run.fake.messages.requests.size(), 6);
    QVERIFY(!run.window->isVisible());
    QCOMPARE(fileBytes(dir.filePath("Food.drl")), records({"apples"}));
    // "Recent" remembers the saved Master List for File > Open Recent.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"CatY", "File", "Food.drl", "Memory", "NoteY", "Recent", "UnitY"}));
}

void TestShutDown::titleFileWrittenBeforeTheMasterListQuestion() {
    QTemporaryDir dir;
    {
        Run run(dir.path());
        run.state().masterList.setItems({"apples"});
        run.state().masterListDocument.setTitle("Food");
        run.state().masterListDocument.setSavedFlag(0);
        run.fake.messages.expect(MessageAnswer::Yes, askMasterList);
        run.fake.files.expectSave(dir.filePath("Other.drl"));
        run.close();
        // The save dialog suggests the current title, without an extension.
        QCOMPARE(run.fake.files.calls[0].request.fileName, QStringLiteral("Food"));
        QCOMPARE(fileBytes(dir.filePath("Other.drl")), records({"apples"}));
        // The list was saved as Other.drl while this file still says Food, because it was written
        // before the question was asked.
        QCOMPARE(fileBytes(dir.filePath("File")), records({"Food"}));
    }
    // The next start uses the title it had: Food, whose file is not there.
    Run next(dir.path());
    QCOMPARE(next.state().masterListDocument.title(), QStringLiteral("Food"));
    QCOMPARE(next.state().masterList.count(), 0);
}

void TestShutDown::stateFilesHoldTheListsInOrder() {
    QTemporaryDir dir;
    Run run(dir.path());
    // The names are given out of order, and the files must hold them sorted.
    run.state().units.setItems({"lb", "kg", "Box"});
    run.state().notes.setItems({"green"});
    run.state().categories.setItems({"Fruit", "Bakery"});
    // Here one line holds a whole record of five quoted fields, the item third. The word lists
    // have one text to a line. Empty fields are written as a pair of quotes, so the later fields
    // keep their places.
    run.state().memorized.remember(MemorizedRecord{"2", "lb", "apples", "green", "Fruit"});
    run.state().memorized.remember(MemorizedRecord{"", "", "bread", "", "Bakery"});
    run.close();

    QCOMPARE(fileBytes(dir.filePath("UnitY")), records({"Box", "kg", "lb"}));
    QCOMPARE(fileBytes(dir.filePath("NoteY")), records({"green"}));
    QCOMPARE(fileBytes(dir.filePath("CatY")), records({"Bakery", "Fruit"}));
    QCOMPARE(fileBytes(dir.filePath("Memory")),
             QByteArray("\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n"
                        "\"\",\"\",\"bread\",\"\",\"Bakery\"\r\n"));
}

void TestShutDown::unwritableStateFilesAreNamedOnce() {
    QTemporaryDir dir;
    // Folders where two state files belong: they cannot be replaced by files.
    QVERIFY(QDir(dir.path()).mkdir("CatY"));
    QVERIFY(QDir(dir.path()).mkdir("Memory"));
    Run run(dir.path());
    // One answer for two failures: the failed files must be gathered into a single message.
    run.fake.messages.expect(MessageAnswer::Ok);
    run.close();

    QVERIFY(!run.window->isVisible());
    QCOMPARE(run.fake.messages.requests.size(), 1);
    const MessageRequest& report = run.fake.messages.requests[0];
    QVERIFY2(report.text.contains("CatY") && report.text.contains("Memory"),
             qPrintable(report.text));
    // The colon narrows the search to an entry for the file named File; the bare word could turn
    // up elsewhere in the text.
    QVERIFY2(!report.text.contains("UnitY") && !report.text.contains("File:"),
             qPrintable(report.text));
    // Each is named with the reason it failed.
    for (const char* name : {"CatY", "Memory"}) {
        // In multiline mode the caret matches at the start of any line, so each name must begin a
        // line of its own and be followed by a colon, a space and some text.
        const QRegularExpression named(QStringLiteral("^%1: \\S").arg(QLatin1String(name)),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(named.match(report.text).hasMatch(), qPrintable(report.text));
    }
    QCOMPARE(report.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(report.buttons, MessageButtons::Ok);
    QCOMPARE(report.icon, MessageIcon::None);
    // The others were written all the same.
    QCOMPARE(fileBytes(dir.filePath("File")), records({"Untitled"}));
    QCOMPARE(fileBytes(dir.filePath("UnitY")), emptyRecord);
    QCOMPARE(fileBytes(dir.filePath("NoteY")), emptyRecord);
}

// Six files times eight kinds of damage make 48 rows, and the overlong line adds one for a single
// file.
void TestShutDown::damagedAndUnreadableFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("damage");
    const QStringList damages = {"empty",    "cut mid-record", "stray byte", "invalid UTF-8",
                                 "NUL tail", "unreadable",     "directory",  "symlink loop"};
    for (const char* name : {"File", "UnitY", "NoteY", "CatY", "Memory", "Food.drl"}) {
        for (const QString& damage : damages)
            QTest::addRow("%s, %s", name, qPrintable(damage)) << QString(name) << damage;
    }
    QTest::addRow("UnitY, 10 MB line") << "UnitY"
                                       << "10 MB line";
}

void TestShutDown::damagedAndUnreadableFiles() {
    QFETCH(QString, name);
    QFETCH(QString, damage);
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // A set of files that fits together: File names Food, so the start goes on to read Food.drl.
    // Both lists of more than one text are already sorted, so they can be written back byte for
    // byte.
    const QMap<QString, QByteArray> good = {
        {"File", records({"Food"})},
        {"Food.drl", records({"caf\u00e9", "tea"})},
        {"UnitY", records({"lb", "oz"})},
        {"NoteY", records({"green"})},
        {"CatY", records({"Fruit"})},
        {"Memory", QByteArray("\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n"
                              "\"1\",\"\",\"tea\",\"\",\"Drinks\"\r\n")},
    };
    for (auto it = good.cbegin(); it != good.cend(); ++it)
        QVERIFY(writeBytes(dir.filePath(it.key()), it.value()));
    const QString path = dir.filePath(name);
    QByteArray bytes = good[name];
    // What the start reports about the file: nothing, that it was damaged, or that it could not be
    // read. The flag below is for the close, when the file cannot be written.
    enum class Start { Quiet, Damaged, Unreadable } start = Start::Quiet;
    bool refusedAtShutDown = false;
    // Links and folders can only be made where nothing stands, so the good file goes first.
    QVERIFY(QFile::remove(path));
    if (damage == "empty") {
        // A file without any bytes does not count as damaged, so the start stays quiet.
        bytes.clear();
    } else if (damage == "cut mid-record") {
        // Takes away the line end, the closing quote and one letter: "Food" becomes an open quote
        // and Foo, which is the title expected further down.
        bytes.chop(4);
        start = Start::Damaged;
    } else if (damage == "stray byte") {
        // The search starts at 1 to pass the opening quote, so the byte lands just behind the
        // first closing quote. It stands outside the text and no text is lost.
        bytes.insert(bytes.indexOf('"', 1) + 1, '\xff');
        start = Start::Damaged;
    } else if (damage == "invalid UTF-8") {
        // A valid accent and, apart from it, one byte that is not UTF-8, in the last text.
        bytes.insert(bytes.lastIndexOf('"'), "\xc3\xa9-\xff");
        start = Start::Damaged;
    } else if (damage == "NUL tail") {
        // Eight zero bytes after the last complete record, so the records themselves are whole.
        bytes.append(QByteArray(8, '\0'));
        start = Start::Damaged;
    } else if (damage == "10 MB line") {
        // The good records stay in front and one text of 10,485,760 letters follows. It must be
        // reported, and it must be absent when the file is written again.
        bytes.append('"' + QByteArray(10 * 1024 * 1024, 'x') + "\"\r\n");
        start = Start::Damaged;
    }
    if (damage == "unreadable") {
        // Every read of this file fails, also for root.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        // Fails at both ends: it cannot be read at the start, and the link is not replaced at the
        // close.
        start = Start::Unreadable;
        refusedAtShutDown = true;
    } else if (damage == "directory") {
        // A folder in the file's place is not reported at the start, just when the file cannot be
        // written.
        QVERIFY(dir.mkdir(name));
        refusedAtShutDown = true;
    } else if (damage == "symlink loop") {
        // The link points to itself, so opening it can never reach a file. Like the folder, it is
        // noticed at the close and not at the start.
        QVERIFY(QFile::link(path, path));
        refusedAtShutDown = true;
    } else {
        QVERIFY(writeBytes(path, bytes));
    }
    // The Master List file is never written at shut-down.
    if (name == "Food.drl")
        refusedAtShutDown = false;

    FakeServices fake;
    // Queued in the order they come: the report from the start first, then the one from the close.
    if (start != Start::Quiet)
        fake.messages.expect(MessageAnswer::Ok);
    if (refusedAtShutDown)
        fake.messages.expect(MessageAnswer::Ok);
    // Built by hand because Run clears its records after loading, and the message from the start
    // is one of the things checked here. The answers must also be queued before load().
    auto window = std::make_unique<MainWindow>(fake.services(), dir.path());
    window->load();
    window->show();
    // Damage outside the text leaves the title Food. An empty file, or one that cannot be read at
    // all, falls back to Untitled. With the bad bytes added, the byte 0xFF is read as the letter
    // U+00FF, and the accent before it stays whole.
    QString title = QStringLiteral("Food");
    if (name == "File" && damage == "cut mid-record")
        title = QStringLiteral("Foo");
    else if (name == "File" && (damage == "empty" || refusedAtShutDown))
        title = QStringLiteral("Untitled");
    else if (name == "File" && damage == "invalid UTF-8")
        title = QStringLiteral("Food\u00e9-\u00ff");
    QCOMPARE(window->context().state.masterListDocument.title(), title);
    if (name == "Food.drl" && damage == "invalid UTF-8") {
        // Only the bad byte's own run is read the classic way: the other accents stay whole.
        const QStringList items{QStringLiteral("caf\u00e9"), QStringLiteral("tea\u00e9-\u00ff")};
        QCOMPARE(window->context().state.masterList.items(), items);
    }
    window->close();
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));

    const QList<MessageRequest>& said = fake.messages.requests;
    // Each report counts once, so there are none, one or two; an unreadable state file gives both.
    QCOMPARE(said.size(), int(start != Start::Quiet) + int(refusedAtShutDown));
    if (start == Start::Unreadable)
        QVERIFY2(said[0].text.startsWith(QStringLiteral("\"%1\" could not be read").arg(name)),
                 qPrintable(said[0].text));
    // Where nothing was damaged, this folder may not exist. The listing is then empty and the
    // count of 0 still holds.
    const QDir damagedDir(dir.filePath("damaged"));
    const QStringList kept = damagedDir.entryList(QDir::Files);
    if (start == Start::Damaged) {
        QVERIFY2(said[0].text.startsWith(QStringLiteral("\"%1\" was damaged").arg(name)),
                 qPrintable(said[0].text));
        // Kept under a name no list pattern finds, with the bytes as they were.
        QCOMPARE(kept.size(), 1);
        QVERIFY2(!kept[0].contains(".drl") && kept[0].endsWith(".damaged"), qPrintable(kept[0]));
        // The copy is compared with the bytes as they were written before the start, not with what
        // could be read from them.
        QCOMPARE(fileBytes(damagedDir.filePath(kept[0])), bytes);
    } else {
        QCOMPARE(kept.size(), 0);
    }
    // The line break before the name shows that the file has a line of its own in the report from
    // the close.
    if (refusedAtShutDown)
        QVERIFY2(said.last().text.contains(QStringLiteral("\n%1: ").arg(name)),
                 qPrintable(said.last().text));

    // What could not be written must be left as it was: the link still a link, the folder still a
    // folder. A damaged Master List file also keeps its bytes, since closing does not write it.
    const QFileInfo after(path);
    if (damage == "unreadable")
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/proc/self/mem"));
    else if (damage == "directory")
        QVERIFY(after.isDir());
    else if (damage == "symlink loop")
        QVERIFY(after.isSymLink());
    else if (name == "Food.drl")
        QCOMPARE(fileBytes(path), bytes);
    if (start == Start::Damaged && name != "Food.drl") {
        // Written over only after the original was kept, with what was read: the file now reads
        // cleanly, and where the damage took no text away it holds the good records again.
        RecordReader reader;
        QVERIFY(reader.open(path));
        // The reader has to go through the whole file before damaged() can speak for all of it.
        while (reader.readAnyAsText()) {
        }
        QVERIFY2(!reader.damaged(), fileBytes(path).left(200).constData());
        // In these three cases the good texts were complete. A cut record or bad bytes inside a
        // text change what is read, so those files are written back with different content.
        if (damage == "stray byte" || damage == "NUL tail" || damage == "10 MB line")
            QCOMPARE(fileBytes(path), good[name]);
    }
    // The files that were read cleanly are written back as they were.
    for (auto it = good.cbegin(); it != good.cend(); ++it) {
        // With File as the changed one, the title may no longer be Food and Food.drl may not have
        // been read, so that file is left out of the comparison.
        if (it.key() != name && !(name == "File" && it.key() == "Food.drl"))
            QCOMPARE(fileBytes(dir.filePath(it.key())), it.value());
    }
}

// Goes through the buttons as a user would, then starts again on the same folder to see what was
// kept.
void TestShutDown::wholeRun() {
    QTemporaryDir dir;
    const QString food = dir.filePath("Food.drl");
    const QString trip = dir.filePath("Trip.yrl");
    {
        Run run(dir.path());
        const MainWindowControls& ui = run.ui();

        // A new Master List typed into the Add-in Item window, saved as Food.drl.
        answerAddInItemWindow({"milk", "apples", "bread"});
        ui.newMasterListButton->click();
        // Typed as milk, apples, bread, but kept sorted. The new list counts as unsaved until it
        // is written, when the flag turns to -1 and the title follows the file name.
        QCOMPARE(run.state().masterList.items(), (QStringList{"apples", "bread", "milk"}));
        QCOMPARE(run.state().masterListDocument.savedFlag(), qint16(0));
        run.fake.files.expectSave(food);
        ui.saveMasterListButton->click();
        QCOMPARE(ui.masterListTitle->text(), QStringLiteral("Food"));
        QCOMPARE(run.state().masterListDocument.savedFlag(), qint16(-1));

        // Your List from all of it, one entry given an amount and a unit, saved as Trip.yrl.
        run.state().units.setItems({"lb"});
        ui.addAllButton->click();
        QCOMPARE(run.state().yourList.count(), 3);
        // Row 0 is apples. The amount and unit typed next apply to the selected entry.
        ui.yourListBox->setListIndex(0);
        ui.amountBox->setText("2");
        ui.unitBox->setText("lb");
        ui.enterTypedChangesButton->click();
        // Amount, unit and item are joined by " - " into the line the list shows.
        QCOMPARE(run.state().yourList.at(0).displayLine, QStringLiteral("2 - lb - apples"));
        run.fake.files.expectSave(trip);
        ui.saveYourListButton->click();
        QCOMPARE(ui.yourListTitle->text(), QStringLiteral("Trip"));
        QCOMPARE(run.state().yourListDocument.savedFlag(), qint16(-1));

        // Step through it, delete the middle entry, and close.
        ui.moveLastButton->click();
        QCOMPARE(ui.yourListBox->listIndex(), 2);
        ui.moveUpButton->click();
        QCOMPARE(ui.yourListBox->listIndex(), 1);
        // Removes bread from the middle, so apples and milk are what the closing save writes.
        ui.deleteYourEntryButton->click();
        QCOMPARE(run.state().yourList.count(), 2);
        QCOMPARE(run.state().yourListDocument.savedFlag(), qint16(0));

        // Forgets the two saves made earlier, so the count after the close covers the closing
        // alone.
        run.fake.clearRecords();
        run.fake.messages.expect(MessageAnswer::Yes, askYourList);
        run.fake.files.expectSave(trip);
        // Trip.yrl exists from the first save, so writing to it again asks once more.
        run.fake.messages.expect(MessageAnswer::Yes, "Overwrite existing file?");
        run.close();
        QCOMPARE(run.fake.messages.requests.size(), 2); // no Master List question: it was saved
    }
    QCOMPARE(fileBytes(food), records({"apples", "bread", "milk"}));
    QCOMPARE(fileBytes(dir.filePath("File")), records({"Food"}));
    QCOMPARE(fileBytes(dir.filePath("UnitY")), records({"lb"}));

    Run next(dir.path());
    QCOMPARE(next.state().masterListDocument.title(), QStringLiteral("Food"));
    QCOMPARE(next.state().masterList.items(), (QStringList{"apples", "bread", "milk"}));
    QCOMPARE(next.state().units.items(), QStringList{"lb"});
    // The amount and unit typed for apples were remembered under the item name, and the next start
    // finds them before any Your List is opened.
    const int apples = next.state().memorized.lookup("apples");
    QVERIFY(apples >= 0);
    QCOMPARE(next.state().memorized.at(apples).amount, QStringLiteral("2"));
    QCOMPARE(next.state().memorized.at(apples).unit, QStringLiteral("lb"));
    // Your List is not brought back by itself, unlike the Master List; the user has to open its
    // file.
    QCOMPARE(next.state().yourList.count(), 0);
    QCOMPARE(next.state().masterListDocument.savedFlag(), qint16(-1));

    // Your List comes back from its file: two entries, apples still with 2 lb.
    next.fake.files.expectOpen(trip);
    next.ui().openYourListButton->click();
    QCOMPARE(next.state().yourList.count(), 2);
    QCOMPARE(next.state().yourList.at(0).displayLine, QStringLiteral("2 - lb - apples"));
    QCOMPARE(next.state().yourList.at(1).item, QStringLiteral("milk"));
    QCOMPARE(next.state().yourListDocument.title(), QStringLiteral("Trip"));
}

void TestShutDown::wholeRunAnsweringTheClosingQuestions() {
    QTemporaryDir dir;
    const QString food = dir.filePath("Food.drl");
    const QString trip = dir.filePath("Trip.yrl");
    // Six records to an entry, one to a line: the display line first, the item fourth and the
    // category last. The empty ones must be there, because an entry is told from the next by
    // counting.
    const QByteArray tripSaved =
        "\"coffee\"\r\n\"\"\r\n\"\"\r\n\"coffee\"\r\n\"\"\r\n\"Drinks\"\r\n"
        "\"tea\"\r\n\"\"\r\n\"\"\r\n\"tea\"\r\n\"\"\r\n\"Uncategorized\"\r\n";
    {
        Run run(dir.path());
        const MainWindowControls& ui = run.ui();
        run.state().notes.setItems({"green"});
        run.state().categories.setItems({"Drinks"});

        answerAddInItemWindow({"tea", "coffee"});
        ui.newMasterListButton->click();
        run.fake.files.expectSave(food);
        ui.saveMasterListButton->click();
        QCOMPARE(ui.masterListTitle->text(), QStringLiteral("Food"));

        // Your List of both items, coffee filed under Drinks, saved, cleared and opened again.
        ui.addAllButton->click();
        ui.yourListBox->setListIndex(0);
        ui.categoryBox->setText("Drinks");
        ui.enterTypedChangesButton->click();
        // First row, then one down, so the highlight ends at index 1 wherever it was before.
        ui.moveFirstButton->click();
        ui.moveDownButton->click();
        QCOMPARE(ui.yourListBox->listIndex(), 1);
        run.fake.files.expectSave(trip);
        ui.saveYourListButton->click();
        QCOMPARE(fileBytes(trip), tripSaved);
        ui.clearYourListButton->click();
        QCOMPARE(run.state().yourList.count(), 0);
        run.fake.files.expectOpen(trip);
        ui.openYourListButton->click();
        QCOMPARE(run.state().yourList.count(), 2);
        // A list just read from its file counts as saved.
        QCOMPARE(run.state().yourListDocument.savedFlag(), qint16(-1));

        // Changes to both lists, then the close: No for Your List, Yes for the Master List.
        answerAddInItemWindow({"milk"});
        ui.addNewItemButton->click();
        ui.moveLastButton->click();
        ui.deleteYourEntryButton->click();
        QCOMPARE(run.state().yourList.count(), 1);
        // Cleared so that the first recorded file call below is the closing save.
        run.fake.clearRecords();
        run.fake.messages.expect(MessageAnswer::No, askYourList);
        run.fake.messages.expect(MessageAnswer::Yes, askMasterList);
        run.fake.files.expectSave(food);
        run.fake.messages.expect(MessageAnswer::Yes, "Overwrite existing file?");
        run.close();

        // value() gives a default request when there are too few, so a missing question shows up
        // as a failed comparison and not as an access out of range.
        QCOMPARE(run.fake.messages.requests.value(0), closingQuestion(askYourList));
        QCOMPARE(run.fake.messages.requests.value(1), closingQuestion(askMasterList));
        QCOMPARE(run.fake.files.calls.size(), 1);
        QCOMPARE(run.fake.files.calls[0].request.fileName, QStringLiteral("Food"));
        QVERIFY(!run.window->isVisible());
    }
    QCOMPARE(fileBytes(food), records({"coffee", "milk", "tea"}));
    QCOMPARE(fileBytes(trip), tripSaved); // No kept the file as it was
    QCOMPARE(fileBytes(dir.filePath("File")), records({"Food"}));
    QCOMPARE(fileBytes(dir.filePath("NoteY")), records({"green"}));
    QCOMPARE(fileBytes(dir.filePath("CatY")), records({"Drinks"}));
    QCOMPARE(fileBytes(dir.filePath("UnitY")), emptyRecord);

    Run next(dir.path());
    QCOMPARE(next.state().masterListDocument.title(), QStringLiteral("Food"));
    QCOMPARE(next.state().masterList.items(), (QStringList{"coffee", "milk", "tea"}));
    QCOMPARE(next.state().notes.items(), QStringList{"green"});
    QCOMPARE(next.state().categories.items(), QStringList{"Drinks"});
    QCOMPARE(next.state().units.items(), QStringList{QString()});
    // Coffee was filed under Drinks in Your List, and the category is remembered for the next run
    // although the last changes to that list were dropped.
    const int coffee = next.state().memorized.lookup("coffee");
    QVERIFY(coffee >= 0);
    QCOMPARE(next.state().memorized.at(coffee).category, QStringLiteral("Drinks"));
    QCOMPARE(next.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(next.state().yourList.count(), 0);
    // Both lists start out as saved, so closing straight away would ask nothing.
    QCOMPARE(next.state().masterListDocument.savedFlag(), qint16(-1));
    QCOMPARE(next.state().yourListDocument.savedFlag(), qint16(-1));
}

// Storing leaves the list's flag alone when nothing else changed it, so an edit made right after
// an Open (the list marked saved) was neither asked about at exit nor kept by the recovery copy.
void TestShutDown::typedChangeRightAfterOpenIsAskedAboutAndCopied() {
    QTemporaryDir dir;
    const QString trip = dir.filePath("Trip.yrl");
    // One entry, tea, with an amount of 1 that the test will change to 9.
    QVERIFY(writeBytes(trip, "\"tea\"\r\n\"1\"\r\n\"\"\r\n\"tea\"\r\n\"\"\r\n\"Drinks\"\r\n"));
    Run run(dir.path());
    const MainWindowControls& ui = run.ui();
    run.fake.files.expectOpen(trip);
    ui.openYourListButton->click();
    QCOMPARE(run.state().yourList.count(), 1);
    QCOMPARE(ui.yourListBox->listIndex(), 0); // Open selects the first entry
    // Opening a file alone makes no recovery copy, so the copy seen later comes from the typed
    // change.
    QVERIFY(!run.fake.recovery.saved);

    ui.amountBox->setText(QStringLiteral("9"));
    ui.enterTypedChangesButton->click();
    QCOMPARE(run.state().yourList.at(0).amount, QStringLiteral("9"));
    // The copy is not made at once but later, from the event loop, so the check is repeated until
    // it appears or the time runs out.
    QTRY_VERIFY(run.fake.recovery.saved.has_value());
    QCOMPARE(run.fake.recovery.saved->yourList, run.state().yourList.entries());

    // If the change were not noticed, no question would come, this answer would be left over and
    // close() would fail the test.
    run.fake.messages.expect(MessageAnswer::No, askYourList);
    run.close();
}

QTEST_MAIN(TestShutDown)
#include "tst_shut_down.moc"
