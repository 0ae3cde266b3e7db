/*
 * Checks saving, opening, clearing, deleting from and moving through Your List by clicking the
 * real window's buttons while fakes stand in for file dialogs, message boxes and sounds. A test
 * builds a Fixture, fills the list, queues the answers the command will ask for, clicks, then
 * compares entries, title, panels, saved flag and the recorded requests. Answers have to be queued
 * before the click, because the command asks for them while it runs. Throughout, a saved flag of
 * -1 means the list counts as saved and 0 that it has changes.
 */
#include "core/memorized_list.h"
#include "core/your_list.h"
#include "fakes/fake_services.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/main_window.h"
#include "main_window/your_list_commands.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

// Lets QList<YourListEntry> travel as a test data column in deleteAlwaysMarksChanged. The macro
// has to stand at global scope, so it comes before the unnamed namespace and spells out tallyvan.
Q_DECLARE_METATYPE(tallyvan::YourListEntry)

namespace {

const QString filter = QStringLiteral("Your List(*.yrl)|*.yrl");
const QString overwrite = QStringLiteral("Overwrite existing file?");
const QString reminder = QStringLiteral("Save current Your List first?");

// Takes the item first because it is the one field without a default, while YourListEntry itself
// is filled in the order display line, amount, unit, item, note, category. The display line is
// derived: entry("apples", "2", "lb", "green", "Fruit") shows as "2 - lb - apples  (green)", and
// entry("eggs", "3") as "3 - eggs".
YourListEntry entry(const QString& item, const QString& amount = {}, const QString& unit = {},
                    const QString& note = {}, const QString& category = uncategorized()) {
    return YourListEntry{
        buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

// Gives the bytes a saved entry should have: six quoted records in storage order, each ended by CR
// LF, with an empty field still written as a pair of quotes. toLatin1 cannot carry characters
// outside Latin-1 and quotes are not escaped, so keep both out of entries passed here.
QByteArray entryRecords(const YourListEntry& e) {
    QByteArray bytes;
    for (const QString& field : {e.displayLine, e.amount, e.unit, e.item, e.note, e.category})
        bytes += '"' + field.toLatin1() + "\"\r\n";
    return bytes;
}

// The real main window in a fresh data directory, answered by scripted fakes.
struct Fixture : LoadedMainWindow {
    QString title() { return ui().yourListTitle->text(); }
    QString position() { return ui().positionPanel()->text(); }
    QString listName() { return ui().listNamePanel()->text(); }
    int selected() { return ui().yourListBox->listIndex(); }
    // Fills Your List and forgets what filling it did to the flag and the records.
    void setEntries(const QList<YourListEntry>& entries, int select = -1, qint16 flag = -1) {
        state().yourList.clear();
        state().yourList.appendMany(entries);
        // With the default of -1 the list box is not touched, which leaves the list filled but
        // nothing selected.
        if (select >= 0)
            ui().yourListBox->setListIndex(select);
        // The flag comes after the selection because selecting an entry loads it into the editor,
        // and that can mark the list changed. Clearing the records comes last, so that sounds made
        // while filling are not counted against the command under test.
        state().yourListDocument.setSavedFlag(flag);
        fake.clearRecords();
    }
    QList<YourListEntry> entries() { return state().yourList.entries(); }
    // Counts click sounds since the records were last cleared, in practice since setEntries.
    int clicks() { return int(fake.sounds.names().count(QStringLiteral("click"))); }
};

// One entry has every field filled and the other lacks amount and unit, so both the long and the
// short display line are covered. These lists are built before main creates the QApplication, so
// entry() and what it calls must work without one.
const QList<YourListEntry> twoEntries{entry("apples", "2", "lb", "green", "Fruit"),
                                      entry("bread", "", "", "wholemeal", "Bakery")};
// The items differ, so a test can tell by item alone which entries are left. The amounts are 1, 2
// and empty, which gives the spinner check in deleteEntry a case without a number.
const QList<YourListEntry> threeEntries{entry("a", "1"), entry("b", "2", "kg"),
                                        entry("c", "", "", "note", "Cat")};

} // namespace

// Qt Test finds the tests through the private slots. Where a slot has a partner ending in _data,
// the partner runs first and the test then runs once per row, with a new Fixture each time, so
// rows share no window or list.
class TestYourListCommands : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Windows come and go with their Fixtures, and by default closing
    // the last visible one would ask the application to quit while tests are still to come.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void saveAsWritesSixRecordsPerEntry_data();
    void saveAsWritesSixRecordsPerEntry();
    void saveAsOfEmptyListAsksNothing();
    void saveAsOverwriteNoAsksForAnotherName();
    void saveAsFailureIsReported();
    void saveAsFailureKeepsTheOldFileWhole();

    void openGivesBackTheEntriesAsStored();
    void openTakesSixFieldsWhateverTheLines();
    void openSelectsFirstEntryAndMarksSaved();
    void openNameWithoutExtension();
    void openTitleFromFileName_data();
    void openTitleFromFileName();
    void openFileThatFailsToRead();
    void openDropsIncompleteLastEntry();
    void openBeginsWithClear();
    void openFolderOrEmptyFile_data();
    void openFolderOrEmptyFile();

    void clearEmptyListDoesNothing();
    void clearEmptiesListAndEditor_data();
    void clearEmptiesListAndEditor();

    void yesWhoseSaveDidNotHappenChangesNothing_data();
    void yesWhoseSaveDidNotHappenChangesNothing();

    void deleteEntry_data();
    void deleteEntry();
    void deleteOnlyEntryEmptiesEditor();
    void deleteWithNothingSelected();
    void deleteAlwaysMarksChanged_data();
    void deleteAlwaysMarksChanged();

    void navigation_data();
    void navigation();
    void firstReselectsTheSelectedEntry();
};

// The title is the file name cut at the first ".yrl" in either case, so "trip.yrl.yrl" becomes
// "trip" and not "trip.yrl". The last row also shows that saving adds no extension: the test looks
// for the file under exactly the chosen name.
void TestYourListCommands::saveAsWritesSixRecordsPerEntry_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Trip.yrl"
                           << "Trip";
    QTest::newRow("upper-case extension") << "Trip.YRL"
                                          << "Trip";
    QTest::newRow("double extension") << "trip.yrl.yrl"
                                      << "trip";
    QTest::newRow("spaces and non-Latin")
        << QStringLiteral("Поездка в горы.yrl") << QStringLiteral("Поездка в горы");
    // Nothing at start-up depends on Your List's title: a name without ".yrl" shows whole.
    QTest::newRow("no extension") << "Trip"
                                  << "Trip";
}

void TestYourListCommands::saveAsWritesSixRecordsPerEntry() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    Fixture f;
    f.setEntries(twoEntries, -1, 0);
    f.fake.files.expectSave(f.path(fileName));
    f.ui().saveYourListButton->click();

    // Spelled out byte by byte instead of using entryRecords, so that the file format is pinned
    // down independently of the helper other tests rely on.
    QCOMPARE(fileBytes(f.path(fileName)),
             QByteArray("\"2 - lb - apples  (green)\"\r\n\"2\"\r\n\"lb\"\r\n\"apples\"\r\n"
                        "\"green\"\r\n\"Fruit\"\r\n"
                        "\"bread  (wholemeal)\"\r\n\"\"\r\n\"\"\r\n\"bread\"\r\n"
                        "\"wholemeal\"\r\n\"Bakery\"\r\n"));
    QCOMPARE(f.title(), title);
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(f.fake.files.calls.size(), 1);
    QCOMPARE(f.fake.files.calls[0].kind, FileDialogKind::Save);
    // The suggested name is the title from before the save; the title takes the chosen name once
    // the file is written.
    QCOMPARE(f.fake.files.calls[0].request,
             (FileDialogRequest{QStringLiteral("Untitled"), filter, 2, false}));
    QVERIFY(f.fake.messages.requests.isEmpty());
    // Both lists have a document with a title of its own, and saving Your List must leave the
    // Master List's alone.
    QCOMPARE(f.state().masterListDocument.title(), QStringLiteral("Untitled"));
}

// An empty list stops the command before the dialog. The flag starts at 0 to show that this early
// return does not count as a save either.
void TestYourListCommands::saveAsOfEmptyListAsksNothing() {
    Fixture f;
    f.state().yourListDocument.setSavedFlag(0);
    f.ui().saveYourListButton->click();
    QVERIFY(f.fake.files.calls.isEmpty());
    QVERIFY(f.fake.messages.requests.isEmpty());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
}

void TestYourListCommands::saveAsOverwriteNoAsksForAnotherName() {
    Fixture f;
    f.setEntries(twoEntries, -1, 0);
    f.state().yourListDocument.setTitle("Trip");
    QVERIFY(writeBytes(f.path("Trip.yrl"), "old"));
    // The queue follows the command's loop: a name that exists brings the overwrite question, No
    // brings the dialog back, and the second name is free, so no further question comes.
    f.fake.files.expectSave(f.path("Trip.yrl"));
    f.fake.messages.expect(MessageAnswer::No);
    f.fake.files.expectSave(f.path("Trip 2.yrl"));
    f.ui().saveYourListButton->click();

    QCOMPARE(f.fake.messages.requests,
             (QList<MessageRequest>{{overwrite, "Tallyvan", MessageButtons::YesNo,
                                     MessageIcon::Question, MessageAnswer::No}}));
    // The dialog is offered the bare title, without ".yrl".
    QCOMPARE(f.fake.files.calls[0].request.fileName, QStringLiteral("Trip"));
    QCOMPARE(fileBytes(f.path("Trip.yrl")), QByteArray("old"));
    QCOMPARE(fileBytes(f.path("Trip 2.yrl")),
             entryRecords(twoEntries[0]) + entryRecords(twoEntries[1]));
    QCOMPARE(f.title(), QStringLiteral("Trip 2"));
    QVERIFY(f.fake.allAnswersUsed());
}

// The parent folder does not exist, so writing cannot begin. The user gets one message naming the
// path, and title and flag stay as they were, so the list still counts as unsaved and a later
// Clear will ask about it.
void TestYourListCommands::saveAsFailureIsReported() {
    Fixture f;
    f.setEntries(twoEntries, -1, 0);
    f.fake.files.expectSave(f.path("no such folder/Trip.yrl"));
    f.fake.messages.expect(MessageAnswer::Ok);
    f.ui().saveYourListButton->click();
    QCOMPARE(f.fake.messages.requests.size(), 1);
    const MessageRequest& failure = f.fake.messages.requests[0];
    QVERIFY2(failure.text.contains(QDir::toNativeSeparators(f.path("no such folder/Trip.yrl"))),
             qPrintable(failure.text));
    QCOMPARE(failure.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(failure.buttons, MessageButtons::Ok);
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
}

// Here the write starts but cannot finish, after the user has agreed to overwrite. The old file
// must survive byte for byte, which rules out truncating it before the new content is complete.
void TestYourListCommands::saveAsFailureKeepsTheOldFileWhole() {
    Fixture f;
    f.setEntries(twoEntries, -1, 0);
    f.state().yourListDocument.setTitle("Trip");
    const QByteArray old = entryRecords(entry("old"));
    QVERIFY(writeBytes(f.path("Trip.yrl"), old));
    f.fake.files.expectSave(f.path("Trip.yrl"));
    f.fake.messages.expect(MessageAnswer::Yes, overwrite);
    f.fake.messages.expect(MessageAnswer::Ok);
    {
        // The limit leaves room for the old content plus one byte, whereas the two new entries
        // need 129 bytes (67 and 62), so the write fails part of the way. The block ends the
        // limit's lifetime before the checks run.
        const FileSizeLimit limit(old.size() + 1);
        if (!limit.active())
            QSKIP("the file size limit cannot be set here");
        f.ui().saveYourListButton->click();
    }

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(fileBytes(f.path("Trip.yrl")), old);
    // The directory must hold nothing else, so a partly written helper file left behind would fail
    // here.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"Trip.yrl"});
    const MessageRequest& failure = f.fake.messages.requests.at(1);
    const QStringList lines = failure.text.split(QLatin1Char('\n'));
    // The message has at least two lines: the path in the first and the reason in the last.
    QVERIFY2(lines.size() >= 2 && lines[0].contains(QDir::toNativeSeparators(f.path("Trip.yrl"))),
             qPrintable(failure.text));
    QVERIFY2(!lines.last().trimmed().isEmpty(), qPrintable(failure.text)); // the reason
    QCOMPARE(failure.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(failure.icon, MessageIcon::None);
    QCOMPARE(f.title(), QStringLiteral("Trip"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.entries(), twoEntries);
}

void TestYourListCommands::openGivesBackTheEntriesAsStored() {
    Fixture f;
    QList<YourListEntry> stored = twoEntries;
    stored[1].displayLine = QStringLiteral("a line of my own"); // never rebuilt on reading
    f.setEntries(stored, -1, 0);
    f.fake.files.expectSave(f.path("Trip.yrl"));
    f.ui().saveYourListButton->click();

    // Opening selects entry 0, and with auto-complete on, memorized values could replace its
    // stored fields and blur the comparison.
    f.ui().autoCompleteBox->setChecked(false);
    // The save just made put the flag at -1, so Open's initial Clear asks nothing and one queued
    // answer is enough.
    f.fake.files.expectOpen(f.path("Trip.yrl"));
    f.ui().openYourListButton->click();
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.entries(), stored);
}

// The reader counts fields, not lines: commas and line ends both separate them, and twelve fields
// make two entries. An empty category is read as "Uncategorized", while other empty fields stay
// empty.
void TestYourListCommands::openTakesSixFieldsWhateverTheLines() {
    Fixture f;
    // One entry on one line, the next spread over lines, its category empty.
    QVERIFY(writeBytes(f.path("Odd.yrl"), "\"3 - eggs\",\"3\",\"\",\"eggs\",\"\",\"Dairy\"\r\n"
                                          "\"milk\"\r\n\"\",\"\"\r\n\"milk\"\r\n\"\"\r\n\"\"\r\n"));
    f.ui().autoCompleteBox->setChecked(false);
    f.fake.files.expectOpen(f.path("Odd.yrl"));
    f.ui().openYourListButton->click();
    QCOMPARE(f.entries(), (QList<YourListEntry>{entry("eggs", "3", "", "", "Dairy"),
                                                entry("milk", "", "", "", "Uncategorized")}));
}

void TestYourListCommands::openSelectsFirstEntryAndMarksSaved() {
    Fixture f;
    QVERIFY(writeBytes(f.path("Trip.yrl"),
                       entryRecords(entry("apples", "1")) + entryRecords(entry("pears", "4"))));
    // Auto-complete applies the memorized values to entry 0 as it is selected; the list
    // nevertheless counts as saved at the end.
    f.state().memorized.remember(MemorizedRecord{"2", "lb", "apples", "green", "Fruit"});
    QVERIFY(f.ui().autoCompleteBox->isChecked());
    f.fake.files.expectOpen(f.path("Trip.yrl"));
    f.ui().openYourListButton->click();

    QCOMPARE(f.title(), QStringLiteral("Trip"));
    QCOMPARE(f.selected(), 0);
    QCOMPARE(f.position(), QStringLiteral("item 1 of 2"));
    QCOMPARE(f.listName(), QStringLiteral("Trip list"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
    // The file says amount 1 with no unit or note; the memorized record for "apples" has replaced
    // them. The entry for pears was not selected and keeps what the file gave it.
    QCOMPARE(f.entries().at(0), entry("apples", "2", "lb", "green", "Fruit"));
    QCOMPARE(f.entries().at(1), entry("pears", "4"));
    QVERIFY(f.fake.pump.pumps > 0);
}

// With no ".yrl" to cut at, the name becomes the title whole, matching what saving does with such
// a name.
void TestYourListCommands::openNameWithoutExtension() {
    Fixture f;
    QVERIFY(writeBytes(f.path("Trip"), entryRecords(entry("apples"))));
    f.fake.files.expectOpen(f.path("Trip"));
    f.ui().openYourListButton->click();
    QCOMPARE(f.title(), QStringLiteral("Trip"));
    QCOMPARE(f.entries(), QList<YourListEntry>{entry("apples")});
    QCOMPARE(f.selected(), 0);
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
}

void TestYourListCommands::openTitleFromFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper-case extension") << "Trip.YRL"
                                          << "Trip";
    QTest::newRow("mixed-case extension") << "Trip.Yrl"
                                          << "Trip";
    QTest::newRow("double extension") << "list.yrl.yrl"
                                      << "list";
    QTest::newRow("extension inside the name") << "a.yrl backup.yrl"
                                               << "a";
    QTest::newRow("spaces and non-Latin")
        << QStringLiteral("Поездка в горы.yrl") << QStringLiteral("Поездка в горы");
}

void TestYourListCommands::openTitleFromFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    Fixture f;
    QVERIFY(writeBytes(f.path(fileName), entryRecords(entry("apples", "2"))));
    f.ui().autoCompleteBox->setChecked(false);
    f.fake.files.expectOpen(f.path(fileName));
    f.ui().openYourListButton->click();
    QCOMPARE(f.title(), title);
    QCOMPARE(f.listName(), title + QStringLiteral(" list"));
    QCOMPARE(f.position(), QStringLiteral("item 1 of 1"));
    QCOMPARE(f.entries(), QList<YourListEntry>{entry("apples", "2")});
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
    // The Master List's title is not Your List's business.
    QCOMPARE(f.state().masterListDocument.title(), QStringLiteral("Untitled"));
}

void TestYourListCommands::openFileThatFailsToRead() {
    // Reading this file fails half-way (I/O error), whoever reads it.
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).exists())
        QSKIP("no /proc/self/mem to give a read error");
    Fixture f;
    // The link gives the unreadable file an ordinary ".yrl" name inside the fixture's directory,
    // so that the failure comes from reading and not from the name.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), f.path("Broken.yrl")));
    // A flag of -1 keeps Clear from showing the reminder, so the later check for no messages
    // speaks about the failed read alone.
    f.setEntries(twoEntries, 0, -1);
    f.fake.files.expectOpen(f.path("Broken.yrl"));
    f.ui().openYourListButton->click();
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    // Open began with Clear, so the old list is gone; the broken file adds nothing.
    QCOMPARE(f.entries(), QList<YourListEntry>());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    // The panel text for an empty list has two spaces before "of", unlike "item 1 of 1"; the tests
    // compare it exactly.
    QCOMPARE(f.position(), QStringLiteral("item 0  of 0"));
    QVERIFY(f.fake.messages.requests.isEmpty());
}

// The file holds nine fields, so the first six make the entry for apples and the remaining three
// cannot make another.
void TestYourListCommands::openDropsIncompleteLastEntry() {
    Fixture f;
    QVERIFY(writeBytes(f.path("Short.yrl"),
                       entryRecords(entry("apples")) + "\"pears\"\r\n\"4\"\r\n\"\"\r\n"));
    f.fake.files.expectOpen(f.path("Short.yrl"));
    // An entry with fewer fields than six is damage: the file is kept and the user told once.
    f.fake.messages.expect(MessageAnswer::Ok);
    f.ui().openYourListButton->click();
    QCOMPARE(f.entries(), QList<YourListEntry>{entry("apples")});
    // Neither the title nor the flag takes the file: the list is not what the file holds.
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(f.fake.allAnswersUsed());
    // The damaged file is kept in a "damaged" folder inside the fixture's directory, and one file
    // there shows it was stored once.
    QCOMPARE(QDir(f.path("damaged")).entryList(QDir::Files).size(), 1);
}

// Clear runs before the Open dialog appears. After answering No, the user therefore has an empty,
// untitled list even though the dialog is then cancelled; the old entries do not come back.
void TestYourListCommands::openBeginsWithClear() {
    Fixture f;
    f.setEntries(twoEntries, 1, 0);
    f.state().yourListDocument.setTitle("Trip");
    f.fake.messages.expect(MessageAnswer::No, reminder);
    f.fake.files.expectCancel(FileDialogKind::Open);
    f.ui().openYourListButton->click();

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.fake.messages.requests[0].caption, QStringLiteral("Reminder"));
    QCOMPARE(f.entries(), QList<YourListEntry>());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.fake.sounds.names(), QStringList{"insert"});
    // Open suggests no file name, whereas Save suggests the title.
    QCOMPARE(f.fake.files.calls[0].request, (FileDialogRequest{QString(), filter, 2, false}));
}

// A folder or a missing file leaves the title at "Untitled", where Clear put it. An empty file is
// a readable list of no entries, so its name is taken. None of the three brings a message.
void TestYourListCommands::openFolderOrEmptyFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("title");
    QTest::newRow("folder") << "Folder.yrl"
                            << "Untitled";
    QTest::newRow("missing") << "Nothing.yrl"
                             << "Untitled";
    QTest::newRow("empty file") << "Empty.yrl"
                                << "Empty";
}

void TestYourListCommands::openFolderOrEmptyFile() {
    QFETCH(QString, chosen);
    QFETCH(QString, title);
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("Folder.yrl"));
    QVERIFY(writeBytes(f.path("Empty.yrl"), ""));
    f.setEntries(twoEntries, 0, -1);
    f.fake.files.expectOpen(f.path(chosen));
    f.ui().openYourListButton->click();
    QCOMPARE(f.entries(), QList<YourListEntry>());
    QCOMPARE(f.title(), title);
    QCOMPARE(f.position(), QStringLiteral("item 0  of 0"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
    QVERIFY(f.fake.messages.requests.isEmpty());
}

// With no entries Clear returns at once: even with the flag at 0 it asks nothing, plays nothing
// and keeps the title.
void TestYourListCommands::clearEmptyListDoesNothing() {
    Fixture f;
    f.state().yourListDocument.setTitle("Trip");
    f.state().yourListDocument.setSavedFlag(0);
    f.ui().clearYourListButton->click();
    QCOMPARE(f.title(), QStringLiteral("Trip"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
    QVERIFY(f.fake.sounds.played.isEmpty());
    QVERIFY(f.fake.messages.requests.isEmpty());
}

void TestYourListCommands::clearEmptiesListAndEditor_data() {
    QTest::addColumn<qint16>("flagBefore");
    // The answer is held as an int so that -1 can mean "no question" beside the enum's own values.
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::newRow("saved") << qint16(-1) << -1;
    QTest::newRow("changed, No") << qint16(0) << int(MessageAnswer::No);
    QTest::newRow("changed, Yes") << qint16(0) << int(MessageAnswer::Yes);
}

void TestYourListCommands::clearEmptiesListAndEditor() {
    QFETCH(qint16, flagBefore);
    QFETCH(int, answer);
    Fixture f;
    // Entry 0 keeps the scroll bar at 0, so lowering its maximum raises nothing further.
    f.setEntries(threeEntries, 0, flagBefore);
    f.state().yourListDocument.setTitle("Trip");
    // setEntries does not write this panel, so it is set by hand to show further down that Clear
    // leaves it as it is.
    f.ui().listNamePanel()->setText("Trip list");
    const int spinner = f.ui().amountSpinner->current();
    if (answer >= 0)
        f.fake.messages.expect(MessageAnswer(answer), reminder);
    // Yes leads through the Save dialog. The file does not exist yet, so no overwrite question has
    // to be queued.
    if (answer == int(MessageAnswer::Yes))
        f.fake.files.expectSave(f.path("Trip.yrl"));
    f.ui().clearYourListButton->click();

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    if (answer >= 0)
        QCOMPARE(f.fake.messages.requests[0],
                 (MessageRequest{reminder, "Reminder", MessageButtons::YesNo, MessageIcon::Question,
                                 MessageAnswer::Yes}));
    QCOMPARE(QFile::exists(f.path("Trip.yrl")), answer == int(MessageAnswer::Yes));
    QCOMPARE(f.entries(), QList<YourListEntry>());
    QCOMPARE(f.title(), QStringLiteral("Untitled"));
    QCOMPARE(f.fake.sounds.names(), QStringList{"insert"});
    for (const QString& text :
         {f.ui().amountBox->text(), f.ui().itemField->text(), f.ui().unitBox->text(),
          f.ui().noteBox->text(), f.ui().categoryBox->text()})
        QCOMPARE(text, QString());
    // Clear empties the amount box but leaves the spinner at its old value. The list name panel
    // likewise keeps "Trip list" although the title is back to "Untitled".
    QCOMPARE(f.ui().amountSpinner->current(), spinner);
    QCOMPARE(f.position(), QStringLiteral("item 0  of 0"));
    QCOMPARE(f.listName(), QStringLiteral("Trip list"));
    QCOMPARE(f.ui().yourListScrollBar->max(), 0);
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
}

void TestYourListCommands::yesWhoseSaveDidNotHappenChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saveFails"); // false: the Save dialog is cancelled
    // The commands are named by their buttons' object names, which the test looks up with
    // findChild; a name that matches no button would give a null pointer there.
    for (const char* command : {"SSCommand8", "SSCommand5"}) {
        QTest::addRow("%s, cancelled", command) << QString::fromLatin1(command) << false;
        QTest::addRow("%s, write fails", command) << QString::fromLatin1(command) << true;
    }
}

// Answering Yes and then not getting a save, by cancelling or by a failed write, must end the
// whole command. Going on to clear would lose entries the user had just asked to keep.
void TestYourListCommands::yesWhoseSaveDidNotHappenChangesNothing() {
    QFETCH(QString, command);
    QFETCH(bool, saveFails);
    Fixture f;
    // The window has to be shown and active, since QApplication::focusWidget() gives null without
    // an active window and the last check depends on it.
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.setEntries(twoEntries, 1, 0);
    f.state().yourListDocument.setTitle("Trip");
    const QString position = f.position();
    f.ui().deleteYourEntryButton->setFocus(); // the focus is elsewhere when the command starts
    f.fake.messages.expect(MessageAnswer::Yes, reminder);
    if (saveFails) {
        f.fake.files.expectSave(f.path("missing/Trip.yrl"));
        f.fake.messages.expect(MessageAnswer::Ok); // why the save failed
    } else {
        f.fake.files.expectCancel(FileDialogKind::Save);
    }
    f.window->findChild<QPushButton*>(command)->click();

    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QCOMPARE(f.fake.messages.requests.size(), saveFails ? 2 : 1);
    QCOMPARE(f.fake.files.calls.size(), 1); // the Save dialog, no Open dialog after it
    QCOMPARE(f.entries(), twoEntries);
    QCOMPARE(f.selected(), 1);
    QCOMPARE(f.ui().itemField->text(), QStringLiteral("bread"));
    QCOMPARE(f.title(), QStringLiteral("Trip"));
    QCOMPARE(f.position(), position);
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
    // Clearing would have played "insert", so silence confirms that it never started.
    QVERIFY(f.fake.sounds.played.isEmpty());
    // Even an abandoned command moves the focus, from the delete button to the list box.
    QCOMPARE(QApplication::focusWidget(), f.ui().yourListBox);
}

// The selection stays on the removed index, where the next entry has slid in, unless that is past
// the end. Removing index 1 of three leaves 1, now "c"; removing index 2 leaves two entries, so it
// falls back to 1.
void TestYourListCommands::deleteEntry_data() {
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("first") << 0 << QStringList{"b", "c"} << 0;
    QTest::newRow("middle selects the next") << 1 << QStringList{"a", "c"} << 1;
    QTest::newRow("last selects the new last") << 2 << QStringList{"a", "b"} << 1;
}

void TestYourListCommands::deleteEntry() {
    QFETCH(int, remove);
    QFETCH(QStringList, items);
    QFETCH(int, selectedAfter);
    Fixture f;
    f.ui().autoCompleteBox->setChecked(false);
    f.setEntries(threeEntries, remove, -1);
    f.ui().deleteYourEntryButton->click();

    QStringList left;
    for (const YourListEntry& e : f.entries())
        left.append(e.item);
    QCOMPARE(left, items);
    QCOMPARE(f.selected(), selectedAfter);
    const YourListEntry shown = f.entries().at(selectedAfter);
    QCOMPARE(f.ui().itemField->text(), shown.item);
    QCOMPARE(f.ui().amountBox->text(), shown.amount);
    QCOMPARE(f.ui().unitBox->text(), shown.unit);
    QCOMPARE(f.ui().noteBox->text(), shown.note);
    QCOMPARE(f.ui().categoryBox->text(), shown.category);
    // The spinner follows the amount of the entry now shown, and an empty amount counts as 0:
    // after removing the middle entry, "c" is shown and the spinner must read 0.
    QCOMPARE(f.ui().amountSpinner->current(), shown.amount.isEmpty() ? 0 : shown.amount.toInt());
    QCOMPARE(f.position(), QStringLiteral("item %1 of 2").arg(selectedAfter + 1));
    // Only the first sound is checked, and value(0) gives an empty string if nothing was played,
    // so the comparison fails cleanly instead of running past the end.
    QCOMPARE(f.fake.sounds.names().value(0), QStringLiteral("delete"));
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
}

void TestYourListCommands::deleteOnlyEntryEmptiesEditor() {
    Fixture f;
    f.setEntries({entry("apples", "2", "lb", "green", "Fruit")}, 0, -1);
    // Confirms that selecting filled the editor; otherwise the empty fields after the delete would
    // prove nothing.
    QCOMPARE(f.ui().itemField->text(), QStringLiteral("apples"));
    f.ui().deleteYourEntryButton->click();
    QCOMPARE(f.entries(), QList<YourListEntry>());
    for (const QString& text :
         {f.ui().amountBox->text(), f.ui().itemField->text(), f.ui().unitBox->text(),
          f.ui().noteBox->text(), f.ui().categoryBox->text()})
        QCOMPARE(text, QString());
    QCOMPARE(f.position(), QStringLiteral("item 0  of 0"));
    QCOMPARE(f.fake.sounds.names(), QStringList{"delete"});
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
}

// Without a selection the button changes nothing: no entry goes, no sound plays and the list still
// counts as saved.
void TestYourListCommands::deleteWithNothingSelected() {
    Fixture f;
    f.setEntries(threeEntries, -1, -1);
    f.ui().deleteYourEntryButton->click();
    QCOMPARE(f.entries(), threeEntries);
    QVERIFY(f.fake.sounds.played.isEmpty());
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(-1));
}

void TestYourListCommands::deleteAlwaysMarksChanged_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<int>("remove");
    // Entries as a damaged file may bring them: the item field shows the same (empty) text before
    // and after, so it raises nothing that would mark the list changed.
    const YourListEntry noItem{QStringLiteral("x"), {}, {}, {}, {}, uncategorized()};
    QTest::newRow("only entry, no item") << QList<YourListEntry>{noItem} << 0;
    QTest::newRow("next entry, no item") << QList<YourListEntry>{noItem, noItem, noItem} << 1;
    // Complete entries can run into the same thing: the item field reads "apples" before and after
    // the delete, so the flag must be set by the delete itself.
    QTest::newRow("same item follows")
        << QList<YourListEntry>{entry("apples"), entry("apples")} << 0;
}

void TestYourListCommands::deleteAlwaysMarksChanged() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(int, remove);
    Fixture f;
    f.ui().autoCompleteBox->setChecked(false);
    f.setEntries(entries, remove, -1);
    f.ui().deleteYourEntryButton->click();
    QCOMPARE(f.entries().size(), entries.size() - 1);
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
    QCOMPARE(f.fake.sounds.names().value(0), QStringLiteral("delete"));
}

// A start or expected value of -1 means no selection. Up and Down treat the ends differently: Up
// at the top still clicks without moving, while Down at the bottom is silent. With nothing
// selected, both go to entry 0 without a click, whereas Last goes to the end with one.
void TestYourListCommands::navigation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("clicks");

    QTest::newRow("first") << "SSCommand16" << 3 << 2 << 0 << 1;
    QTest::newRow("first, empty") << "SSCommand16" << 0 << -1 << -1 << 0;
    QTest::newRow("last") << "SSCommand17" << 3 << 0 << 2 << 1;
    QTest::newRow("last, nothing selected") << "SSCommand17" << 3 << -1 << 2 << 1;
    QTest::newRow("last, empty") << "SSCommand17" << 0 << -1 << -1 << 0;
    QTest::newRow("up") << "SSCommand18" << 3 << 2 << 1 << 1;
    QTest::newRow("up at the top: cue, no move") << "SSCommand18" << 3 << 0 << 0 << 1;
    QTest::newRow("up, nothing selected: silent") << "SSCommand18" << 3 << -1 << 0 << 0;
    QTest::newRow("up, empty") << "SSCommand18" << 0 << -1 << -1 << 0;
    QTest::newRow("down") << "SSCommand19" << 3 << 0 << 1 << 1;
    QTest::newRow("down at the bottom: nothing") << "SSCommand19" << 3 << 2 << 2 << 0;
    QTest::newRow("down, nothing selected: silent") << "SSCommand19" << 3 << -1 << 0 << 0;
    QTest::newRow("down, empty") << "SSCommand19" << 0 << -1 << -1 << 0;
}

void TestYourListCommands::navigation() {
    QFETCH(QString, button);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(int, clicks);
    Fixture f;
    // A count of 0 gives an empty list, and those rows start at -1, so setEntries does not try to
    // select an entry that is not there.
    f.setEntries(threeEntries.mid(0, count), start, -1);
    f.window->findChild<QPushButton*>(button)->click();

    QCOMPARE(f.selected(), expected);
    QCOMPARE(f.clicks(), clicks);
    if (clicks > 0)
        QCOMPARE(f.fake.sounds.names().value(0), QStringLiteral("click"));
    // Editor and position are compared only when the selection moved to an entry; in the other
    // rows the command has loaded nothing new to check.
    if (expected >= 0 && expected != start) {
        QCOMPARE(f.ui().itemField->text(), f.entries().at(expected).item);
        QCOMPARE(f.position(), QStringLiteral("item %1 of %2").arg(expected + 1).arg(count));
    }
}

void TestYourListCommands::firstReselectsTheSelectedEntry() {
    // Setting the selection always runs the selection handling, also onto the same entry: what
    // was typed but not stored gives way to the entry's own values.
    Fixture f;
    f.ui().autoCompleteBox->setChecked(false);
    f.setEntries(threeEntries, 0, -1);
    f.ui().amountBox->setText("99");
    f.ui().moveFirstButton->click();
    QCOMPARE(f.selected(), 0);
    QCOMPARE(f.ui().amountBox->text(), QStringLiteral("1"));
    // Getting the stored amount back does not return the flag to -1, where setEntries had put it:
    // the list now counts as changed.
    QCOMPARE(f.state().yourListDocument.savedFlag(), qint16(0));
}

// Supplies main with a QApplication, which the widgets need. The .moc include belongs after it
// because a class with Q_OBJECT defined in a .cpp file has its generated code compiled in the same
// file, below the class.
QTEST_MAIN(TestYourListCommands)
#include "tst_your_list_commands.moc"
