/*
 * Puts the modal window for the memorized list through its paths with real clicks and compares
 * both the screen and the list behind it. Most tests build a Fixture, which fills a MemorizedList,
 * opens the window on it and offers helpers to read the rows and the four boxes. A click on a row
 * fills the boxes, and the remove button takes the selected record out of the list. The last test
 * goes the long way: a main window opens the dialog, a record is removed, and a second main window
 * on the same folder reads back what was left there.
 */
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/tool_window_commands.h"
#include "platform/list_box.h"
#include "windows/memorized_list_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace tallyvan;

namespace {

// The fields stand in the order amount, unit, item, note, category: the second record shows as row
// "milk" and as boxes 1, gal, skim, Dairy. The third has only an item and a category, so a box
// that was emptied can be told from one left unchanged.
QList<MemorizedRecord> threeRecords() {
    return {{"2", "lb", "apples", "green", "Fruit"},
            {"1", "gal", "milk", "skim", "Dairy"},
            {"", "", "bread", "", "Uncategorized"}};
}

struct Fixture {
    // The list is filled before the window is built on it. The window is opened with show(), which
    // returns at once although the window is modal, so a test can go on to drive it.
    explicit Fixture(const QList<MemorizedRecord>& records = threeRecords()) {
        memorized.setLoaded(records);
        window = std::make_unique<MemorizedListWindow>(memorized);
        window->show();
    }
    template <class T> T* control(const char* name) {
        // The result is null unless a child has both this name and this type, so callers that use
        // it at once depend on the exact object name.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList boxes() {
        QStringList texts;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            texts.append(control<QLineEdit>(name)->text());
        return texts;
    }
    QStringList shownItems() {
        // The text comes from the model behind the list box, in row order, and an empty list box
        // gives an empty result.
        QStringList items;
        ListBox* itemList = window->itemList();
        for (int row = 0; row < itemList->count(); ++row)
            items.append(itemList->model()->index(row, 0).data().toString());
        return items;
    }
    void clickRow(int row) {
        ListBox* itemList = window->itemList();
        // visualRect() answers in viewport coordinates, so the click has to go to the viewport and
        // not to the list box around it. The row must exist, since its rectangle supplies the
        // point.
        const QRect rect = itemList->visualRect(itemList->model()->index(row, 0));
        QTest::mouseClick(itemList->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void remove() { control<QPushButton>("SSCommand2")->click(); }

    MemorizedList memorized;
    // Declared after memorized, so it is destroyed first; the window works on that list and must
    // not outlive it.
    std::unique_ptr<MemorizedListWindow> window;
};

} // namespace

class TestMemorizedListWindow : public QObject {
    Q_OBJECT
private slots:
    // Tests here close the last visible window, on which Qt would by default quit the application
    // in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void looksAsDesigned();
    void loadsACopyWithNothingSelected();
    void clickShowsAssociations();
    void removeMiddleOfThree();
    void removeOnlyRecordKeepsBoxes();
    void removeWithoutSelectionDoesNothing();
    void emptyListRemoveDoesNothing();
    void duplicateItemsRemoveTheRowPicked();
    void doneAndCloseBoxClose();
    void menuEntryPointAndRemovalReachesMemory();
};

void TestMemorizedListWindow::looksAsDesigned() {
    Fixture f;
    MemorizedListWindow& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("Form9"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Memorized list"));
    QVERIFY(w.isModal());
    QCOMPARE(w.size(), QSize(416, 323));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    const QRect screen = w.screen()->availableGeometry();
    // Centres are rounded to whole pixels, so a centred window may be slightly off; a difference
    // of up to 2 is accepted.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);

    const QList<std::pair<const char*, QString>> labels = {
        {"Label6", "Select an item in the item list"},
        {"Label5", "item"},
        {"Label7", "Associations with the above highlighted list item:"},
        {"Label1", "amt."},
        {"Label2", "unit"},
        {"Label3", "note"},
        {"Label4", "category"},
        {"Label8", "Removing item only removes it from the memorized list."}};
    for (const auto& [name, text] : labels) {
        auto* label = f.control<QLabel>(name);
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text);
        // A wrapping label may spread its text over several lines, so the one-line width is
        // compared only for the others.
        if (!label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                     name);
    }
    auto* removeButton = f.control<QPushButton>("SSCommand2");
    QCOMPARE(removeButton->text(), QStringLiteral("Remove item and it's associations"));
    QCOMPARE(removeButton->toolTip(), QStringLiteral("Remove highlighted list item"));
    QCOMPARE(removeButton->geometry(), QRect(176, 283, 177, 25));
    // Six pixels are kept free beside the text: at a width of 177 the caption may take 171.
    QVERIFY(removeButton->fontMetrics().horizontalAdvance(removeButton->text()) + 6 <=
            removeButton->width());
    QCOMPARE(f.control<QPushButton>("SSCommand1")->text(), QStringLiteral("&Done"));
    QCOMPARE(f.control<QWidget>("List1")->geometry(), QRect(56, 24, 351, 108));
    const QList<std::pair<const char*, const char*>> buddies = {{"Label5", "List1"},
                                                                {"Label1", "Text1"},
                                                                {"Label2", "Text2"},
                                                                {"Label3", "Text3"},
                                                                {"Label4", "Text4"}};
    for (const auto& [label, field] : buddies) {
        // Both lookups use QWidget because buddy() returns that type and the fields are of
        // different classes.
        QCOMPARE(f.control<QLabel>(label)->buddy(), f.control<QWidget>(field));
        QVERIFY(!f.control<QWidget>(field)->accessibleName().isEmpty());
    }
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY(f.control<QLineEdit>(name)->isReadOnly());
}

void TestMemorizedListWindow::loadsACopyWithNothingSelected() {
    Fixture f;
    QCOMPARE(f.shownItems(), (QStringList{"apples", "milk", "bread"})); // not sorted
    // An index of -1 stands for no selected row.
    QCOMPARE(f.window->itemList()->listIndex(), -1);
    QCOMPARE(f.boxes(), (QStringList{"", "", "", ""}));
}

void TestMemorizedListWindow::clickShowsAssociations() {
    Fixture f;
    f.clickRow(1);
    QCOMPARE(f.boxes(), (QStringList{"1", "gal", "skim", "Dairy"}));
    // A record with empty fields empties the boxes.
    f.clickRow(2);
    QCOMPARE(f.boxes(), (QStringList{"", "", "", "Uncategorized"}));
}

void TestMemorizedListWindow::removeMiddleOfThree() {
    Fixture f;
    f.clickRow(1);
    f.remove();
    QCOMPARE(f.memorized.records(), (QList<MemorizedRecord>{threeRecords()[0], threeRecords()[2]}));
    QCOMPARE(f.shownItems(), (QStringList{"apples", "bread"}));
    QCOMPARE(f.window->itemList()->listIndex(), -1);
    QCOMPARE(f.boxes(), (QStringList{"1", "gal", "skim", "Dairy"})); // still the removed one
    // Bread has moved up from row 2 to row 1, so this click shows whether rows and records still
    // match after the removal.
    f.clickRow(1);
    QCOMPARE(f.boxes(), (QStringList{"", "", "", "Uncategorized"}));
    f.clickRow(0);
    QCOMPARE(f.boxes(), (QStringList{"2", "lb", "green", "Fruit"}));
    // Look-up forgets the item; the next store appends it at the end.
    QCOMPARE(f.memorized.lookup("milk"), -1);
    f.memorized.remember({"3", "qt", "milk", "", "Dairy"});
    // Apples is at 0 and bread at 1, so the stored milk lands at 2 and not at its old index 1.
    QCOMPARE(f.memorized.lookup("milk"), 2);
}

void TestMemorizedListWindow::removeOnlyRecordKeepsBoxes() {
    Fixture f({{"2", "lb", "apples", "green", "Fruit"}});
    f.clickRow(0);
    f.remove();
    QCOMPARE(f.memorized.count(), 0);
    QVERIFY(f.shownItems().isEmpty());
    QCOMPARE(f.boxes(), (QStringList{"2", "lb", "green", "Fruit"}));
    f.remove(); // nothing left: nothing happens
    QCOMPARE(f.memorized.count(), 0);
}

void TestMemorizedListWindow::removeWithoutSelectionDoesNothing() {
    Fixture f;
    // No row was clicked, so the button is pressed while the list index is still -1.
    f.remove();
    QCOMPARE(f.memorized.records(), threeRecords());
    QCOMPARE(f.shownItems().size(), 3);
}

void TestMemorizedListWindow::emptyListRemoveDoesNothing() {
    // The empty list has to be passed explicitly, because leaving the argument out would load the
    // three default records.
    Fixture f(QList<MemorizedRecord>{});
    QVERIFY(f.shownItems().isEmpty());
    f.remove();
    QCOMPARE(f.memorized.count(), 0);
}

void TestMemorizedListWindow::duplicateItemsRemoveTheRowPicked() {
    // A "Memory" file may hold an item twice: the row picked goes, not the first of its name.
    Fixture f(
        {{"1", "", "apples", "", "A"}, {"2", "", "pears", "", "B"}, {"3", "", "apples", "", "C"}});
    f.clickRow(2);
    f.remove();
    QCOMPARE(f.memorized.count(), 2);
    // Category A belongs to the first apples; the row picked was the one with category C.
    QCOMPARE(f.memorized.at(0).category, QStringLiteral("A"));
    QCOMPARE(f.memorized.lookup("apples"), 0);
    f.clickRow(0);
    QCOMPARE(f.boxes(), (QStringList{"1", "", "", "A"}));
}

void TestMemorizedListWindow::doneAndCloseBoxClose() {
    Fixture f;
    f.control<QPushButton>("SSCommand1")->click();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->result(), int(QDialog::Accepted));
    Fixture g;
    // Only the hiding is checked on this path; the Accepted result is asked of the Done button
    // alone.
    g.window->close();
    QVERIFY(!g.window->isVisible());
}

void TestMemorizedListWindow::menuEntryPointAndRemovalReachesMemory() {
    // Both runs share this folder, so it is declared outside the scope of the first one.
    QTemporaryDir dir;
    {
        FakeServices fake;
        MainWindow run(fake.services(), dir.path());
        run.load();
        run.state().memorized.setLoaded(threeRecords());
        // showMemorizedList() returns only after the dialog has closed. The clicks are therefore
        // queued beforehand and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<MemorizedListWindow*>(QApplication::activeModalWidget());
            if (!w)
                return;
            w->itemList()->setListIndex(0);
            w->findChild<QPushButton*>("SSCommand2")->click();
            w->findChild<QPushButton*>("SSCommand1")->click();
        });
        run.toolWindowCommands().showMemorizedList();
        QCOMPARE(run.state().memorized.count(), 2);
        QVERIFY(fake.sounds.played.isEmpty());
        QVERIFY(fake.messages.requests.isEmpty());
        run.close();
    }
    // One line per record with five quoted fields; an empty field is written as "" and the last
    // line ends in a line break too.
    QCOMPARE(fileBytes(dir.filePath("Memory")),
             QByteArray("\"1\",\"gal\",\"milk\",\"skim\",\"Dairy\"\r\n"
                        "\"\",\"\",\"bread\",\"\",\"Uncategorized\"\r\n"));
    FakeServices fake;
    MainWindow next(fake.services(), dir.path());
    next.load();
    QCOMPARE(next.state().memorized.count(), 2);
    QCOMPARE(next.state().memorized.lookup("apples"), -1);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<MemorizedListWindow*>(QApplication::activeModalWidget());
        for (int row = 0; row < w->itemList()->count(); ++row)
            shown.append(w->itemList()->model()->index(row, 0).data().toString());
        w->close();
    });
    next.toolWindowCommands().showMemorizedList();
    // The queued function filled this list while the dialog was open, before showMemorizedList()
    // returned.
    QCOMPARE(shown, (QStringList{"milk", "bread"}));
    next.close();
}

// The test class is defined in a source file and not in a header, so the generated moc code has to
// be included after it.
QTEST_MAIN(TestMemorizedListWindow)
#include "tst_memorized_list_window.moc"
