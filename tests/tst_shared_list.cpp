// A household keeping one Your List in a synced folder: two copies of the program, each with its
// own state folder and memorized values, both watching the same file for real.

#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/list_file_watch.h"
#include "main_window/menus.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/qt_file_watcher.h"
#include "platform/text_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace tallyvan;

namespace {

// One member of the household: a shown main window on its own state folder, with the real file
// watcher.
class Copy : public MainWindowHarness {
public:
    Copy() : watcher(20) {
        window.context().services.watcher = &watcher;
        fake.watcher.changed = nullptr;
        window.listFileWatch().start();
    }
    ~Copy() { window.context().services.watcher = nullptr; }

    void open(const QString& path) {
        fake.files.expectOpen(path);
        ui().openYourListButton->click();
        fake.clearRecords();
    }
    // Ctrl+S on Your List, as the user presses it.
    void pressSave() {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ui().yourListBox->setFocus();
        QTest::keyClick(ui().yourListBox, Qt::Key_S, Qt::ControlModifier);
    }
    void click(int row) { ui().yourListBox->setListIndex(row); }
    // Types `amount` into the amount box and presses "Enter typed changes".
    void typeAmount(int row, const QString& amount) {
        click(row);
        ui().amountBox->setText(amount);
        ui().enterTypedChangesButton->click();
    }
    const YourListEntry& entry(int row) { return yourList().at(row); }

    QtFileWatcher watcher;
};

const QList<YourListEntry> week = {entryOf("6", "", "bananas"), entryOf("1", "kg", "apples"),
                                   entryOf("1", "l", "milk")};

QByteArray yourListBytes(const QList<YourListEntry>& entries) {
    QStringList texts;
    for (const YourListEntry& e : entries)
        texts << e.displayLine << e.amount << e.unit << e.item << e.note << e.category;
    return records(texts);
}

// The household's synced folder, holding "Week.yrl" with the week's entries.
struct SharedFolder {
    SharedFolder() : ready(writeBytes(file, yourListBytes(week))) {}
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Week.yrl"));
    bool ready;
};

// Reads a Your List file the way the program does, through a third window's Open.
QList<YourListEntry> entriesIn(const QString& path) {
    LoadedMainWindow reader;
    reader.fake.files.expectOpen(path);
    reader.ui().openYourListButton->click();
    return reader.state().yourList.entries();
}

} // namespace

class TestSharedList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void peersEditSurvivesReloadClicksAndSave();
    void clearedListIsNeverReloadedAway();
    void saveBackAsksWhenThePeerSavedFirst();
    void reloadNoticeIsSeenAndHeard();
    void reloadKeepsTheSameEntrySelected();
};

// B sets apples to 2 kg (its memorized value) and milk to 2.5; A, with other memorized values and
// auto-complete on, reloads, is clicked through, edits bananas and saves: B's values stay.
void TestSharedList::peersEditSurvivesReloadClicksAndSave() {
    const SharedFolder shared;
    QVERIFY(shared.ready);
    const QString& file = shared.file;
    Copy a;
    Copy b;
    a.memorized().setLoaded(
        {{"1", "kg", "apples", "", uncategorized()}, {"6", "", "bananas", "", uncategorized()}});
    b.memorized().setLoaded({{"2", "kg", "apples", "", uncategorized()}});
    QVERIFY(a.ui().autoCompleteBox->isChecked());
    a.open(file);
    b.open(file);
    a.click(2); // A looks at milk
    QCOMPARE(a.yourList().entries(), week);
    a.fake.clearRecords();

    b.click(1); // auto-complete gives B's 2 kg
    QCOMPARE(b.entry(1).amount, QStringLiteral("2"));
    b.typeAmount(2, QStringLiteral("2.5"));
    QCOMPARE(b.entry(2).amount, QStringLiteral("2.5"));
    b.pressSave();
    QVERIFY(b.fake.files.calls.isEmpty()); // back to its file, no dialog
    const QList<YourListEntry> saved = b.yourList().entries();
    QCOMPARE(entriesIn(file), saved);

    // A reloads quietly and shows the file exactly: milk still selected, 2.5 not rounded.
    QTRY_COMPARE(a.yourList().entries(), saved);
    QCOMPARE(a.ui().yourListBox->listIndex(), 2);
    QCOMPARE(a.ui().amountBox->text(), QStringLiteral("2.5"));
    QCOMPARE(a.ui().itemField->text(), QStringLiteral("milk"));
    QCOMPARE(a.state().yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(a.state().yourListDocument.history().count(), 0);
    QVERIFY(a.fake.messages.requests.isEmpty());
    QVERIFY(a.cues().isEmpty());
    // What B gave apples is what auto-complete fills in here from now on.
    const int apples = a.memorized().lookup(QStringLiteral("apples"));
    QCOMPARE(a.memorized().at(apples).amount, QStringLiteral("2"));

    // A's clicks keep B's values; an edit of bananas and a save keep them in the file.
    a.click(1);
    QCOMPARE(a.entry(1), saved.at(1));
    a.click(0);
    a.ui().noteBox->setText(QStringLiteral("ripe"));
    a.ui().enterTypedChangesButton->click();
    a.pressSave();
    QVERIFY(a.fake.files.calls.isEmpty());
    QVERIFY2(a.fake.allAnswersUsed(), qPrintable(a.fake.unusedAnswers()));
    const QList<YourListEntry> final = entriesIn(file);
    QCOMPARE(final.size(), 3);
    QCOMPARE(final.at(0).note, QStringLiteral("ripe"));
    QCOMPARE(final.at(1), saved.at(1));
    QCOMPARE(final.at(2), saved.at(2));
    // And B, which changed nothing since, takes A's save in turn.
    QTRY_COMPARE(b.yourList().entries(), final);
}

// A list started anew is nobody's file: the peer's save of the old one asks nothing and changes
// nothing here.
void TestSharedList::clearedListIsNeverReloadedAway() {
    const SharedFolder shared;
    QVERIFY(shared.ready);
    const QString& file = shared.file;
    Copy a;
    Copy b;
    a.open(file);
    b.open(file);
    QCOMPARE(a.state().yourListDocument.file().path, file);
    a.ui().clearYourListButton->click();
    QCOMPARE(a.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QVERIFY(!a.state().yourListDocument.isTied());
    QCOMPARE(a.window.menus().actions().saveYourListBack->text(),
             QStringLiteral("Sa&ve Your List…"));
    a.state().masterList.setItems({QStringLiteral("eggs"), QStringLiteral("flour")});
    a.ui().addAllButton->click();
    const QList<YourListEntry> mine = a.yourList().entries();
    QCOMPARE(mine.size(), 2);

    b.typeAmount(0, QStringLiteral("8"));
    b.pressSave();
    // B's own watcher sees its save; give A's every chance to react.
    QTest::qWait(300);
    QCOMPARE(a.yourList().entries(), mine);
    QCOMPARE(a.state().yourListDocument.title(), QStringLiteral("Untitled"));
    QVERIFY(a.fake.messages.requests.isEmpty());
    QVERIFY(a.window.menus().actions().undo->isEnabled());

    // Saving it now asks where: it is tied to no file.
    a.fake.files.expectCancel(FileDialogKind::Save);
    a.pressSave();
    QCOMPARE(a.fake.files.calls.size(), 1);
    QVERIFY2(a.fake.allAnswersUsed(), qPrintable(a.fake.unusedAnswers()));
}

// Both edited, B saved first: A's save back asks before writing over B's version.
void TestSharedList::saveBackAsksWhenThePeerSavedFirst() {
    const SharedFolder shared;
    QVERIFY(shared.ready);
    const QString& file = shared.file;
    Copy a;
    Copy b;
    a.open(file);
    b.open(file);
    QCOMPARE(a.window.menus().actions().saveYourListBack->text(),
             QStringLiteral("Sa&ve \"Week.yrl\""));
    a.typeAmount(0, QStringLiteral("7"));
    // A keeps its own version when the watcher asks.
    a.fake.messages.expect(MessageAnswer::No);
    b.typeAmount(0, QStringLiteral("8"));
    b.pressSave();
    QTRY_COMPARE(a.fake.messages.requests.size(), 1);
    QCOMPARE(a.entry(0).amount, QStringLiteral("7"));

    // Writing over it needs a yes; a no leaves B's file alone.
    a.fake.messages.expect(MessageAnswer::No);
    a.pressSave();
    QCOMPARE(a.fake.messages.requests.size(), 2);
    QVERIFY(a.fake.messages.requests.at(1).text.contains(QStringLiteral("changed on disk")));
    QCOMPARE(entriesIn(file).at(0).amount, QStringLiteral("8"));
    QCOMPARE(a.state().yourListDocument.savedFlag(), qint16(0));
    a.fake.messages.expect(MessageAnswer::Yes);
    a.pressSave();
    QCOMPARE(entriesIn(file).at(0).amount, QStringLiteral("7"));
    QCOMPARE(a.state().yourListDocument.savedFlag(), qint16(-1));
    QVERIFY2(a.fake.allAnswersUsed(), qPrintable(a.fake.unusedAnswers()));
}

// The notice takes the status bar from the panels for a while, and gives it back.
void TestSharedList::reloadNoticeIsSeenAndHeard() {
    const SharedFolder shared;
    QVERIFY(shared.ready);
    const QString& file = shared.file;
    Copy a;
    a.open(file);
    QVERIFY(a.ui().listNamePanel()->isVisible());
    QVERIFY(writeBytes(file, yourListBytes({entryOf("3", "", "pears")})));
    QTRY_COMPARE(a.yourList().count(), 1);
    QStatusBar* bar = a.ui().statusBar;
    const QString notice = QStringLiteral("Your List reloaded: Week.yrl changed on disk.");
    QCOMPARE(bar->currentMessage(), notice);
    QCOMPARE(bar->accessibleName(), notice);
    for (QLabel* panel : a.ui().panels)
        QVERIFY(!panel->isVisible());
    bar->clearMessage();
    QVERIFY(a.ui().listNamePanel()->isVisible());
    QVERIFY(bar->accessibleName().isEmpty());
}

// The peer put two entries at the top: the entry looked at here is still the one selected.
void TestSharedList::reloadKeepsTheSameEntrySelected() {
    const SharedFolder shared;
    QVERIFY(shared.ready);
    const QString& file = shared.file;
    Copy a;
    a.open(file);
    a.click(1); // apples
    a.state().yourListDocument.markSaved();
    QList<YourListEntry> theirs = week;
    theirs.prepend(entryOf("12", "", "eggs"));
    theirs.prepend(entryOf("", "", "tea", "green"));
    QVERIFY(writeBytes(file, yourListBytes(theirs)));
    QTRY_COMPARE(a.yourList().entries(), theirs);
    QCOMPARE(a.ui().yourListBox->listIndex(), 3);
    QCOMPARE(a.ui().itemField->text(), QStringLiteral("apples"));
    QCOMPARE(a.ui().unitBox->text(), QStringLiteral("kg"));

    a.click(2); // bananas
    QVERIFY(writeBytes(file, yourListBytes(week)));
    QTRY_COMPARE(a.yourList().entries(), week);
    QCOMPARE(a.ui().yourListBox->listIndex(), 0);
    QCOMPARE(a.ui().itemField->text(), QStringLiteral("bananas"));
    QCOMPARE(a.state().yourListDocument.savedFlag(), qint16(-1));
}

QTEST_MAIN(TestSharedList)
#include "tst_shared_list.moc"
