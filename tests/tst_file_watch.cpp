/*
 * Checks how a shown main window reacts when another program rewrites a list file it has open,
 * using a real file watcher but scripted dialogs. A test opens a file through the window's
 * buttons, perhaps edits the list, then writes new bytes to the same path; the watcher's notice
 * arrives through the event loop, so results are awaited with the QTRY macros. An untouched list
 * must reload without a question, an edited one must ask, and saving must notice a file that
 * changed underneath. Answers have to be scripted before the write or click that brings up the
 * box.
 */
#include "core/list_files.h"
#include "core/state_files.h"
#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/list_file_watch.h"
#include "platform/list_box.h"
#include "platform/qt_file_watcher.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <cstdio>

using namespace tallyvan;

namespace {

enum class Kind { Master, Your };
// A rename puts a different file at the path, so a watch tied to the old file would miss later
// versions; writing in place keeps the same file. Both have to be noticed.
enum class Write { InPlace, Rename };

// The tail of the question; a test puts the kind and name of the list in front, as in: Your List
// "Trip" was changed in another program.
const QString reloadQuestionEnd = QStringLiteral(
    " was changed in another program. Reload it and lose your changes here, or keep yours?");

// Six texts go out per entry, the display line first, in this fixed order. The result serves both
// as input files and as the exact bytes a save is expected to produce.
QByteArray yourListBytes(const QList<YourListEntry>& entries) {
    QStringList texts;
    for (const YourListEntry& e : entries)
        texts << e.displayLine << e.amount << e.unit << e.item << e.note << e.category;
    return records(texts);
}

// Another machine's version arriving: written over the file, or put in its place by a rename
// as sync tools do.
bool writeFromOutside(const QString& path, const QByteArray& bytes, Write how) {
    if (how == Write::InPlace)
        return writeBytes(path, bytes);
    // The temporary file lies beside the target, so the rename stays within one file system.
    // std::rename is used because QFile::rename refuses to replace an existing file. A failed
    // write stops before the rename and leaves the target as it was.
    const QString temporary = path + QStringLiteral(".sync-tmp");
    return writeBytes(temporary, bytes) && std::rename(QFile::encodeName(temporary).constData(),
                                                       QFile::encodeName(path).constData()) == 0;
}

// A shown main window on the fakes, but with the real file watcher.
class Harness : public MainWindowHarness {
public:
    Harness() : watcher(20) {
        // The window was made with the fake watcher; hand it the real one as start-up would.
        window.context().services.watcher = &watcher;
        // The fake's callback is dropped so that notices come from the real watcher alone. start()
        // has to follow the swap, since it sets up watching on whatever service the context holds
        // at that moment.
        fake.watcher.changed = nullptr;
        window.listFileWatch().start();
    }
    // The watcher goes before the window: the window must not reach for it then.
    ~Harness() { window.context().services.watcher = nullptr; }
    // The base names matter: Food and Trip turn up as list titles in the questions and checks.
    QString path(Kind kind) const {
        return dir.filePath(kind == Kind::Master ? "Food.drl" : "Trip.yrl");
    }
    // Opens the list's file through its Open button.
    void open(Kind kind, const QByteArray& bytes) {
        QVERIFY(writeBytes(path(kind), bytes));
        // The click brings up the file dialog at once, so its answer must be queued first. Records
        // are cleared afterwards so that a test sees just what happened after opening.
        fake.files.expectOpen(path(kind));
        (kind == Kind::Master ? ui().openMasterListButton : ui().openYourListButton)->click();
        fake.clearRecords();
    }
    QStringList masterItems() { return state().masterList.items(); }
    // A real change to the list: its first item or entry deleted.
    void deleteFirst(Kind kind) {
        // The delete buttons act on the selected row, so the first one is selected beforehand.
        // Going through the widgets makes it an edit as the user would make it.
        ListBox* list = kind == Kind::Master ? ui().masterListBox : ui().yourListBox;
        list->setListIndex(0);
        (kind == Kind::Master ? ui().deleteMasterItemButton : ui().deleteYourEntryButton)->click();
    }

    // A member of the derived class is built after the base with its window and destroyed before
    // it, which is why the constructor and destructor set the service pointer by hand.
    QtFileWatcher watcher;
};

// Before, after and edited contents all differ, so a result tells which one won. For the master
// list, deleting the first item leaves bread alone, while a reload gives apples, bread and cheese.
const QByteArray masterBefore = records({"apples", "bread"});
const QByteArray masterAfter = records({"apples", "bread", "cheese"});
const QList<YourListEntry> yourBefore = {entryOf("2", "lb", "apples"), entryOf("", "", "bread")};
const QList<YourListEntry> yourAfter = {entryOf("3", "kg", "pears")};

} // namespace

// Lets the two enums travel through test data columns and QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Write)

class TestFileWatch : public QObject {
    Q_OBJECT
private slots:
    // Each harness closes its window at the end of a test; without this, closing the last one
    // would ask the application to quit while tests remain.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void unchangedListIsReloadedQuietly_data();
    void unchangedListIsReloadedQuietly();
    void changedListAsksFirst_data();
    void changedListAsksFirst();
    void ownSaveIsNotTakenForAChange();
    void saveOverFileChangedOnDiskAsks_data();
    void saveOverFileChangedOnDiskAsks();
    void damagedVersionIsKeptOnReload_data();
    void damagedVersionIsKeptOnReload();
    void damagedListChangingOnDiskStaysBounded();
};

void TestFileWatch::unchangedListIsReloadedQuietly_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Write>("how");
    QTest::newRow("master list, in place") << Kind::Master << Write::InPlace;
    QTest::newRow("master list, renamed") << Kind::Master << Write::Rename;
    QTest::newRow("your list, in place") << Kind::Your << Write::InPlace;
    QTest::newRow("your list, renamed") << Kind::Your << Write::Rename;
}

void TestFileWatch::unchangedListIsReloadedQuietly() {
    QFETCH(Kind, kind);
    QFETCH(Write, how);
    Harness h;
    const bool master = kind == Kind::Master;
    h.open(kind, master ? masterBefore : yourListBytes(yourBefore));
    if (!master) {
        // Selecting an entry counts as a change for the flag, not for the contents.
        h.ui().yourListBox->setListIndex(1);
        // The flag already reads 0, unsaved, yet the reload below must come without a question.
        // The decision therefore has to rest on the contents; going by the flag alone would bring
        // up a box here.
        QCOMPARE(h.state().yourListDocument.savedFlag(), 0);
        // The selection's own cues are not the reload's.
        QTest::qWait(100);
        h.fake.clearRecords();
    }

    QVERIFY(writeFromOutside(h.path(kind), master ? masterAfter : yourListBytes(yourAfter), how));
    if (master) {
        // The comparison is repeated while events are processed until it holds or times out. A
        // plain QCOMPARE would run before the watcher's notice could be delivered.
        QTRY_COMPARE(h.masterItems(), (QStringList{"apples", "bread", "cheese"}));
        // The list now equals the file, so the flag must be back at -1, saved.
        QCOMPARE(h.state().masterListDocument.savedFlag(), -1);
    } else {
        QTRY_COMPARE(h.yourList().entries(), yourAfter);
        QCOMPARE(h.state().yourListDocument.savedFlag(), -1);
        QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Trip"));
    }
    QVERIFY(h.fake.messages.requests.isEmpty());
    QCOMPARE(h.cues().join(","), QString()); // no cue: nothing the user did
    QVERIFY2(h.ui().statusBar->currentMessage().contains(QStringLiteral("reloaded")),
             qPrintable(h.ui().statusBar->currentMessage()));

    // Still watched after a replace: the next version comes in too.
    QVERIFY(writeFromOutside(h.path(kind), master ? masterBefore : yourListBytes(yourBefore),
                             Write::InPlace));
    if (master)
        QTRY_COMPARE(h.masterItems(), (QStringList{"apples", "bread"}));
    else
        QTRY_COMPARE(h.yourList().entries(), yourBefore);
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestFileWatch::changedListAsksFirst_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Write>("how");
    QTest::addColumn<bool>("reload");
    // Two lists, two ways of writing and two answers make eight rows, with names such as "your,
    // renamed, keep".
    for (Kind kind : {Kind::Master, Kind::Your})
        for (Write how : {Write::InPlace, Write::Rename})
            for (bool reload : {true, false})
                QTest::addRow("%s, %s, %s", kind == Kind::Master ? "master" : "your",
                              how == Write::InPlace ? "in place" : "renamed",
                              reload ? "reload" : "keep")
                    << kind << how << reload;
}

void TestFileWatch::changedListAsksFirst() {
    QFETCH(Kind, kind);
    QFETCH(Write, how);
    QFETCH(bool, reload);
    Harness h;
    const bool master = kind == Kind::Master;
    h.open(kind, master ? masterBefore : yourListBytes(yourBefore));
    h.deleteFirst(kind);
    // Both lists are noted after the edit, so the keep case can also show that the other list was
    // left alone.
    const QStringList masterHere = h.masterItems();
    const QList<YourListEntry> yourHere = h.yourList().entries();
    h.fake.clearRecords();

    // The fake compares the whole text, so this must match to the letter, for instance: Master
    // List "Food" was changed in another program, and so on.
    const QString question =
        QStringLiteral("%1 \"%2\"")
            .arg(master ? "Master List" : "Your List", master ? "Food" : "Trip") +
        reloadQuestionEnd;
    h.fake.messages.expect(reload ? MessageAnswer::Yes : MessageAnswer::No, question);
    QVERIFY(writeFromOutside(h.path(kind), master ? masterAfter : yourListBytes(yourAfter), how));
    // The fake answers within the call that asks, so once the request is seen here the answer has
    // been acted on and the lists can be compared without further waiting.
    QTRY_COMPARE(h.fake.messages.requests.size(), 1);
    const MessageRequest& asked = h.fake.messages.requests.at(0);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.defaultButton, MessageAnswer::No); // keeping changes least
    QCOMPARE(asked.yesText, QStringLiteral("&Reload"));
    QCOMPARE(asked.noText, QStringLiteral("&Keep mine"));

    if (reload) {
        if (master)
            QCOMPARE(h.masterItems(), (QStringList{"apples", "bread", "cheese"}));
        else
            QCOMPARE(h.yourList().entries(), yourAfter);
    } else {
        QCOMPARE(h.masterItems(), masterHere);
        QCOMPARE(h.yourList().entries(), yourHere);
        // Keeping leaves the list different from the file, so it must still count as unsaved.
        QCOMPARE(master ? h.state().masterListDocument.savedFlag()
                        : h.state().yourListDocument.savedFlag(),
                 0);
        // The same version again is not asked about twice.
        QTest::qWait(200);
        QCOMPARE(h.fake.messages.requests.size(), 1);
    }
}

void TestFileWatch::ownSaveIsNotTakenForAChange() {
    Harness h;
    h.open(Kind::Your, yourListBytes(yourBefore));
    h.ui().yourListBox->setListIndex(0);
    h.ui().deleteYourEntryButton->click();
    const QList<YourListEntry> here = h.yourList().entries();
    // The path exists, so the save asks the ordinary overwrite question. No second one is
    // scripted: the file still holds what was opened, and an extra box would fail the test.
    h.fake.files.expectSave(h.path(Kind::Your));
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Overwrite existing file?"));
    h.ui().saveYourListButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(fileBytes(h.path(Kind::Your)), yourListBytes(here));
    h.fake.clearRecords();
    // Time for the watcher's notice of the save to come and be dealt with.
    QTest::qWait(300);
    QVERIFY(h.fake.messages.requests.isEmpty());
    QCOMPARE(h.yourList().entries(), here);
    // The entries alone cannot show that nothing was reloaded, because the saved file holds the
    // very same ones. A reload would leave a message in the status bar, so its being empty settles
    // the matter.
    QVERIFY(h.ui().statusBar->currentMessage().isEmpty());
}

void TestFileWatch::saveOverFileChangedOnDiskAsks_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("master list, overwrite") << Kind::Master << true;
    QTest::newRow("master list, keep the file") << Kind::Master << false;
    QTest::newRow("your list, overwrite") << Kind::Your << true;
    QTest::newRow("your list, keep the file") << Kind::Your << false;
}

void TestFileWatch::saveOverFileChangedOnDiskAsks() {
    QFETCH(Kind, kind);
    QFETCH(bool, overwrite);
    Harness h;
    const bool master = kind == Kind::Master;
    const QString path = h.path(kind);
    h.open(kind, master ? masterBefore : yourListBytes(yourBefore));
    // Not watched from here on: the save alone must notice.
    h.watcher.watch({});
    h.deleteFirst(kind);
    const QByteArray theirs = master ? masterAfter : yourListBytes(yourAfter);
    QVERIFY(writeFromOutside(path, theirs, Write::Rename));

    h.fake.files.expectSave(path);
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Overwrite existing file?"));
    // Two questions come in this order: the ordinary one about an existing file, then the one
    // about its changed contents. Yes to the first does not settle the second.
    h.fake.messages.expect(overwrite ? MessageAnswer::Yes : MessageAnswer::No,
                           QDir::toNativeSeparators(path) +
                               QStringLiteral(" changed on disk since it was opened or saved "
                                              "here. Overwrite it?"));
    (master ? h.ui().saveMasterListButton : h.ui().saveYourListButton)->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.last().defaultButton, MessageAnswer::No);

    const QByteArray ours =
        master ? records(h.masterItems()) : yourListBytes(h.yourList().entries());
    // Refusing the second question must leave the other program's bytes untouched and the list
    // marked unsaved with 0; agreeing writes this list and sets -1.
    QCOMPARE(fileBytes(path), overwrite ? ours : theirs);
    QCOMPARE(master ? h.state().masterListDocument.savedFlag()
                    : h.state().yourListDocument.savedFlag(),
             qint16(overwrite ? -1 : 0));
}

void TestFileWatch::damagedVersionIsKeptOnReload_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("master list") << Kind::Master;
    QTest::newRow("your list") << Kind::Your;
}

void TestFileWatch::damagedVersionIsKeptOnReload() {
    // A version with a stray byte after a closing quote is reloaded, and the list may then be
    // saved over it: its bytes are kept first and the user told in the status bar, once.
    QFETCH(Kind, kind);
    Harness h;
    QStringList notices;
    // The signal also fires with an empty text when a message is cleared; those are skipped so
    // that the count is of real notices.
    QObject::connect(h.ui().statusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.isEmpty())
            notices.append(text);
    });
    const bool master = kind == Kind::Master;
    const QByteArray before = master ? masterBefore : yourListBytes(yourBefore);
    QByteArray damaged = master ? masterAfter : yourListBytes(yourAfter);
    // The search finds the first quote that ends a line, and adding 1 puts the byte between that
    // quote and the line break: "apples" is followed by 0xFF and then CR LF.
    damaged.insert(damaged.indexOf("\"\r\n") + 1, '\xFF');
    // The damaged file must still read as the full new list, stray byte ignored. The negated form
    // is used further down to wait for the clean version.
    const auto reloaded = [&] {
        return master ? h.masterItems() == QStringList{"apples", "bread", "cheese"}
                      : h.yourList().entries() == yourAfter;
    };
    h.open(kind, before);

    QVERIFY(writeFromOutside(h.path(kind), damaged, Write::InPlace));
    QTRY_VERIFY(reloaded());
    // One notice means that the reload and the damage are told in a single message; a second one
    // would replace the first before it could be read.
    QTRY_COMPARE(notices.size(), 1);
    const QDir kept(h.dir.filePath(QStringLiteral("damaged")));
    const QStringList copies = kept.entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);
    // The copy has to hold the raw bytes, stray one included, since a later save from the parsed
    // list would lose them.
    QCOMPARE(fileBytes(kept.filePath(copies.first())), damaged);
    const QString text = notices.first();
    QVERIFY2(text.contains(QDir::toNativeSeparators(h.path(kind))) &&
                 text.contains(QDir::toNativeSeparators(kept.filePath(copies.first()))),
             qPrintable(text));

    // The same damaged bytes again, after a clean version: kept already, nothing new to say.
    QVERIFY(writeFromOutside(h.path(kind), before, Write::InPlace));
    // The clean version must have been loaded before the damaged one is written again. Otherwise
    // the two writes could merge into one notice and the second damaged reload would go untested.
    QTRY_VERIFY(!reloaded());
    QVERIFY(writeFromOutside(h.path(kind), damaged, Write::Rename));
    QTRY_VERIFY(reloaded());
    QTest::qWait(100);
    QCOMPARE(kept.entryList(QDir::Files).size(), 1);
    QVERIFY(h.fake.messages.requests.isEmpty());
    // The clean reload adds notices of its own, so those that mention damage are counted instead
    // of the total.
    QCOMPARE(notices.filter(QStringLiteral("damaged")).size(), 1);
}

// A damaged list that keeps changing on disk: one copy per content, the folder within its limits
// with the newest content kept, and the damage told once, without a box.
void TestFileWatch::damagedListChangingOnDiskStaysBounded() {
    Harness h;
    QStringList notices;
    QObject::connect(h.ui().statusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.isEmpty())
            notices.append(text);
    });
    h.open(Kind::Master, masterBefore);
    QStringList bulk;
    // Padding gives texts like "item 000007", 11 characters plus quotes and line end, so 20000 of
    // them come to roughly 300,000 bytes a version. Copies that large put the folder's byte limit
    // to work as well as its count limit.
    for (int i = 0; i < 20000; ++i)
        bulk.append(QStringLiteral("item %1").arg(i, 6, 10, QLatin1Char('0')));
    // There are 14 more distinct contents than the folder may hold, so old copies have to be
    // removed along the way.
    const int versions = kDamagedCopiesKept + 14;
    QByteArray damaged;
    for (int v = 0; v < versions; ++v) {
        // The number makes each content unique and serves as the mark to wait for. Without that
        // wait, quick writes could overtake one another and some versions would never be loaded.
        const QString first = QStringLiteral("version %1").arg(v);
        damaged = records(QStringList{first} + bulk);
        damaged.insert(damaged.indexOf("\"\r\n") + 1, '\xFF');
        QVERIFY(writeFromOutside(h.path(Kind::Master), damaged,
                                 v % 2 ? Write::Rename : Write::InPlace));
        QTRY_VERIFY(h.state().masterList.items().contains(first));
    }
    const QDir kept(h.dir.filePath(QStringLiteral("damaged")));
    const QFileInfoList copies = kept.entryInfoList(QDir::Files);
    // Fewer copies than the limit are fine, because the byte limit may remove more of them.
    QVERIFY2(copies.size() <= kDamagedCopiesKept, qPrintable(QString::number(copies.size())));
    qint64 bytes = 0;
    bool newestKept = false;
    for (const QFileInfo& copy : copies) {
        bytes += copy.size();
        // After the loop, damaged still holds the last version written, the one that trimming must
        // not remove.
        newestKept = newestKept || fileBytes(copy.absoluteFilePath()) == damaged;
    }
    QVERIFY2(bytes <= kDamagedFolderBytes, qPrintable(QString::number(bytes)));
    QVERIFY(newestKept);
    QVERIFY(h.fake.messages.requests.isEmpty());
    // Every version is damaged and differs from the last, yet the user is told once over all of
    // them.
    QCOMPARE(notices.filter(QStringLiteral("was damaged")).size(), 1);
}

QTEST_MAIN(TestFileWatch)
#include "tst_file_watch.moc"
