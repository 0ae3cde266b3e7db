/*
 * Tests the Categories window over a real main window state, with real files in the harness's
 * folder and faked message boxes, file dialogs and sounds. A typical test writes the state files,
 * opens the window, queues the answers to coming questions, works the controls by object name, and
 * then compares the window's list, the main window's category box, the shared state and the bytes
 * on disk. Files must be written before the window opens, and answers queued before the action
 * that asks. The window's own list and the category box are separate and may differ at the start.
 * The last tests reach the window through the main window's buttons, where it runs modally.
 */
#include "core/list_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "main_window/tool_window_commands.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "tools/categories_window.h"
#include "tools/file_list_box.h"
#include "tools/tool_controls.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace tallyvan;

namespace {

// Compared whole with the recorded requests, so a change to any field here or in the window fails
// the closing tests that use it.
const MessageRequest saveQuestion{QStringLiteral("Save current Category List?"),
                                  QStringLiteral("Tallyvan reminder"), MessageButtons::YesNo,
                                  MessageIcon::Question, MessageAnswer::Yes};
const QString filter = QStringLiteral("Category List(*.ctg)|*.ctg");

// The main window with its category box, and a Categories window over it.
struct Fixture : MainWindowHarness {
    // Fills only the main window's category box. A test that needs the window's list to start with
    // the same items must also write them to "CatY".
    explicit Fixture(const QStringList& box = {}) { state().categories.setItems(box); }
    // Hands the window pointers into the harness state, so what it changes can be read through
    // state() at once. Call it after the state files and state values are set up, because loading
    // happens on the way to the returned window.
    CategoriesWindow& open() {
        categories = std::make_unique<CategoriesWindow>(
            fake.services(), dir.path(),
            CategoryLists{&state().categories, ui().categoryBox, &state().CategoryListSaved,
                          &state().CategoryFileLabel},
            &window);
        categories->show();
        categories->activateWindow();
        // A timeout gives false here and does not fail the test. Tests that check focus or send
        // mouse and key events verify categoriesActive first, as those depend on an active window.
        categoriesActive = QTest::qWaitForWindowActive(categories.get());
        return *categories;
    }
    // findChild gives null when no child has both this name and this type, and the callers use the
    // result unchecked, so a renamed control or a changed type stops the test.
    template <class T> T* control(const char* name) {
        return categories->findChild<T*>(QString::fromLatin1(name));
    }
    // QPushButton::click() does not move the focus to the button, so a later focusWidget() check
    // sees where the window's own handler put it.
    void click(const char* name) { control<QPushButton>(name)->click(); }
    void add(const QString& text) {
        control<QLineEdit>("Text1")->setText(text);
        click("SSCommand1");
    }
    ListBox* list() { return control<ListBox>("List1"); }
    QString fileNameShown() { return control<QLabel>("Label4")->text(); }
    // The name must match the listed one exactly, letter case included; otherwise indexOf gives -1
    // and no file is picked.
    void selectFile(const QString& name) {
        auto* files = control<FileListBox>("File1");
        files->setListIndex(int(files->names().indexOf(name)));
    }
    QStringList box() { return state().categories.items(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Being a member of the derived struct, the window is destroyed before the harness base that
    // holds the state, services and main window it points to.
    std::unique_ptr<CategoriesWindow> categories;
    bool categoriesActive = false;
};

} // namespace

// Qt Test runs these slots in the order declared. A slot ending in _data is not a test: it fills
// the table for the slot of the same name, which then runs once per row. Each test builds its own
// windows and services, so none relies on what an earlier one left.
class TestCategoriesWindow : public QObject {
    Q_OBJECT
private slots:
    // Tests close their windows while the process goes on. With Qt's default, closing the last one
    // would ask the application to quit and could end event loops that later tests need.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void looksAsDesigned();
    void loadsFromCatYAndLabels2();
    void loadsWithoutStateFiles();
    void longFileNameIsCutWhenShownOnly();
    void add();
    void addDuplicateAndCase();
    void addEmptyBeeps();
    void addWhenTheBoxHoldsItAlready();
    void deleteSelectionRule_data();
    void deleteSelectionRule();
    void deleteWithNothingSelected();
    void deleteDuplicateKeepsListAndBoxTogether();
    void openButton();
    void openByDoubleClickSetsTheFileLabel();
    void openNothingSelected();
    void openUnreadableKeepsLists();
    void fileListSorted();

    void closingSavedAsksNothing();
    void closingNoWritesNothing();
    void closingYesWithEmptyListWritesNothing();
    void closingYesSaves();
    void closingWithoutExtensionStaysOpen();
    void closingCancelStaysOpen();
    void closingWriteFailures_data();
    void closingWriteFailures();
    void escapeClosesThroughTheQuestion();

    void entryPoints_data();
    void entryPoints();
    void roundTripAcrossTwoRuns();
};

void TestCategoriesWindow::looksAsDesigned() {
    Fixture f;
    CategoriesWindow& w = f.open();
    QCOMPARE(w.objectName(), QStringLiteral("Form7"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Categories"));
    QVERIFY(w.isModal());
    QCOMPARE(w.size(), QSize(432, 397));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which suits the
    // fixed control positions checked below.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
    const QRect screen = w.screen()->availableGeometry();
    // The frame, title bar included, is what must be centred. Two pixels of tolerance absorb the
    // rounding of halves, since QRect centres are whole numbers.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);

    const QList<std::tuple<const char*, QString, QRect>> labels = {
        {"Label3", "Category list currently open:", QRect(8, 16, 137, 17)},
        {"Label2", "Saved category lists:", QRect(8, 40, 185, 21)},
        {"Label1", "Add a category and click OK", QRect(216, 40, 169, 17)},
        {"Label5", "Categories in category list:", QRect(216, 104, 209, 17)},
    };
    for (const auto& [name, text, rect] : labels) {
        auto* l = f.control<QLabel>(name);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->geometry(), rect);
        // Measured with the font really in use, so a longer text or a wider font fails here before
        // it is cut on screen. The name given to QVERIFY2 tells which label it was.
        QVERIFY2(l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width(), name);
    }
    const QList<std::pair<const char*, QString>> buttons = {
        {"SSCommand3", "Open highlighted category list"},
        {"SSCommand1", "OK"},
        {"SSCommand2", "Delete highlighted category"},
        {"SSCommand4", "Done"}};
    for (const auto& [name, text] : buttons) {
        auto* b = f.control<QPushButton>(name);
        QCOMPARE(b->text(), text);
        // In a dialog an auto-default button is pressed by Enter. Turning that off is what lets
        // escapeClosesThroughTheQuestion expect Enter to do nothing.
        QVERIFY(!b->autoDefault());
        QVERIFY2(b->fontMetrics().horizontalAdvance(text) + 6 <= b->width(), name);
    }
    QCOMPARE(f.control<QLabel>("Label2")->buddy(), f.control<QWidget>("File1"));
    QCOMPARE(f.control<QLabel>("Label1")->buddy(), f.control<QWidget>("Text1"));
    QCOMPARE(f.control<QLabel>("Label5")->buddy(), f.control<QWidget>("List1"));
    // The file-name label speaks the name it shows; its caption leads to it.
    QCOMPARE(f.control<QLabel>("Label3")->buddy(), f.control<QWidget>("Label4"));
    for (const char* name : {"File1", "Text1", "List1"})
        QVERIFY2(!f.control<QWidget>(name)->accessibleName().isEmpty(), name);
    QCOMPARE(f.control<QWidget>("List1")->geometry(), QRect(216, 120, 209, 212));
    w.close();
}

// Loading sorts the records and keeps duplicates: Fruit, Dairy, Fruit becomes Dairy, Fruit, Fruit.
// The name in "Labels2" goes to both the label and the state, and a freshly loaded list counts as
// saved even if the flag was false before.
void TestCategoriesWindow::loadsFromCatYAndLabels2() {
    // The window's list comes from "CatY", not from the category box.
    Fixture f({"Box only"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Fruit", "Dairy", "Fruit"})));
    QVERIFY(writeBytes(f.path("Labels2"), records({"Shop"})));
    f.state().CategoryListSaved = false;
    CategoriesWindow& w = f.open();
    QCOMPARE(w.items(), (QStringList{"Dairy", "Fruit", "Fruit"}));
    QCOMPARE(f.box(), QStringList{"Box only"});
    QCOMPARE(f.fileNameShown(), QStringLiteral("Shop"));
    QCOMPARE(f.state().CategoryFileLabel, QStringLiteral("Shop"));
    QVERIFY(f.state().CategoryListSaved);
    // Nothing is selected after loading, which the delete tests build on.
    QCOMPARE(f.list()->listIndex(), -1);
    w.close();
}

// Only the painted text may be shortened; text() and the name given to assistive tools must stay
// whole.
void TestCategoriesWindow::longFileNameIsCutWhenShownOnly() {
    Fixture f;
    const QString name = QStringLiteral(
        "Camping trip to the mountains with both families and all of their dogs, cats and bikes");
    QVERIFY(writeBytes(f.path("Labels2"), records({name})));
    f.open();
    auto* label = f.control<FileNameLabel>("Label4");
    QVERIFY(label);
    // Makes sure that the name really is too wide, as otherwise the checks on the cut text would
    // prove nothing.
    QVERIFY(label->fontMetrics().horizontalAdvance(name) > label->contentsRect().width());
    QCOMPARE(label->text(), name);
    const QString shown = label->shownText();
    // 0x2026 is the ellipsis character. With it chopped off, the rest must be the beginning of the
    // name, so the cut is at the end and not in the middle, and more than a few letters must
    // remain.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 10, qPrintable(shown));
    QVERIFY(name.startsWith(shown.chopped(1)));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    bool captioned = false;
    // The relations may list several objects; one of them being the caption is enough.
    for (const auto& [other, relation] : spoken->relations(QAccessible::Label))
        captioned = captioned || other->object() == f.control<QLabel>("Label3");
    QVERIFY(captioned);
    f.categories->close();
}

void TestCategoriesWindow::loadsWithoutStateFiles() {
    Fixture f({"Fruit"});
    // Where the file system ignores letter case, a plain open of "CatY" would find this file, so
    // the test passes there only if the exact name is compared.
    QVERIFY(writeBytes(f.path("caty"), records({"Other"}))); // another name, letter case counts
    QVERIFY(writeBytes(f.path("Labels2"), ""));              // present but holding nothing
    // With no record in "Labels2" the window falls back on the name already in the state and does
    // not blank the label.
    f.state().CategoryFileLabel = "Earlier";
    CategoriesWindow& w = f.open();
    QVERIFY(w.items().isEmpty());
    QCOMPARE(f.fileNameShown(), QStringLiteral("Earlier"));
    w.close();
}

void TestCategoriesWindow::add() {
    Fixture f({"Dairy"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Dairy"})));
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    f.add("Fruit");
    QCOMPARE(w.items(), (QStringList{"Dairy", "Fruit"}));
    QCOMPARE(f.box(), (QStringList{"Dairy", "Fruit"}));
    QVERIFY(f.control<QLineEdit>("Text1")->text().isEmpty());
    QCOMPARE(f.categories->focusWidget(), f.control<QWidget>("Text1"));
    // Adding clears the saved flag, so closing will ask. That is why an answer is queued below
    // before close().
    QVERIFY(!f.state().CategoryListSaved);
    QVERIFY(f.cues().isEmpty());
    // Nothing is written until the window closes.
    QCOMPARE(fileBytes(f.path("CatY")), records({"Dairy"}));
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

// The duplicate check respects letter case: a second "Fruit" is refused with a message, while
// "fruit" is a new category. A refused entry is still cleared from the text box and leaves the
// saved flag alone.
void TestCategoriesWindow::addDuplicateAndCase() {
    Fixture f({"Fruit"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Fruit"})));
    CategoriesWindow& w = f.open();
    f.fake.messages.expect(MessageAnswer::Ok);
    f.add("Fruit");
    QCOMPARE(f.fake.messages.requests,
             QList<MessageRequest>{MessageRequest{"Fruit is already a category."}});
    QVERIFY(f.control<QLineEdit>("Text1")->text().isEmpty());
    QVERIFY(f.state().CategoryListSaved);
    f.add("fruit");
    QCOMPARE(w.items(), (QStringList{"Fruit", "fruit"}));
    QCOMPARE(f.box(), (QStringList{"Fruit", "fruit"}));
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

// An empty entry gives one beep and no message, and the list still counts as saved, so closing
// needs no answer.
void TestCategoriesWindow::addEmptyBeeps() {
    Fixture f;
    CategoriesWindow& w = f.open();
    f.click("SSCommand1");
    QCOMPARE(f.fake.beep.count, 1);
    QVERIFY(w.items().isEmpty());
    QVERIFY(f.state().CategoryListSaved);
    w.close();
}

void TestCategoriesWindow::addWhenTheBoxHoldsItAlready() {
    // An opened list not saved: the box holds Fruit, "CatY" does not.
    Fixture f({"Fruit"});
    CategoriesWindow& w = f.open();
    // Duplicates are looked for in the window's own list, which is empty here, so there is no
    // refusal. The box already has the item and must not get it twice.
    f.add("Fruit");
    QCOMPARE(w.items(), QStringList{"Fruit"});
    QCOMPARE(f.box(), QStringList{"Fruit"});
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

// The selection stays at the same index, so the next item moves under it. Only past the end does
// it step back: deleting index 2 of three items leaves two, and index 1 is selected.
void TestCategoriesWindow::deleteSelectionRule_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("first") << 0 << QStringList{"Dairy", "Fruit"} << 0;
    QTest::newRow("middle") << 1 << QStringList{"Bread", "Fruit"} << 1;
    QTest::newRow("last selects the new last") << 2 << QStringList{"Bread", "Dairy"} << 1;
}

void TestCategoriesWindow::deleteSelectionRule() {
    QFETCH(int, selected);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);
    const QStringList start{"Bread", "Dairy", "Fruit"};
    Fixture f(start);
    QVERIFY(writeBytes(f.path("CatY"), records(start)));
    CategoriesWindow& w = f.open();
    f.list()->setListIndex(selected);
    f.click("SSCommand2");
    QCOMPARE(w.items(), left);
    QCOMPARE(f.box(), left);
    QCOMPARE(f.list()->listIndex(), selectedAfter);
    // The current index and the highlight are separate things in a list, so both are checked.
    QVERIFY(f.list()->isSelected(selectedAfter));
    QVERIFY(!f.state().CategoryListSaved);
    QVERIFY(f.cues().isEmpty());
    QVERIFY(f.fake.messages.requests.isEmpty());
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestCategoriesWindow::deleteWithNothingSelected() {
    Fixture f({"Fruit"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Fruit"})));
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    // Without a selection the button changes nothing and keeps the saved flag; it only moves the
    // focus to the list, where a choice can be made.
    f.click("SSCommand2");
    QCOMPARE(w.items(), QStringList{"Fruit"});
    QVERIFY(f.state().CategoryListSaved);
    QCOMPARE(f.categories->focusWidget(), static_cast<QWidget*>(f.list()));
    // The only item deleted: nothing left to select.
    f.list()->setListIndex(0);
    f.click("SSCommand2");
    QVERIFY(w.items().isEmpty());
    QCOMPARE(f.list()->listIndex(), -1);
    f.fake.messages.expect(MessageAnswer::Yes); // an empty list is not saved
    w.close();
    QVERIFY(!w.isVisible());
}

// Deleting goes by text, not by row: one click on the first Fruit removes both from the window's
// list and from the box. Index 1 no longer exists in the one item left, so the selection moves to
// 0.
void TestCategoriesWindow::deleteDuplicateKeepsListAndBoxTogether() {
    const QStringList start{"Dairy", "Fruit", "Fruit"};
    Fixture f(start);
    QVERIFY(writeBytes(f.path("CatY"), records(start)));
    CategoriesWindow& w = f.open();
    f.list()->setListIndex(1);
    f.click("SSCommand2");
    QCOMPARE(w.items(), QStringList{"Dairy"});
    QCOMPARE(f.box(), QStringList{"Dairy"});
    QCOMPARE(f.list()->listIndex(), 0);
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestCategoriesWindow::openButton() {
    Fixture f({"Old"});
    QVERIFY(writeBytes(f.path("Shop.ctg"), records({"Fruit", "Dairy"})));
    f.ui().categoryBox->setText("Old");
    f.state().CategoryFileLabel = "Before";
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    // Leaves an unsaved change behind, to show that opening a file replaces both lists without
    // asking and sets the saved flag again.
    f.add("New");
    // Drops what the add recorded, so that the cues and requests checked below come from opening
    // and closing alone.
    f.fake.clearRecords();
    f.selectFile("Shop.ctg");
    f.click("SSCommand3");
    QCOMPARE(w.items(), (QStringList{"Dairy", "Fruit"}));
    QCOMPARE(f.box(), (QStringList{"Dairy", "Fruit"}));
    // Replacing the items also empties the text shown in the box, since "Old" need not be in the
    // new list.
    QCOMPARE(f.ui().categoryBox->text(), QString());
    QCOMPARE(f.fileNameShown(), QStringLiteral("Shop"));
    QVERIFY(f.state().CategoryListSaved);
    QCOMPARE(f.state().CategoryFileLabel, QStringLiteral("Before")); // only a double-click sets it
    QCOMPARE(f.cues(), QStringList{"insert"});
    QCOMPARE(f.categories->focusWidget(), static_cast<QWidget*>(f.list()));
    // Opened and not changed: closing asks and writes nothing.
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(f.fake.messages.requests.isEmpty());
    // Opening a file fills the lists in memory only. "CatY" is written by a save, so the box may
    // now hold items that "CatY" does not.
    QVERIFY(!QFile::exists(f.path("CatY")));
    QCOMPARE(f.box(), (QStringList{"Dairy", "Fruit"}));
}

void TestCategoriesWindow::openByDoubleClickSetsTheFileLabel() {
    Fixture f;
    // The upper-case extension shows that it is recognised and stripped whatever its letter case:
    // "SHOP.CTG" is shown as "SHOP".
    QVERIFY(writeBytes(f.path("SHOP.CTG"), records({"Fruit"})));
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    auto* files = f.control<FileListBox>("File1");
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // list widget itself. The plain click comes first to select the row, as a user's double-click
    // would.
    const QRect row = files->visualRect(files->model()->index(0, 0));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(w.items(), QStringList{"Fruit"});
    QCOMPARE(f.fileNameShown(), QStringLiteral("SHOP"));
    QCOMPARE(f.state().CategoryFileLabel, QStringLiteral("SHOP"));
    w.close();
}

void TestCategoriesWindow::openNothingSelected() {
    Fixture f({"Fruit"});
    // A file is there to be opened, so the unchanged box shows that the first file is not taken by
    // default.
    QVERIFY(writeBytes(f.path("Shop.ctg"), records({"Dairy"})));
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    f.click("SSCommand3");
    QCOMPARE(f.box(), QStringList{"Fruit"});
    QVERIFY(f.cues().isEmpty());
    QCOMPARE(f.categories->focusWidget(), f.control<QWidget>("File1"));
    w.close();
}

void TestCategoriesWindow::openUnreadableKeepsLists() {
    Fixture f({"Fruit"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Fruit"})));
    QVERIFY(writeBytes(f.path("Gone.ctg"), records({"Dairy"})));
    CategoriesWindow& w = f.open();
    // Removed after the window has read the folder, so its file list still offers the name and the
    // failure comes only on opening.
    QVERIFY(QFile::remove(f.path("Gone.ctg")));
    f.selectFile("Gone.ctg");
    f.fake.messages.expect(MessageAnswer::Ok);
    f.click("SSCommand3");
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QVERIFY(
        f.fake.messages.requests[0].text.contains(QDir::toNativeSeparators(f.path("Gone.ctg"))));
    QCOMPARE(w.items(), QStringList{"Fruit"});
    QCOMPARE(f.box(), QStringList{"Fruit"});
    w.close();
}

// The match ignores letter case and does not need ".ctg" at the end of the name: "A.CTG" and
// "c.ctg.old" are listed, "d.txt" is not.
void TestCategoriesWindow::fileListSorted() {
    Fixture f;
    for (const char* name : {"b.ctg", "A.CTG", "c.ctg.old", "d.txt"})
        QVERIFY(writeBytes(f.path(name), ""));
    CategoriesWindow& w = f.open();
    QCOMPARE(f.control<FileListBox>("File1")->names(),
             (QStringList{"A.CTG", "b.ctg", "c.ctg.old"}));
    w.close();
}

void TestCategoriesWindow::closingSavedAsksNothing() {
    Fixture f;
    CategoriesWindow& w = f.open();
    f.click("SSCommand4");
    QVERIFY(!w.isVisible());
    QVERIFY(f.fake.messages.requests.isEmpty());
    QVERIFY(f.cues().isEmpty());
    // Closing an unchanged list writes no state files either.
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
}

void TestCategoriesWindow::closingNoWritesNothing() {
    Fixture f;
    CategoriesWindow& w = f.open();
    f.add("Fruit");
    f.fake.messages.expect(MessageAnswer::No);
    f.click("SSCommand4");
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.messages.requests, QList<MessageRequest>{saveQuestion});
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
    // Answering No refuses the save but does not undo the edit: the category stays in the box
    // although no file holds it.
    QCOMPARE(f.box(), QStringList{"Fruit"});
}

void TestCategoriesWindow::closingYesWithEmptyListWritesNothing() {
    Fixture f({"Fruit"});
    QVERIFY(writeBytes(f.path("CatY"), records({"Fruit"})));
    CategoriesWindow& w = f.open();
    f.list()->setListIndex(0);
    f.click("SSCommand2");
    f.fake.messages.expect(MessageAnswer::Yes);
    w.close();
    QVERIFY(!w.isVisible());
    // Yes with an empty list closes without showing a file dialog. "CatY" keeps its old records,
    // so the deleted item would be loaded again the next time.
    QVERIFY(f.fake.files.calls.isEmpty());
    QCOMPARE(fileBytes(f.path("CatY")), records({"Fruit"}));
}

void TestCategoriesWindow::closingYesSaves() {
    Fixture f;
    f.state().CategoryFileLabel = "Before";
    CategoriesWindow& w = f.open();
    f.add("Fruit");
    f.add("Dairy");
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectSave(f.path("Shop.ctg"));
    f.click("SSCommand4");
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.files.calls.size(), 1);
    // The name from CategoryFileLabel is passed to the dialog, not the path of any file.
    QCOMPARE(f.fake.files.calls[0].request, (FileDialogRequest{"Before", filter, 2, true}));
    // A save writes three files: the sorted list to the chosen file and again to "CatY", and the
    // chosen name without folder and extension to "Labels2".
    QCOMPARE(fileBytes(f.path("Shop.ctg")), records({"Dairy", "Fruit"}));
    QCOMPARE(fileBytes(f.path("CatY")), records({"Dairy", "Fruit"}));
    QCOMPARE(fileBytes(f.path("Labels2")), records({"Shop"}));
    QCOMPARE(f.state().CategoryFileLabel, QStringLiteral("Shop"));
    QVERIFY(f.state().CategoryListSaved);
    QCOMPARE(f.fileNameShown(), QStringLiteral("Shop"));
    QVERIFY(f.cues().isEmpty());
}

// A name without an extension gives a half-finished save: the chosen file and "CatY" are written,
// but "Labels2", the label and the saved flag are not updated. The window stays open and moves the
// focus to the list.
void TestCategoriesWindow::closingWithoutExtensionStaysOpen() {
    Fixture f;
    f.state().CategoryFileLabel = "Before";
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    f.add("Fruit");
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectSave(f.path("Shop"));
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(fileBytes(f.path("Shop")), records({"Fruit"}));
    QCOMPARE(fileBytes(f.path("CatY")), records({"Fruit"}));
    QVERIFY(!QFile::exists(f.path("Labels2")));
    QCOMPARE(f.fileNameShown(), QStringLiteral("Before"));
    QVERIFY(!f.state().CategoryListSaved);
    QCOMPARE(f.categories->focusWidget(), static_cast<QWidget*>(f.list()));
    // Closing again asks again.
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.fake.messages.requests, (QList<MessageRequest>{saveQuestion, saveQuestion}));
}

// Cancelling the file dialog also cancels the close, and no file is written. The flag is still
// unsaved, so the second close needs an answer of its own.
void TestCategoriesWindow::closingCancelStaysOpen() {
    Fixture f;
    CategoriesWindow& w = f.open();
    f.add("Fruit");
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectCancel(FileDialogKind::Save);
    w.close();
    QVERIFY(w.isVisible());
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
}

void TestCategoriesWindow::closingWriteFailures_data() {
    QTest::addColumn<QString>("blocked"); // a folder where this file goes
    QTest::addColumn<QString>("chosen");
    // Nothing is blocked in this row; the write fails because the folder in the chosen path does
    // not exist.
    QTest::newRow("the chosen file") << ""
                                     << "missing-folder/Shop.ctg";
    QTest::newRow("CatY") << "CatY"
                          << "Shop.ctg";
    QTest::newRow("Labels2") << "Labels2"
                             << "Shop.ctg";
}

// Whichever of the three writes fails, the window names that path in a message, stays open, and
// leaves the label, the state and the unsaved flag as they were, so a second close asks again.
void TestCategoriesWindow::closingWriteFailures() {
    QFETCH(QString, blocked);
    QFETCH(QString, chosen);
    Fixture f;
    if (!blocked.isEmpty())
        QVERIFY(QDir(f.dir.path()).mkdir(blocked));
    f.state().CategoryFileLabel = "Before";
    CategoriesWindow& w = f.open();
    f.add("Fruit");
    f.fake.messages.expect(MessageAnswer::Yes);
    f.fake.files.expectSave(f.path(chosen));
    // Answers the failure message, which comes after the save question and the file dialog.
    f.fake.messages.expect(MessageAnswer::Ok);
    w.close();
    QVERIFY(w.isVisible());
    // The chosen path when nothing is blocked, otherwise the blocked state file: the "CatY" row
    // must report "CatY", not "Shop.ctg".
    const QString failed = blocked.isEmpty() ? f.path(chosen) : f.path(blocked);
    // The save question was recorded first, so the failure is the last request. Paths in messages
    // use the platform's separators, hence the conversion.
    QVERIFY2(f.fake.messages.requests.last().text.contains(QDir::toNativeSeparators(failed)),
             qPrintable(f.fake.messages.requests.last().text));
    QCOMPARE(f.fileNameShown(), QStringLiteral("Before"));
    QCOMPARE(f.state().CategoryFileLabel, QStringLiteral("Before"));
    QVERIFY(!f.state().CategoryListSaved);
    f.fake.messages.expect(MessageAnswer::No);
    w.close();
    QVERIFY(!w.isVisible());
}

void TestCategoriesWindow::escapeClosesThroughTheQuestion() {
    Fixture f;
    CategoriesWindow& w = f.open();
    QVERIFY(f.categoriesActive);
    f.add("Fruit");
    auto* categoryEntry = f.control<QLineEdit>("Text1");
    // Leaves text in the entry, to show that neither Enter nor Escape turns it into a category.
    QTest::keyClicks(categoryEntry, "Dairy");
    QTest::keyClick(categoryEntry, Qt::Key_Return); // Enter adds nothing and does not close
    QVERIFY(w.isVisible());
    QCOMPARE(w.items(), QStringList{"Fruit"});
    f.fake.messages.expect(MessageAnswer::No, "Save current Category List?");
    QTest::keyClick(categoryEntry, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestCategoriesWindow::entryPoints_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Edit cat.") << "SSCommand24";
    QTest::newRow("Open beside the category box") << "SSCommand25";
}

// Both buttons must open the window on "CatY" and, once it is closed, give the focus back to the
// control that had it.
void TestCategoriesWindow::entryPoints() {
    QFETCH(QString, button);
    MainWindowHarness h;
    QVERIFY(h.active);
    QVERIFY(writeBytes(h.dir.filePath("CatY"), records({"Fruit"})));
    h.ui().yourListBox->setFocus();
    QStringList shown;
    // The click below does not return until the modal window closes, so the steps inside it are
    // queued first and run from the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<CategoriesWindow*>(QApplication::activeModalWidget());
        // With no such window, shown stays empty and the comparison below fails, where going on
        // would use a null pointer.
        if (!w)
            return;
        shown = w->items();
        w->findChild<QPushButton*>("SSCommand4")->click();
    });
    h.window.findChild<QPushButton*>(button)->click();
    QCOMPARE(shown, QStringList{"Fruit"});
    QVERIFY(h.cues().isEmpty());
    QCOMPARE(h.window.focusWidget(), static_cast<QWidget*>(h.ui().yourListBox));
}

// Runs two main windows one after the other on the same folder, so what the second knows about the
// first can come only from the files.
void TestCategoriesWindow::roundTripAcrossTwoRuns() {
    QTemporaryDir dir;
    {
        FakeServices fake;
        MainWindow run(fake.services(), dir.path());
        run.load();
        // Both answers are queued before the click, since they are used while it is still running.
        fake.messages.expect(MessageAnswer::Yes);
        fake.files.expectSave(dir.filePath("Shop.ctg"));
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<CategoriesWindow*>(QApplication::activeModalWidget());
            for (const char* category : {"Fruit", "Dairy"}) {
                w->findChild<QLineEdit*>("Text1")->setText(category);
                w->findChild<QPushButton*>("SSCommand1")->click();
            }
            w->findChild<QPushButton*>("SSCommand4")->click();
        });
        run.findChild<QPushButton*>("SSCommand24")->click();
        // Shows that the save question and the file dialog really came up, and so that the timer's
        // steps ran.
        QVERIFY(fake.allAnswersUsed());
        run.close();
    }
    // New services for the second run, with no answers or records left from the first.
    FakeServices fake;
    MainWindow next(fake.services(), dir.path());
    next.load();
    // The category box is filled by load() itself, before any Categories window is opened.
    QCOMPARE(next.state().categories.items(), (QStringList{"Dairy", "Fruit"}));
    QStringList shown;
    QString label;
    // The values are copied out while the window is open. Closing asks nothing, as a list just
    // loaded counts as saved.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<CategoriesWindow*>(QApplication::activeModalWidget());
        shown = w->items();
        label = w->findChild<QLabel*>("Label4")->text();
        w->close();
    });
    next.findChild<QPushButton*>("SSCommand25")->click();
    QCOMPARE(shown, (QStringList{"Dairy", "Fruit"}));
    QCOMPARE(label, QStringLiteral("Shop"));
    QCOMPARE(next.state().CategoryFileLabel, QStringLiteral("Shop"));
    next.close();
}

// The include after this is needed because a Q_OBJECT class defined in a .cpp file has its
// generated code compiled along with it; without it the program would not link.
QTEST_MAIN(TestCategoriesWindow)
#include "tst_categories_window.moc"
