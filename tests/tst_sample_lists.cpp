// File > Open > Sample lists: a shipped list opened as a new, unsaved Master List, its categories
// and units joining the word lists, and the hint an empty Master List shows.
#include "core/list_files.h"
#include "core/sample_lists.h"
#include "core/sorted_string_list.h"
#include "core/state_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/menus.h"
#include "main_window/sample_lists_menu.h"
#include "main_window/undo_history.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"

#include <QAccessible>
#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace tallyvan;

namespace {

const QString shipped = QStringLiteral(TALLYVAN_SAMPLES_DIR);

// Every shipped file with its bytes.
QMap<QString, QByteArray> shippedBytes() {
    QMap<QString, QByteArray> files;
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, fileBytes(path));
    }
    return files;
}

QAction* sampleEntry(MainWindowHarness& h, const QString& name) {
    return h.window.sampleLists().menu()->findChild<QAction*>(QStringLiteral("sample-") + name);
}

// In the order the program's sorted lists keep.
QStringList sorted(const QStringList& list) {
    SortedStringList sortedList;
    sortedList.setItems(list);
    return sortedList.items();
}

// The Master List as its own list box shows it.
QStringList shownItems(MainWindowHarness& h) {
    QStringList items;
    const QAbstractItemModel* model = h.ui().masterListBox->model();
    for (int row = 0; row < model->rowCount(); ++row)
        items.append(model->index(row, 0).data().toString());
    return items;
}

// A Master List "Food" read from its file, with nothing unsaved.
void openFood(MainWindowHarness& h, const QStringList& items) {
    const QString path = h.dir.filePath(QStringLiteral("Food.drl"));
    QVERIFY(writeBytes(path, records(items)));
    h.fake.files.expectOpen(path);
    h.ui().openMasterListButton->click();
    QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Food"));
    h.fake.clearRecords();
}

struct WordLists {
    QStringList categories;
    QStringList units;
    bool categoryListSaved;
};

WordLists wordLists(MainWindowHarness& h) {
    return {h.state().categories.items(), h.state().units.items(), h.state().CategoryListSaved};
}

} // namespace

class TestSampleLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachSampleOpensInEachLanguage_data();
    void eachSampleOpensInEachLanguage();
    void menuFollowsTheLanguageOrEnglish();
    void categoriesAndUnitsJoinWithoutDuplicates();
    void undoBringsBackTheListThatWasThere();
    void exitAsksToSaveItAndTheShippedFilesStay();
    void unsavedChangesAreAskedAboutFirst_data();
    void unsavedChangesAreAskedAboutFirst();
    void emptyMasterListShowsWhereTheSamplesAre();
};

void TestSampleLists::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSampleLists::eachSampleOpensInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("anItem"); // one item the sample is known to hold
    const auto row = [](const char* language, const char* sample, const char* caption,
                        const char* item) {
        QTest::addRow("%s %s", language, sample)
            << QString::fromLatin1(language) << QString::fromLatin1(sample)
            << QString::fromUtf8(caption) << QString::fromUtf8(item);
    };
    row("en", "weekly-shop", "&Weekly shop", "apples");
    row("en", "camping-trip", "&Camping trip", "tent");
    row("en", "holiday-packing", "&Holiday packing list", "passport");
    row("en", "party", "&Party", "balloons");
    row("de", "weekly-shop", "&Wocheneinkauf", "Äpfel");
    row("de", "camping-trip", "&Campingausflug", "Zelt");
    row("de", "holiday-packing", "&Urlaubspackliste", "Reisepass");
    row("de", "party", "&Party", "Luftballons");
    row("fr", "weekly-shop", "Courses de la &semaine", "pommes");
    row("fr", "camping-trip", "&Camping", "tente");
    row("fr", "holiday-packing", "&Bagages de vacances", "passeport");
    row("fr", "party", "&Fête", "ballons");
}

void TestSampleLists::eachSampleOpensInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    QFETCH(QString, anItem);
    MainWindowHarness h;
    h.window.sampleLists().setPlace(shipped, language);
    const QString folder = QDir(shipped).filePath(language);
    QCOMPARE(h.window.sampleLists().folder(), folder);
    const std::optional<SampleListContents> contents = readSampleList(folder, sample);
    QVERIFY(contents);
    h.state().yourListDocument.setTitle(QStringLiteral("Week"));
    const QString unitsScratch = h.dir.filePath(statefile::Units);

    QAction* entry = sampleEntry(h, sample);
    QVERIFY(entry);
    QCOMPARE(entry->text(), caption);
    entry->trigger();

    QVERIFY(h.fake.messages.requests.isEmpty()); // nothing unsaved, nothing asked
    QVERIFY(h.fake.files.calls.isEmpty());
    QVERIFY(shownItems(h).contains(anItem));
    QCOMPARE(shownItems(h), sorted(contents->items));
    // A new list: unsaved, in no file, so nothing writes to the shipped one.
    QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(h.ui().masterListTitle->text(), QStringLiteral("Untitled"));
    QVERIFY(h.state().masterListDocument.isModified());
    QVERIFY(!h.state().masterListDocument.isTied());
    // Your List keeps its name: no file gave the sample one.
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Week"));
    // The word lists were empty: they now hold the sample's, sorted, and are changed as their
    // tools would leave them (the units' scratch copy rewritten).
    QCOMPARE(h.state().categories.items(), sorted(contents->categories));
    QCOMPARE(h.state().units.items(), sorted(contents->units));
    QVERIFY(!h.state().CategoryListSaved);
    const std::optional<ItemListFileContents> scratch = readItemListFile(unitsScratch);
    QVERIFY(scratch);
    QCOMPARE(scratch->items, h.state().units.items());
    QCOMPARE(h.state().masterListDocument.history().count(), 1);
    QCOMPARE(h.state().masterListDocument.history().undoText(),
             QStringLiteral("Open sample \"%1\"").arg(QString(caption).remove(QLatin1Char('&'))));
    QCOMPARE(h.focus(), h.ui().masterListBox);
}

void TestSampleLists::menuFollowsTheLanguageOrEnglish() {
    MainWindowHarness h;
    SampleListsMenu& menu = h.window.sampleLists();
    const auto captions = [&menu] {
        QStringList texts;
        for (QAction* action : menu.menu()->actions())
            texts.append(action->text() +
                         (action->isEnabled() ? QString() : QStringLiteral(" [grey]")));
        return texts;
    };
    menu.setPlace(shipped, QStringLiteral("de"));
    QCOMPARE(captions(),
             (QStringList{"&Wocheneinkauf", "&Campingausflug", "&Urlaubspackliste", "&Party"}));
    // A language without samples of its own gets the English ones.
    menu.setPlace(shipped, QStringLiteral("es"));
    QCOMPARE(captions(),
             (QStringList{"&Weekly shop", "&Camping trip", "&Holiday packing list", "&Party"}));
    // A copy without its samples says so.
    menu.setPlace(h.dir.filePath(QStringLiteral("nowhere")), QStringLiteral("en"));
    QCOMPARE(captions(), QStringList{"No sample lists found [grey]"});
}

void TestSampleLists::categoriesAndUnitsJoinWithoutDuplicates() {
    MainWindowHarness h;
    h.window.sampleLists().setPlace(shipped, QStringLiteral("en"));
    // One category and one unit the sample has too, one of each it has not.
    h.state().categories.setItems({QStringLiteral("Zoo"), QStringLiteral("Bakery")});
    h.state().units.setItems({QStringLiteral("kg"), QStringLiteral("crate")});
    const std::optional<SampleListContents> week =
        readSampleList(QDir(shipped).filePath(QStringLiteral("en")), QStringLiteral("weekly-shop"));
    QVERIFY(week && week->categories.contains(QStringLiteral("Bakery")) &&
            week->units.contains(QStringLiteral("kg")));

    sampleEntry(h, QStringLiteral("weekly-shop"))->trigger();
    QCOMPARE(h.state().categories.items(),
             sorted(week->categories + QStringList{QStringLiteral("Zoo")}));
    QCOMPARE(h.state().units.items(), sorted(week->units + QStringList{QStringLiteral("crate")}));
    QCOMPARE(h.ui().categoryBox->count(), h.state().categories.count());

    // The same sample again adds nothing, so nothing is marked changed or rewritten.
    h.state().CategoryListSaved = true;
    QFile::remove(h.dir.filePath(statefile::Units));
    h.fake.messages.expect(MessageAnswer::No); // the first sample is unsaved
    sampleEntry(h, QStringLiteral("weekly-shop"))->trigger();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.state().categories.items(),
             sorted(week->categories + QStringList{QStringLiteral("Zoo")}));
    QVERIFY(h.state().CategoryListSaved);
    QVERIFY(!QFile::exists(h.dir.filePath(statefile::Units)));
}

void TestSampleLists::undoBringsBackTheListThatWasThere() {
    MainWindowHarness h;
    h.window.sampleLists().setPlace(shipped, QStringLiteral("en"));
    openFood(h, {QStringLiteral("tea"), QStringLiteral("cake")});
    const QStringList food = shownItems(h);
    const FiledMark foodMark = h.state().masterListDocument.file();
    QCOMPARE(foodMark.path, h.dir.filePath(QStringLiteral("Food.drl")));
    QCOMPARE(h.state().masterListDocument.history().count(), 0);

    sampleEntry(h, QStringLiteral("party"))->trigger();
    const QStringList party = shownItems(h);
    QVERIFY(party.contains(QStringLiteral("balloons")));
    const WordLists joined = wordLists(h);

    QAction* undo = h.window.menus().entry(QStringLiteral("mnuUndo"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(shownItems(h), food);
    QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Food"));
    QVERIFY(!h.state().masterListDocument.isModified());
    // Tied to its file again: Save writes back there.
    QCOMPARE(h.state().masterListDocument.file(), foodMark);
    // The word lists keep what they were given: they have no history.
    QCOMPARE(h.state().categories.items(), joined.categories);
    QCOMPARE(h.state().units.items(), joined.units);
    QVERIFY(!undo->isEnabled());

    h.window.menus().entry(QStringLiteral("mnuRedo"))->trigger();
    QCOMPARE(shownItems(h), party);
    QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Untitled"));
    QVERIFY(h.state().masterListDocument.isModified());
    QVERIFY(!h.state().masterListDocument.isTied());
}

void TestSampleLists::exitAsksToSaveItAndTheShippedFilesStay() {
    const QMap<QString, QByteArray> before = shippedBytes();
    QVERIFY(before.size() >= 3 * 13);
    MainWindowHarness h;
    h.window.sampleLists().setPlace(shipped, QStringLiteral("en"));
    sampleEntry(h, QStringLiteral("weekly-shop"))->trigger();
    const QStringList week = shownItems(h);

    const QString saved = h.dir.filePath(QStringLiteral("Week.drl"));
    h.fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Save current Master List?"));
    h.fake.files.expectSave(saved);
    h.window.close();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    // The Save dialog offers the new list's own name, not the shipped file's.
    QCOMPARE(h.fake.files.calls.size(), 1);
    QCOMPARE(h.fake.files.calls.first().request.fileName, QStringLiteral("Untitled"));
    QCOMPARE(fileBytes(saved), records(week));
    // The categories are kept as the closing keeps them.
    const QByteArray catY = fileBytes(h.dir.filePath(statefile::CatY));
    QVERIFY2(catY.contains("\"Bakery\"\r\n"), catY.constData());
    QCOMPARE(shippedBytes(), before);
}

void TestSampleLists::unsavedChangesAreAskedAboutFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("saveDialogCancelled");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no: the sample replaces the list") << false << false << true;
    // As Open: Yes saves, and the user opens again once the list is safe.
    QTest::newRow("yes: saved, nothing opened") << true << false << false;
    QTest::newRow("yes, save cancelled: everything kept") << true << true << false;
}

void TestSampleLists::unsavedChangesAreAskedAboutFirst() {
    QFETCH(bool, yes);
    QFETCH(bool, saveDialogCancelled);
    QFETCH(bool, opened);
    MainWindowHarness h;
    h.window.sampleLists().setPlace(shipped, QStringLiteral("en"));
    openFood(h, {QStringLiteral("tea"), QStringLiteral("cake")});
    h.state().masterList.insert(QStringLiteral("scones"));
    h.state().masterListDocument.markChanged();
    const QStringList food = shownItems(h);
    const WordLists words = wordLists(h);
    const QString copy = h.dir.filePath(QStringLiteral("Copy.drl"));

    h.fake.messages.expect(yes ? MessageAnswer::Yes : MessageAnswer::No,
                           QStringLiteral("Current Master List has changed. Save first?"));
    if (yes && saveDialogCancelled)
        h.fake.files.expectCancel(FileDialogKind::Save);
    else if (yes)
        h.fake.files.expectSave(copy);
    sampleEntry(h, QStringLiteral("camping-trip"))->trigger();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.first().caption, QStringLiteral("Reminder"));

    if (opened) {
        QVERIFY(shownItems(h).contains(QStringLiteral("tent")));
        QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Untitled"));
        return;
    }
    QCOMPARE(shownItems(h), food);
    QCOMPARE(h.state().categories.items(), words.categories);
    QCOMPARE(h.state().units.items(), words.units);
    QCOMPARE(h.state().CategoryListSaved, words.categoryListSaved);
    QCOMPARE(h.state().masterListDocument.history().count(), 0);
    if (saveDialogCancelled) {
        QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Food"));
        QVERIFY(h.state().masterListDocument.isModified());
        QVERIFY(!QFile::exists(copy));
    } else {
        QCOMPARE(fileBytes(copy), records(food));
        QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Copy"));
        QVERIFY(!h.state().masterListDocument.isModified());
    }
}

void TestSampleLists::emptyMasterListShowsWhereTheSamplesAre() {
    MainWindowHarness h;
    ListBox* list = h.ui().masterListBox;
    const QString tooltip = list->toolTip();
    QVERIFY(!tooltip.isEmpty());
    // Named by the menus as they read.
    QCOMPARE(list->emptyHint(),
             QStringLiteral("To start from a sample list: File > Open > Sample lists"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Description),
             tooltip + QLatin1Char(' ') + list->emptyHint());

    // Drawn in the list, and nothing else is: the same list without the hint shows only its base.
    const QColor base = list->palette().color(QPalette::Base);
    const auto inked = [list, base] {
        const QImage image = list->viewport()->grab().toImage();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) != base;
        return pixels;
    };
    list->clearFocus(); // the focus mark is drawn on an empty list too
    h.ui().yourListBox->setFocus();
    QVERIFY(inked() > 50);
    const QString hint = list->emptyHint();
    list->setEmptyHint(QString());
    QCOMPARE(inked(), 0);
    list->setEmptyHint(hint);

    // Never an item: nothing to select, nothing counted.
    QCOMPARE(list->count(), 0);
    list->setListIndex(0);
    QCOMPARE(list->listIndex(), -1);

    // Gone with the first item, back with the last one gone.
    h.state().masterList.insert(QStringLiteral("milk"));
    QCOMPARE(spoken->text(QAccessible::Description), tooltip);
    QCOMPARE(list->count(), 1);
    h.state().masterList.clear();
    QCOMPARE(spoken->text(QAccessible::Description), tooltip + QLatin1Char(' ') + hint);
}

QTEST_MAIN(TestSampleLists)
#include "tst_sample_lists.moc"
