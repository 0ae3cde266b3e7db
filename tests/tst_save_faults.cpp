// The saves a user starts (Save As of both lists, the units, notes and category lists, the print
// font, a printout to a PDF file) and the state files the windows write, on a full file system
// and in a read-only folder: a message names what failed and why, and every old file is still
// whole. (Killed saves are covered with the core writers in tst_core_save_faults: a window process
// cannot be forked safely.)
#include "core/list_files.h"
#include "core/state_files.h"
#include "fakes/fake_services.h"
#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "faults/save_faults.h"
#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/menus.h"
#include "main_window/your_list_commands.h"
#include "platform/qt_printer.h"
#include "printing/def_font_file.h"
#include "tools/categories_window.h"
#include "tools/tool_state_files.h"
#include "tools/units_notes_tools_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tallyvan;
using namespace tallyvan::faults;

namespace {

// The two ways a write is made to fail. inject() turns the value into a call on the scratch file
// system and treats whatever is not FullDisk as read-only, so a new value needs a branch there as
// well as a row in addFaultRows().
enum class Fault { FullDisk, ReadOnlyFolder };

// The question expected when Save As is pointed at a file that already exists. It is queued
// together with the Yes that answers it. The saves that start from closing a tools or category
// window do not expect it.
const QString overwrite = QStringLiteral("Overwrite existing file?");

void addFaultRows() {
    // QFETCH(Fault, fault) looks the column up by this name at run time, so the two have to match.
    // Tests that need further columns build their own rows.
    QTest::addColumn<Fault>("fault");
    QTest::newRow("full file system") << Fault::FullDisk;
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
}

// Call this after the old files are written, since those writes would fail as well. The result
// tells whether the fault is in place, and callers check it because a save on a healthy disk would
// prove nothing.
bool inject(ScratchFileSystem& fs, Fault fault) {
    return fault == Fault::FullDisk ? fs.fill() : fs.setReadOnly(true);
}

// The old state files a run left behind, each holding something to lose.
void writeOldState(const QString& dir) {
    // A failing QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test runs on with whatever was written so far.
    QVERIFY(writeTitleFile(dir, QStringLiteral("Groceries")));
    // The list file carries the title written above as its name. The next start finds the items
    // through that title, which the end of the closing test checks.
    QVERIFY(writeItemListFile(dir + QStringLiteral("/Groceries.drl"),
                              {QStringLiteral("Apples"), QStringLiteral("Milk")}));
    // Each file gets a word made from its own name, for example "UnitY word", so that contents
    // ending up in the wrong file would show in the comparison.
    for (const QString& name : {statefile::UnitY, statefile::NoteY, statefile::CatY})
        QVERIFY(writeWordListStateFile(dir + QLatin1Char('/') + name,
                                       {name + QStringLiteral(" word")}));
    QVERIFY(writeMemoryFile(dir, {{QStringLiteral("2"), QStringLiteral("lb"),
                                   QStringLiteral("Apples"), QString(), QStringLiteral("Fruit")}}));
}

QMap<QString, QByteArray> snapshot(const QString& dir, const QStringList& names) {
    // Keyed by file name, so that the state of a whole folder before and after a fault can be
    // compared with one QCOMPARE.
    QMap<QString, QByteArray> bytes;
    for (const QString& name : names)
        bytes.insert(name, fileBytes(dir + QLatin1Char('/') + name));
    return bytes;
}

// Five state files and the master list's own file. The message at closing names only the first
// five, but the old list must come through unchanged as well.
const QStringList stateNames{statefile::File, statefile::UnitY,  statefile::NoteY,
                             statefile::CatY, statefile::Memory, QStringLiteral("Groceries.drl")};

// The message a failed save shows: "<file> could not be saved." and, on the next line, why.
void verifySaveFailure(const MessageRequest& message, const QString& path) {
    // The expected path uses the separators of the platform, as the user sees it. Because the head
    // ends with the line feed, whatever is longer than the head must be the reason on the second
    // line.
    const QString head = QDir::toNativeSeparators(path) + QStringLiteral(" could not be saved.\n");
    QVERIFY2(message.text.startsWith(head), qPrintable(message.text));
    QVERIFY2(message.text.size() > head.size(), "the message gives no reason");
}

// Finds a control by its object name, at any depth below the parent. The name must exist with the
// type T, because callers use the result directly; the warning then tells which name was wrong.
template <class T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// The connected slots run before click() returns, including the dialogs they open. Answers for
// those dialogs therefore have to be queued before this call.
void click(QWidget* window, const QString& name) {
    child<QPushButton>(window, name)->click();
}

// The units and notes tools window over the harness's main window, keeping its files in `dataDir`.
std::unique_ptr<UnitsNotesToolsWindow> openToolsWindow(MainWindowHarness& h, const QString& dataDir,
                                                       int tab) {
    // The window gets pointers to the lists, boxes and labels of the harness, not copies of its
    // own. The harness must outlive it, so tests declare the harness first and the window after
    // it.
    auto window =
        std::make_unique<UnitsNotesToolsWindow>(h.fake.services(), dataDir,
                                                UnitsNotesLists{{&h.state().units, h.ui().unitBox},
                                                                {&h.state().notes, h.ui().noteBox},
                                                                &h.state().UnitsFileLabel,
                                                                &h.state().NotesFileLabel},
                                                &h.window);
    window->showTab(tab);
    window->show();
    return window;
}

std::unique_ptr<CategoriesWindow> openCategoriesWindow(MainWindowHarness& h,
                                                       const QString& dataDir) {
    // CategoryListSaved and CategoryFileLabel are handed over by address too, which is why a test
    // can read the window's saved flag and file name from the harness state.
    auto window = std::make_unique<CategoriesWindow>(
        h.fake.services(), dataDir,
        CategoryLists{&h.state().categories, h.ui().categoryBox, &h.state().CategoryListSaved,
                      &h.state().CategoryFileLabel},
        &h.window);
    window->show();
    return window;
}

// The controls of one list in the tools window.
struct ToolListNames {
    // The entry, add, save and fileName values are object names for child() and click(). Units and
    // notes do the same things through different controls, so one test body can serve both lists.
    QString entry, add, save, fileName, stateFile;
    // The index for showTab(). Units are on tab 0 and notes on tab 2.
    int tab;
};
const ToolListNames unitsControls{"Text1",   "SSCommand1",     "SSCommand7",
                                  "Label11", statefile::Units, 0};
const ToolListNames notesControls{"Text2",   "SSCommand4",     "SSCommand9",
                                  "Label12", statefile::Notes, 2};

// Types the word and presses the button as a user would, so that the window's own handling of a
// new word runs, including the write of its state file.
void addWord(QWidget* window, const ToolListNames& list, const QString& word) {
    child<QLineEdit>(window, list.entry)->setText(word);
    click(window, list.add);
}

} // namespace

// The macro specialises a Qt template and must stand at global scope, so it comes after the
// unnamed namespace is closed.
Q_DECLARE_METATYPE(Fault)

class TestSaveFaultsInWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows of a test by name: the slot with "_data" added runs first, then the
    // test once for each row. Renaming one means renaming the other.
    void masterListSaveAsNamesTheFailure_data() { addFaultRows(); }
    void masterListSaveAsNamesTheFailure();
    void yourListSaveAsNamesTheFailure_data() { addFaultRows(); }
    void yourListSaveAsNamesTheFailure();
    void closingNamesEveryStateFileThatFailed_data() { addFaultRows(); }
    void closingNamesEveryStateFileThatFailed();
    void unitsOrNotesListSaveNamesTheFailure_data();
    void unitsOrNotesListSaveNamesTheFailure();
    void toolsWindowStateFilesKeepTheOldOnes_data() { addFaultRows(); }
    void toolsWindowStateFilesKeepTheOldOnes();
    void categoryListSaveNamesTheFailure_data();
    void categoryListSaveNamesTheFailure();
    void setAsDefaultKeepsTheOldFont_data() { addFaultRows(); }
    void setAsDefaultKeepsTheOldFont();
    void pdfPrintoutSaysItWasNotPrinted_data() { addFaultRows(); }
    void pdfPrintoutSaysItWasNotPrinted();
    void exportOntoAFullDiskKeepsTheEarlierExport_data();
    void exportOntoAFullDiskKeepsTheEarlierExport();
};

void TestSaveFaultsInWindows::masterListSaveAsNamesTheFailure() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    // The state folder lies outside the scratch file system, so the fault can only hit the list
    // file chosen in the dialog.
    QTemporaryDir data;
    FakeServices fake;
    MainWindow window(fake.services(), data.path());
    window.load();
    const QString path = fs.filePath(QStringLiteral("Camping.drl"));
    QVERIFY(writeItemListFile(path, {QStringLiteral("Tent")}));
    // Read before the fault is put in place and before the window touches the file. The file holds
    // "Tent" while the window holds "Axe" and "Rope", so even a complete overwrite would be
    // noticed.
    const QByteArray old = fileBytes(path);
    window.state().masterList.setItems({QStringLiteral("Axe"), QStringLiteral("Rope")});
    fake.clearRecords();

    QVERIFY(inject(fs, fault));
    // The queue follows the order of the dialogs: the file choice, the overwrite question, then
    // the failure message. It must be full before saveAs(), which returns only after the last of
    // them is answered.
    fake.files.expectSave(path);
    fake.messages.expect(MessageAnswer::Yes, overwrite);
    fake.messages.expect(MessageAnswer::Ok);
    const bool saved = window.masterListCommands().saveAs();
    // Undone before the first check, because a failing QVERIFY leaves the function at once and
    // would skip it.
    fs.setReadOnly(false);

    QVERIFY(!saved);
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    const QString message = fake.messages.requests.last().text;
    QVERIFY2(message.startsWith(path + QStringLiteral(" could not be saved.\n")),
             qPrintable(message));
    // The fixed text after the path is 21 characters long with its line feed, so more than 22
    // means a reason of at least two characters.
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
    // Only the window's list gets the second entry. The file still holds milk alone, so the save
    // has something new to write.
    window.state().yourList.append(
        {QStringLiteral("Bread"), {}, {}, QStringLiteral("Bread"), {}, QStringLiteral("Bakery")});
    // Marks the list as unsaved. The last check expects the same 0, because a failed save must not
    // make the list count as saved.
    window.state().yourListDocument.setSavedFlag(0);
    fake.clearRecords();

    QVERIFY(inject(fs, fault));
    fake.files.expectSave(path);
    fake.messages.expect(MessageAnswer::Yes, overwrite);
    fake.messages.expect(MessageAnswer::Ok);
    const bool saved = window.yourListCommands().saveAs();
    fs.setReadOnly(false);

    QVERIFY(!saved);
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    const QString message = fake.messages.requests.last().text;
    QVERIFY2(message.startsWith(path + QStringLiteral(" could not be saved.\n")),
             qPrintable(message));
    QVERIFY2(message.size() > path.size() + 22, "the message gives no reason");
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(window.state().yourListDocument.savedFlag(), 0);
}

void TestSaveFaultsInWindows::closingNamesEveryStateFileThatFailed() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    writeOldState(fs.path());
    // Taken after the old state is written and before the window exists, so that any change the
    // window makes to these files is seen.
    const QMap<QString, QByteArray> old = snapshot(fs.path(), stateNames);
    {
        // The inner block destroys the window before the files are compared. Anything it might
        // still write on its way out is covered by the comparison too.
        FakeServices fake;
        MainWindow window(fake.services(), fs.path());
        window.load();
        window.show();
        // Something new in every state file.
        window.state().masterListDocument.setTitle(QStringLiteral("Camping"));
        window.state().units.setItems({QStringLiteral("gallon")});
        window.state().notes.setItems({QStringLiteral("organic")});
        window.state().categories.setItems({QStringLiteral("Garden")});
        // With both flags at -1 closing has no unsaved list to ask about. The one Ok queued below
        // is then left for the message about the state files.
        window.state().masterListDocument.setSavedFlag(-1);
        window.state().yourListDocument.setSavedFlag(-1);
        fake.clearRecords();

        QVERIFY(inject(fs, fault));
        fake.messages.expect(MessageAnswer::Ok);
        window.close();
        fs.setReadOnly(false);

        QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
        // Five writes fail, yet the user gets one message that gathers them, not five in a row.
        QCOMPARE(fake.messages.requests.size(), 1);
        const QStringList lines = fake.messages.requests.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(),
                 QStringLiteral("These files in %1 could not be written:").arg(fs.path()));
        // One heading and one line for each of the five state files.
        QCOMPARE(lines.size(), 6);
        // The order matters: it is the order in which the message must list the files.
        const QStringList names{statefile::File, statefile::UnitY, statefile::NoteY,
                                statefile::CatY, statefile::Memory};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(lines.at(i + 1).startsWith(names.at(i) + QStringLiteral(": ")),
                     qPrintable(lines.at(i + 1)));
            QVERIFY2(lines.at(i + 1).size() > names.at(i).size() + 2, "no reason given");
        }
    }
    QCOMPARE(snapshot(fs.path(), stateNames), old);
    // Reads the folder as the next start does. Equal bytes show that nothing was touched; this
    // shows that the old state can still be loaded, with "UnitY word" and not "gallon".
    const StartupState next = readStartupState(StateDirectory(fs.path()));
    QCOMPARE(next.masterTitle, QStringLiteral("Groceries"));
    QCOMPARE(next.masterItems, QStringList({QStringLiteral("Apples"), QStringLiteral("Milk")}));
    QCOMPARE(next.units, QStringList({QStringLiteral("UnitY word")}));
}

void TestSaveFaultsInWindows::unitsOrNotesListSaveNamesTheFailure_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("units");
    QTest::addColumn<bool>("atClosing");
    // Two lists, two ways to save and two faults give eight rows, named for example "units, saved
    // at closing, full file system".
    for (const bool units : {true, false}) {
        for (const bool atClosing : {false, true}) {
            const char* name = units ? "units" : "notes";
            const char* when = atClosing ? ", saved at closing" : "";
            QTest::addRow("%s%s, full file system", name, when)
                << Fault::FullDisk << units << atClosing;
            QTest::addRow("%s%s, read-only folder", name, when)
                << Fault::ReadOnlyFolder << units << atClosing;
        }
    }
}

void TestSaveFaultsInWindows::unitsOrNotesListSaveNamesTheFailure() {
    QFETCH(Fault, fault);
    QFETCH(bool, units);
    QFETCH(bool, atClosing);
    const ToolListNames& list = units ? unitsControls : notesControls;
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    MainWindowHarness h;
    // Set before the window opens, so that its file name label starts with this text. A save that
    // went through would be expected to replace it, which the check after the fault relies on.
    h.state().UnitsFileLabel = QStringLiteral("Before");
    h.state().NotesFileLabel = QStringLiteral("Before");
    const QString path = fs.filePath(units ? QStringLiteral("Metric.unt") : "Picnic.nts");
    QVERIFY(writeItemListFile(path, {QStringLiteral("old")}));
    const QByteArray old = fileBytes(path);
    // The window keeps its state files in the harness's own folder, which stays writable. Adding a
    // word therefore causes no message, and the list file is the only write that fails.
    std::unique_ptr<UnitsNotesToolsWindow> w = openToolsWindow(h, h.dir.path(), list.tab);
    addWord(w.get(), list, QStringLiteral("kg"));
    h.fake.clearRecords();

    QVERIFY(inject(fs, fault));
    // Closing first asks whether to save and then opens the file dialog. The save button opens the
    // dialog directly and asks about overwriting afterwards.
    if (atClosing) {
        h.fake.messages.expect(MessageAnswer::Yes); // save changes?
        h.fake.files.expectSave(path);
        h.fake.messages.expect(MessageAnswer::Ok);
        w->close();
    } else {
        h.fake.files.expectSave(path);
        h.fake.messages.expect(MessageAnswer::Yes, overwrite);
        h.fake.messages.expect(MessageAnswer::Ok);
        click(w.get(), list.save);
    }
    fs.setReadOnly(false);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    verifySaveFailure(h.fake.messages.requests.last(), path);
    QCOMPARE(fileBytes(path), old);
    // Nothing claims the list was saved: the name stays, and closing still asks.
    QCOMPARE(child<QLabel>(w.get(), list.fileName)->text(), QStringLiteral("Before"));
    // The flag of the list under test must still be 0. The cast gives the expected value the type
    // of the two getters, which QCOMPARE requires.
    QCOMPARE(units ? w->UnitListSaved() : w->NoteListSaved(), qint16(0));
    QVERIFY2(w->isVisible(), "the window closed over a list that was not saved");
    // The failed save kept the window open, so a second close has to ask again. Answering No
    // discards the change and lets the window go.
    h.fake.messages.expect(MessageAnswer::No);
    w->close();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QVERIFY(!w->isVisible());
}

void TestSaveFaultsInWindows::toolsWindowStateFilesKeepTheOldOnes() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    QVERIFY(writeItemListFile(fs.filePath(statefile::Units), {QStringLiteral("oz")}));
    QVERIFY(writeItemListFile(fs.filePath(statefile::Notes), {QStringLiteral("ripe")}));
    QVERIFY(writeLabelsFile(fs.path(), QStringLiteral("Metric"), QStringLiteral("Picnic")));
    const QStringList names{statefile::Units, statefile::Notes, statefile::Labels};
    const QMap<QString, QByteArray> old = snapshot(fs.path(), names);

    MainWindowHarness h;
    // Here the state files themselves are on the faulty file system, unlike in the test of the
    // list files, where the window's folder stays healthy.
    std::unique_ptr<UnitsNotesToolsWindow> w = openToolsWindow(h, fs.path(), 1);
    QVERIFY(inject(fs, fault));
    // Meant for the first added word: the write of the units state file fails at once, while the
    // window stays in use.
    h.fake.messages.expect(MessageAnswer::Ok);
    addWord(w.get(), unitsControls, QStringLiteral("kg"));
    // The scratch copies are told about once for the whole opening of the window.
    addWord(w.get(), notesControls, QStringLiteral("fresh"));
    // Closing asks about the notes before the units. Both answers are No, so no list file is
    // written and the last Ok belongs to the labels file.
    h.fake.messages.expect(MessageAnswer::No, QStringLiteral("Save changes to Notes List?"));
    h.fake.messages.expect(MessageAnswer::No, QStringLiteral("Save changes to Units List?"));
    h.fake.messages.expect(MessageAnswer::Ok);
    w->close();
    fs.setReadOnly(false);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    const QList<MessageRequest>& shown = h.fake.messages.requests;
    // The units failure, the two questions and the labels failure. The failures are therefore at
    // positions 0 and 3.
    QCOMPARE(shown.size(), 4);
    verifySaveFailure(shown.at(0), fs.filePath(statefile::Units));
    verifySaveFailure(shown.at(3), fs.filePath(statefile::Labels));
    // The added words live on in the main window's lists although their state files could not be
    // written. A failed state file costs the user nothing in this run.
    QCOMPARE(h.state().notes.items(), QStringList{QStringLiteral("fresh")});
    // The names stay with this run even though the next one will not see them.
    QVERIFY(!w->isVisible());
    QCOMPARE(h.state().units.items(), QStringList{QStringLiteral("kg")});
    QCOMPARE(snapshot(fs.path(), names), old);
    const StartupState next = readStartupState(StateDirectory(fs.path()));
    QCOMPARE(next.unitsFileLabel, QStringLiteral("Metric"));
    QCOMPARE(next.notesFileLabel, QStringLiteral("Picnic"));
}

void TestSaveFaultsInWindows::categoryListSaveNamesTheFailure_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("failing"); // the file that cannot be written
    const QString list = QStringLiteral("Shop.ctg");
    QTest::newRow("list file, full file system") << Fault::FullDisk << list;
    QTest::newRow("list file, read-only folder") << Fault::ReadOnlyFolder << list;
    QTest::newRow("CatY, full file system") << Fault::FullDisk << statefile::CatY;
    QTest::newRow("CatY, read-only folder") << Fault::ReadOnlyFolder << statefile::CatY;
    // Room left for "CatY" (written where there was none) but not for "Labels2" after it.
    QTest::newRow("Labels2, full file system") << Fault::FullDisk << statefile::Labels2;
}

void TestSaveFaultsInWindows::categoryListSaveNamesTheFailure() {
    QFETCH(Fault, fault);
    QFETCH(QString, failing);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    MainWindowHarness h;
    // Either the list file or the state files live on the faulty file system.
    const bool stateFilesFail = failing != QStringLiteral("Shop.ctg");
    const QString dataDir = stateFilesFail ? fs.path() : h.dir.path();
    const QString listDir = stateFilesFail ? h.dir.path() : fs.path();
    const QString path = QDir(listDir).filePath(QStringLiteral("Shop.ctg"));
    QVERIFY(writeItemListFile(path, {QStringLiteral("Dairy")}));
    const bool labelsOnly = failing == statefile::Labels2;
    // In the "Labels2" row "CatY" must not exist yet, so that its first write is the one that uses
    // up the room left.
    if (!labelsOnly)
        QVERIFY(writeWordListStateFile(QDir(dataDir).filePath(statefile::CatY),
                                       {QStringLiteral("Dairy")}));
    QVERIFY(writeLabels2File(dataDir, QStringLiteral("Shop")));
    const QMap<QString, QByteArray> oldState =
        snapshot(dataDir, {statefile::CatY, statefile::Labels2});
    const QByteArray oldList = fileBytes(path);
    h.state().CategoryFileLabel = QStringLiteral("Shop");

    std::unique_ptr<CategoriesWindow> w = openCategoriesWindow(h, dataDir);
    child<QLineEdit>(w.get(), QStringLiteral("Text1"))->setText(QStringLiteral("Garden"));
    click(w.get(), QStringLiteral("SSCommand1"));
    // The list with "Garden" added, kept for the end: it is what the next opening must show if
    // "CatY" was written before "Labels2" failed.
    const QStringList listNow = w->items();
    h.fake.clearRecords();

    // The argument of fill() is the room to leave free. The other rows leave none or make the
    // folder read-only.
    QVERIFY(labelsOnly ? fs.fill(4096) : inject(fs, fault));
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Save current Category List?"));
    // When a state file is to fail, the list goes to a new name in the healthy folder. That save
    // succeeds and the failure comes after it, so the label must stay "Shop" and not become
    // "Garden".
    h.fake.files.expectSave(stateFilesFail ? QDir(listDir).filePath(QStringLiteral("Garden.ctg"))
                                           : path);
    h.fake.messages.expect(MessageAnswer::Ok);
    w->close();
    fs.setReadOnly(false);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    verifySaveFailure(h.fake.messages.requests.last(),
                      stateFilesFail ? QDir(dataDir).filePath(failing) : path);
    QCOMPARE(fileBytes(path), oldList);
    QCOMPARE(fileBytes(QDir(dataDir).filePath(statefile::Labels2)),
             oldState.value(statefile::Labels2));
    // In the "Labels2" row "CatY" is new and rightly differs from the earlier snapshot, so only
    // the other rows compare it.
    if (!labelsOnly)
        QCOMPARE(fileBytes(QDir(dataDir).filePath(statefile::CatY)),
                 oldState.value(statefile::CatY));
    QVERIFY2(w->isVisible(), "the window closed over a list that was not saved");
    QVERIFY(!h.state().CategoryListSaved);
    QCOMPARE(h.state().CategoryFileLabel, QStringLiteral("Shop"));
    h.fake.messages.expect(MessageAnswer::No);
    w->close();
    QVERIFY(!w->isVisible());

    // The next opening reads the old name, and the old list or the whole new one.
    w = openCategoriesWindow(h, dataDir);
    // "CatY" is replaced as a whole or not at all, so there is no third result, such as half a
    // list.
    QCOMPARE(w->items(), labelsOnly ? listNow : QStringList{QStringLiteral("Dairy")});
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("Label4"))->text(), QStringLiteral("Shop"));
    w->close();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestSaveFaultsInWindows::setAsDefaultKeepsTheOldFont() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    const PrintFont serif{QStringLiteral("Liberation Serif"), false, false, 12, false};
    QVERIFY(writeDefFont(fs.path(), serif));
    const QByteArray old = fileBytes(defFontPath(fs.path()));
    MainWindowHarness h;
    // Must point at the scratch file system before the window is used, since the default font is
    // saved in this folder.
    h.state().dataDir = fs.path();
    PrintOptionsWindow window(h.window.context(), &h.window);
    // The first button picks a font through the font dialog and the second makes it the default.
    // The choice is made before the fault, so only the write of the default can fail.
    h.fake.fonts.expect(PrintFont{QStringLiteral("Liberation Mono"), true, false, 10.5, false});
    click(&window, QStringLiteral("SSCommand1"));

    QVERIFY(inject(fs, fault));
    h.fake.messages.expect(MessageAnswer::Ok);
    click(&window, QStringLiteral("SSCommand2"));
    fs.setReadOnly(false);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.size(), 1);
    const QString text = h.fake.messages.requests.first().text;
    // This message gives the reason on the same line after a colon, so verifySaveFailure(), which
    // expects a line feed there, does not fit.
    const QString head = QStringLiteral("The default font could not be saved in %1: ")
                             .arg(QDir::toNativeSeparators(defFontPath(fs.path())));
    QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
    QCOMPARE(fileBytes(defFontPath(fs.path())), old);
    QCOMPARE(readDefFont(fs.path()), serif);
}

void TestSaveFaultsInWindows::pdfPrintoutSaysItWasNotPrinted() {
    QFETCH(Fault, fault);
    ScratchFileSystem fs;
    TALLYVAN_REQUIRE_SCRATCH_FS(fs);
    MainWindowHarness h;
    // Qt's own state when the system offers no printer: the user names a PDF file.
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString());
    QtPrinter printer(device);
    // Puts a real Qt printer behind the print button, so that an actual PDF file is written and
    // can fail.
    h.window.context().services.printer = &printer;
    for (int i = 0; i < 300; ++i)
        h.yourList().append(YourListEntry{QStringLiteral("entry %1").arg(i),
                                          {},
                                          {},
                                          QStringLiteral("entry %1").arg(i),
                                          {},
                                          QStringLiteral("Uncategorized")});
    const QString pdf = fs.filePath(QStringLiteral("Untitled.pdf"));

    QVERIFY(inject(fs, fault));
    h.fake.files.expectSave(pdf);
    h.fake.messages.expect(MessageAnswer::Ok);
    // Arranged before the click, because the print options are shown and answered while click() is
    // still running.
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    fs.setReadOnly(false);

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.size(), 1);
    // Qt itself does not notice a full disk under a PDF: the printout is checked for its end.
    QCOMPARE(
        h.fake.messages.requests.first().text,
        QStringLiteral("Your List was not printed. The file %1 could not be written.").arg(pdf));
    // The progress display must go back to 0 after a failure, not stop where the printout broke
    // off.
    QCOMPARE(h.ui().printProgress->percent(), 0);
}

void TestSaveFaultsInWindows::exportOntoAFullDiskKeepsTheEarlierExport_data() {
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<QString>("name");
    // A few kilobytes are left, so the new file is begun and only part of it goes in: the write
    // takes less than it was given, without an error of its own.
    QTest::newRow("full file system, CSV") << true << "old.csv";
    QTest::newRow("full file system, text") << true << "old.txt";
    // The same short write where no file system can be mounted: no file may grow past a size.
    QTest::newRow("file size limit, CSV") << false << "old.csv";
}

void TestSaveFaultsInWindows::exportOntoAFullDiskKeepsTheEarlierExport() {
    QFETCH(bool, mounted);
    QFETCH(QString, name);
    // Created only for the mounted rows, so that the row with the file size limit also runs where
    // mounting is impossible.
    std::unique_ptr<ScratchFileSystem> fs;
    QTemporaryDir plain;
    QString folder = plain.path();
    if (mounted) {
        fs = std::make_unique<ScratchFileSystem>();
        TALLYVAN_REQUIRE_SCRATCH_FS(*fs);
        folder = fs->path();
    }
    const QString path = QDir(folder).filePath(name);
    MainWindowHarness h;
    h.yourList().append(entryOf("2", "kg", "apples", "", "Fruit"));
    // The first export runs on a healthy disk and makes the file that the second one must not
    // harm.
    h.fake.files.expectSave(path);
    h.window.menus().entry("mnuExportYour")->trigger();
    const QByteArray old = fileBytes(path);
    // Proves that the first export really wrote something. Without it the comparison at the end
    // could pass on two empty results.
    QVERIFY(old.contains("apples"));

    // Some 60 KB: more than is left.
    for (int i = 0; i < 2000; ++i)
        h.yourList().append(entryOf("1", "", QStringLiteral("item %1").arg(i), "", "Pantry"));
    h.fake.files.expectSave(path);
    // No overwrite question is queued although the file exists: for an export the file dialog
    // itself confirms that.
    h.fake.messages.expect(MessageAnswer::Ok);
    if (mounted) {
        QVERIFY(fs->fill(8 * 1024));
        h.window.menus().entry("mnuExportYour")->trigger();
    } else {
        // The limit object exists for this block only, around the one export, and the checks run
        // after it is gone.
        const FileSizeLimit limit(20 * 1024);
        if (!limit.active())
            QSKIP("the file size limit cannot be set here");
        h.window.menus().entry("mnuExportYour")->trigger();
    }

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(fileBytes(path), old);
    // The partly written new file must be gone as well. Only the export and the filler file that
    // uses up the disk may be in the folder.
    QCOMPARE(strayFiles(folder, {name, QStringLiteral(".filler")}), QStringList());
    QCOMPARE(h.fake.messages.requests.size(), 1);
    const QString text = h.fake.messages.requests.first().text;
    const QString head = QStringLiteral("Your List was not exported to %1. ").arg(path);
    QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
    // "Unknown error" is the text a Qt file gives when no error was set. A short write sets none,
    // so the export has to supply a reason itself.
    QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
}

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included below for the class
// to link.
QTEST_MAIN(TestSaveFaultsInWindows)
#include "tst_save_faults.moc"
