/*
 * Tests the recent-files list on two levels: RecentFiles by itself (order, limit, stored form) and
 * the submenu that a main window builds from it. The window tests open or save through buttons or
 * command objects, then read the menu through helpers that first announce it is about to show, so
 * entries are judged as they stand at that moment. Where a button would bring up a file dialog,
 * the path is scripted before the click. The stored form is checked by reading the file back into
 * a fresh RecentFiles.
 */
#include "core/recent_files.h"
#include "core/your_list.h"
#include "fakes/fake_services.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/master_list_commands.h"
#include "main_window/recent_files_menu.h"
#include "main_window/your_list_commands.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

using Kind = RecentFiles::Kind;

QMenu* recentMenu(MainWindow& window) {
    return window.findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
}

// The menu as a user sees it when it opens: captions, and which entries can be chosen.
QStringList shownEntries(MainWindow& window) {
    QMenu* menu = recentMenu(window);
    // Sent by hand, the signal runs whatever the window does on opening, without popping the menu
    // up.
    emit menu->aboutToShow();
    QStringList shown;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        shown.append(action->text() +
                     (action->isEnabled() ? QString() : QStringLiteral(" [grey]")));
    }
    return shown;
}

// Unlike the list from shownEntries, `i` counts separators too, so the two agree only for entries
// above the first separator. It must be within the menu's actions.
QAction* shownEntry(MainWindow& window, int i) {
    QMenu* menu = recentMenu(window);
    emit menu->aboutToShow();
    return menu->actions().at(i);
}

// The text fills both the first and the fourth field; the last gets uncategorized() and the rest
// stay empty.
YourListEntry entry(const QString& item) {
    return YourListEntry{item, {}, {}, item, {}, uncategorized()};
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own lists or window, so
// none relies on what another left.
class TestRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void newestFirstEachFileOnceAtMostTen();
    void stateFileRoundTrip();
    void damagedRecordsCostOnlyThemselves();
    void openAndSaveAreRemembered();
    void failedOpenIsNotRemembered();
    void missingFileIsGreyedOut();
    void choosingAnEntryOpensIt();
    void keptForTheNextStartAndCleared();
    void sitsRightAfterTheOpenSubmenu();
};

void TestRecentFiles::newestFirstEachFileOnceAtMostTen() {
    RecentFiles files;
    // add() puts the file in front and answers whether the list changed.
    QVERIFY(files.add(Kind::MasterList, "/a/Food.drl"));
    QVERIFY(files.add(Kind::YourList, "/a/Week.yrl"));
    QVERIFY(files.add(Kind::MasterList, "/a/Food.drl")); // again: moves up, not in twice
    // First already: nothing changes, so nothing needs writing.
    QVERIFY(!files.add(Kind::MasterList, "/a/Food.drl"));
    // Kind and path together identify an entry, so this makes three. The Master List entry drops
    // to second place, which is why the next add() changes the list again.
    QVERIFY(files.add(Kind::YourList, "/a/Food.drl")); // the same path as the other kind
    QVERIFY(files.add(Kind::MasterList, "/a/Food.drl"));
    QCOMPARE(files.entries(), (QList<RecentFiles::Entry>{{Kind::MasterList, "/a/Food.drl"},
                                                         {Kind::YourList, "/a/Food.drl"},
                                                         {Kind::YourList, "/a/Week.yrl"}}));
    // Three entries plus twelve make fifteen. With ten kept, the oldest five go: the three from
    // above, then 0.yrl and 1.yrl, leaving 11 down to 2.
    for (int i = 0; i < 12; ++i)
        files.add(Kind::YourList, QStringLiteral("/b/%1.yrl").arg(i));
    QCOMPARE(files.entries().size(), RecentFiles::kMaxEntries);
    QCOMPARE(files.entries().first().path, QStringLiteral("/b/11.yrl"));
    QCOMPARE(files.entries().last().path, QStringLiteral("/b/2.yrl"));

    // A "Recent" written elsewhere with a file twice: adding that file leaves it there once.
    QTemporaryDir dir;
    QFile twice(dir.filePath(RecentFiles::fileName()));
    QVERIFY(twice.open(QIODevice::WriteOnly));
    twice.write("\"Master List\",\"/a/Food.drl\"\r\n\"Your List\",\"/a/Week.yrl\"\r\n"
                "\"Master List\",\"/a/Food.drl\"\r\n");
    // Closed before reading, or the bytes could still sit in the QFile's buffer.
    twice.close();
    RecentFiles read;
    read.read(twice.fileName());
    // read() keeps the duplicate. The add() below therefore reports a change although the file is
    // first already: its second record goes.
    QCOMPARE(read.entries().size(), 3);
    QVERIFY(read.add(Kind::MasterList, "/a/Food.drl"));
    QCOMPARE(read.entries(), (QList<RecentFiles::Entry>{{Kind::MasterList, "/a/Food.drl"},
                                                        {Kind::YourList, "/a/Week.yrl"}}));
}

void TestRecentFiles::stateFileRoundTrip() {
    QTemporaryDir dir;
    RecentFiles files;
    // Quotes, commas and letters outside Windows-1252 in names must all come back.
    files.add(Kind::MasterList, QStringLiteral("/home/ana/Lists/Food, \"weekly\".drl"));
    files.add(Kind::YourList, QStringLiteral("/home/ana/Списки/Пикник.yrl"));
    const QString path = dir.filePath(RecentFiles::fileName());
    QVERIFY(files.write(path));
    RecentFiles read;
    read.read(path);
    // Order counts here too: the .yrl, added last, must come back first.
    QCOMPARE(read.entries(), files.entries());
}

void TestRecentFiles::damagedRecordsCostOnlyThemselves() {
    QTemporaryDir dir;
    const QString path = dir.filePath(RecentFiles::fileName());
    // Three of the five records must be dropped: an unknown kind, an empty path, and a last one
    // cut off before its path. The good ones around them keep their order.
    QVERIFY(writeBytes(path, "\"Master List\",\"/a/Food.drl\"\r\n"
                             "\"Shopping\",\"/a/Other.drl\"\r\n"
                             "\"Your List\",\"\"\r\n"
                             "\"Your List\",\"/a/Week.yrl\"\r\n"
                             "\"Your List\""));
    RecentFiles files;
    files.read(path);
    QCOMPARE(files.entries(), (QList<RecentFiles::Entry>{{Kind::MasterList, "/a/Food.drl"},
                                                         {Kind::YourList, "/a/Week.yrl"}}));
    RecentFiles none;
    // A file that is not there reads as an empty list.
    none.read(dir.filePath("no such file"));
    QVERIFY(none.entries().isEmpty());
}

void TestRecentFiles::openAndSaveAreRemembered() {
    LoadedMainWindow f;
    QVERIFY(writeBytes(f.path("Food.drl"), records({"apples", "bread"})));
    f.fake.files.expectOpen(f.path("Food.drl"));
    f.ui().openMasterListButton->click();
    QCOMPARE(f.state().masterList.count(), 2);

    f.state().yourList.appendMany({entry("apples")});
    f.fake.files.expectSave(f.path("Week.yrl"));
    f.ui().saveYourListButton->click();
    QVERIFY(QFile::exists(f.path("Week.yrl")));

    // The save came last, so it leads. Captions show only the file name and kind; the tool tip
    // checked below gives the whole path.
    QCOMPARE(shownEntries(*f.window), QStringList({"&1 Week.yrl (Your List)",
                                                   "&2 Food.drl (Master List)", "&Clear Recent"}));
    QCOMPARE(shownEntry(*f.window, 0)->toolTip(), f.path("Week.yrl"));
    QVERIFY(f.fake.allAnswersUsed());
}

void TestRecentFiles::failedOpenIsNotRemembered() {
    LoadedMainWindow f;
    // Gone.drl is never created, so the open fails after the dialog has answered.
    f.fake.files.expectOpen(f.path("Gone.drl"));
    f.ui().openMasterListButton->click();
    QCOMPARE(shownEntries(*f.window),
             QStringList({"No recent files [grey]", "&Clear Recent [grey]"}));
    QVERIFY(!QFile::exists(f.path(RecentFiles::fileName())));
}

void TestRecentFiles::missingFileIsGreyedOut() {
    LoadedMainWindow f;
    QVERIFY(writeBytes(f.path("Food.drl"), records({"apples"})));
    // openPath() takes the path directly, so no dialog needs scripting.
    f.window->masterListCommands().openPath(f.path("Food.drl"));
    // Removed only after it was remembered: the entry stays but cannot be chosen, while Clear
    // still can.
    QVERIFY(QFile::remove(f.path("Food.drl")));
    QCOMPARE(shownEntries(*f.window),
             QStringList({"&1 Food.drl (Master List) [grey]", "&Clear Recent"}));
}

void TestRecentFiles::choosingAnEntryOpensIt() {
    LoadedMainWindow f;
    QVERIFY(writeBytes(f.path("Food.drl"), records({"apples", "bread"})));
    f.window->masterListCommands().openPath(f.path("Food.drl"));
    f.state().yourList.appendMany({entry("milk"), entry("tea")});
    f.fake.files.expectSave(f.path("Week.yrl"));
    f.ui().saveYourListButton->click();

    // Emptied so that what the checks below find can only have come from the files.
    f.state().masterList.clear();
    f.state().yourList.clear();
    // Forgets the save dialog above, so that the check for no dialog calls covers only the menu
    // choices.
    f.fake.clearRecords();
    shownEntry(*f.window, 1)->trigger(); // Food.drl
    QCOMPARE(f.state().masterList.items(), QStringList({"apples", "bread"}));
    QCOMPARE(f.state().masterListDocument.title(), QStringLiteral("Food"));
    // Choosing the first entry again leaves the order alone, so index 1 is still Week.yrl.
    shownEntry(*f.window, 0)->trigger(); // Food.drl went first; Week.yrl is second now
    shownEntry(*f.window, 1)->trigger();
    QCOMPARE(f.state().yourList.count(), 2);
    QCOMPARE(f.state().yourList.at(1).item, QStringLiteral("tea"));
    QCOMPARE(f.state().yourListDocument.title(), QStringLiteral("Week"));
    QVERIFY(f.fake.files.calls.isEmpty()); // no file dialog
    QVERIFY(f.fake.allAnswersUsed());
}

void TestRecentFiles::keptForTheNextStartAndCleared() {
    QTemporaryDir dir;
    FakeServices fake;
    QVERIFY(writeBytes(dir.filePath("Food.drl"), records({"apples"})));
    {
        // This window is gone before the next one starts and is never told to close, so the list
        // has to reach the folder without that.
        MainWindow window(fake.services(), dir.path());
        window.load();
        window.masterListCommands().openPath(dir.filePath("Food.drl"));
    }
    MainWindow next(fake.services(), dir.path());
    next.load();
    QCOMPARE(shownEntries(next), QStringList({"&1 Food.drl (Master List)", "&Clear Recent"}));
    QAction* clear = next.findChild<QAction*>(QStringLiteral("clearRecentFiles"));
    QVERIFY(clear);
    clear->trigger();
    QCOMPARE(shownEntries(next), QStringList({"No recent files [grey]", "&Clear Recent [grey]"}));
    // Read afresh from the folder, to show that clearing reached the disk and not just the menu.
    RecentFiles stored;
    stored.read(dir.filePath(RecentFiles::fileName()));
    QVERIFY(stored.entries().isEmpty());
}

void TestRecentFiles::sitsRightAfterTheOpenSubmenu() {
    LoadedMainWindow f;
    auto* file = f.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QStringList names;
    for (QAction* action : file->actions())
        names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // Only the first three are compared, so later entries of the File menu can change freely.
    QCOMPARE(names.mid(0, 3), QStringList({"mnuOpen", "recentFilesMenu", "mnuSave"}));
    // A matching name could belong to some other action; this one must be the submenu's own.
    QCOMPARE(recentMenu(*f.window)->menuAction(), file->actions().at(1));
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRecentFiles)
#include "tst_recent_files.moc"
