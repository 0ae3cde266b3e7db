// The shop's walking order: the category view and the grouped printout under it, the Shop order
// window (buttons, keys, Alphabetical, OK and Cancel), its state file across a restart,
// and a category file opened later.
#include "core/state_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "fakes/test_files.h"
#include "main_window/category_view.h"
#include "main_window/menus.h"
#include "main_window/tool_window_commands.h"
#include "platform/list_box.h"
#include "printing/def_font_file.h"
#include "tools/categories_window.h"
#include "tools/file_list_box.h"
#include "windows/shop_order_window.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tallyvan;

namespace {

// The item name goes in twice, as the display line and as the item field. The category is the last
// field, and the three fields for which nothing is passed stay empty.
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// The list of the category view's example: a (Drinks), b (Uncategorized), c (Bread), d (Drinks).
QList<YourListEntry> picnic() {
    return {entry("a", "Drinks"), entry("b", "Uncategorized"), entry("c", "Bread"),
            entry("d", "Drinks")};
}

// The indent an item has in the category view. Category rows start at the margin, so the indent is
// what tells the two kinds of row apart.
const QString s7 = QStringLiteral("       ");

// The category view's rows for `groups`, each a category and its items, in that order.
QStringList viewRows(const QList<QPair<QString, QStringList>>& groups) {
    // For {"Drinks", {"a", "d"}} this gives four rows: one space, "Drinks", then a and d behind
    // the indent.
    QStringList rows;
    for (const auto& [category, items] : groups) {
        // The separating row holds one space and is not empty, and it comes before the first
        // category too.
        rows << QStringLiteral(" ") << category;
        for (const QString& item : items)
            rows << s7 + item;
    }
    return rows;
}

// Gives null when the window has no push button of that object name. Tests that dereference the
// result at once rely on the name being there.
QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A main window whose print font comes from "DefFont": Liberation Serif, bold off, italic on, 10.
struct Printing : MainWindowHarness {
    // The base class is built first, so its folder exists when the font file is written, and the
    // file is in place before anything is printed.
    Printing() {
        QVERIFY(writeDefFont(dir.path(),
                             PrintFont{QStringLiteral("Liberation Serif"), false, true, 10}));
    }
    // The answer to the print options is arranged before the click, because the click is what
    // brings them up.
    void print() {
        answerPrintOptions("SSCommand3");
        ui().printButton->click();
    }
};

} // namespace

// Each test builds its own main window harness, so no order or category list passes from one test
// or data row to the next. Qt Test pairs a slot with the slot of the same name ending in _data,
// and runs it once for each row.
class TestShopOrder : public QObject {
    Q_OBJECT
private slots:
    // The tests close windows in the middle of a run. By default Qt quits the application when the
    // last visible one closes, which would disturb the event loops of later tests.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void viewFollowsTheOrder_data();
    void viewFollowsTheOrder();
    void printoutFollowsTheOrder_data();
    void printoutFollowsTheOrder();
    void windowLooksAsDesigned();
    void buttonsAndKeysMoveTheHighlightedCategory_data();
    void buttonsAndKeysMoveTheHighlightedCategory();
    void alphabeticalResetsTheOrder();
    void okKeepsCancelAndEscapeDoNot_data();
    void okKeepsCancelAndEscapeDoNot();
    void orderSurvivesARestart();
    void orderThatCannotBeWrittenIsReportedAndKeptForTheRun();
    void categoryFileOpenedLaterKeepsTheOrderItShares();
    void categoriesWindowOpensTheShopOrder();
};

// The column names must match the names fetched in the test. "order" is the shop order given to
// the program, "rows" the view expected from it, and "scratch" the sorted categories expected
// beside the view.
void TestShopOrder::viewFollowsTheOrder_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("scratch");

    // The scratch box's content for the picnic list. It is the same for every row that uses that
    // list, since the order must not reach the box.
    const QStringList sorted{"Bread", "Drinks", "Uncategorized"};
    // Written out without viewRows, so the layout is also held to literal strings: three groups of
    // two leading rows and four items make ten rows. Within Drinks, a stays before d, as in the
    // list.
    QTest::newRow("no order: alphabetical, as without the feature")
        << picnic() << QStringList()
        << QStringList{" ",      "Bread", s7 + "c",        " ",     "Drinks", s7 + "a",
                       s7 + "d", " ",     "Uncategorized", s7 + "b"}
        << sorted;
    QTest::newRow("every category placed")
        << picnic() << QStringList{"Uncategorized", "Drinks", "Bread"}
        << viewRows({{"Uncategorized", {"b"}}, {"Drinks", {"a", "d"}}, {"Bread", {"c"}}}) << sorted;
    // Drinks is placed and comes first. Bread and Uncategorized are not in the order, so they
    // follow by name, and Uncategorized gets no special place.
    QTest::newRow("categories outside the order follow alphabetically")
        << picnic() << QStringList{"Drinks"}
        << viewRows({{"Drinks", {"a", "d"}}, {"Bread", {"c"}}, {"Uncategorized", {"b"}}}) << sorted;
    // Meat and Fish have no entries and must leave no heading behind. Uncategorized and Bread
    // close up, and Drinks, which the order does not name, goes last.
    QTest::newRow("names no longer in the list are passed over")
        << picnic() << QStringList{"Meat", "Uncategorized", "Fish", "Bread"}
        << viewRows({{"Uncategorized", {"b"}}, {"Bread", {"c"}}, {"Drinks", {"a", "d"}}}) << sorted;
    // When no name matches, the result is the same as with an empty order.
    QTest::newRow("an order naming none of the categories")
        << picnic() << QStringList{"Meat", "Fish"}
        << viewRows({{"Bread", {"c"}}, {"Drinks", {"a", "d"}}, {"Uncategorized", {"b"}}}) << sorted;
    // "Fruit" is placed, while "fruit" counts as another category and falls among the rest, after
    // Drinks. The scratch box is expected to sort as Drinks, fruit, Fruit; comparing by character
    // code would put Fruit before fruit.
    QTest::newRow("letter case counts")
        << QList<YourListEntry>{entry("pear", "fruit"), entry("tea", "Drinks"),
                                entry("apple", "Fruit")}
        << QStringList{"Fruit"}
        << viewRows({{"Fruit", {"apple"}}, {"Drinks", {"tea"}}, {"fruit", {"pear"}}})
        << QStringList{"Drinks", "fruit", "Fruit"};
}

// The order is put straight into the state, without the Shop order window or its file, so a
// failure here points at the view and not at how an order is made or stored.
void TestShopOrder::viewFollowsTheOrder() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(QStringList, order);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, scratch);

    MainWindowHarness h;
    // Set before the click, since the click builds the view from the order and the list as they
    // stand then.
    h.state().shopOrder = order;
    h.yourList().appendMany(entries);
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);

    // The rows are compared in the state's string list; for the box on the screen the number of
    // rows is compared.
    QCOMPARE(h.state().categoryView.stringList(), rows);
    QCOMPARE(h.ui().categoryViewBox->count(), rows.size());
    // The scratch box keeps its sorted categories whatever the order.
    QCOMPARE(h.state().scratchCategories.items(), scratch);
    QVERIFY(h.fake.messages.requests.isEmpty());
}

// "printed" is the text of every printed line, top to bottom. In the grouped form an empty line
// comes before each category and items are indented by two spaces, not by the seven of the view.
void TestShopOrder::printoutFollowsTheOrder_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("printed");

    QTest::newRow("no order: alphabetical, as without the feature")
        << picnic() << QStringList()
        << QStringList{"Untitled List", "",    "Bread", "  c",           "",   "Drinks",
                       "  a",           "  d", "",      "Uncategorized", "  b"};
    QTest::newRow("every category placed")
        << picnic() << QStringList{"Uncategorized", "Drinks", "Bread"}
        << QStringList{"Untitled List", "", "Uncategorized", "  b", "", "Drinks", "  a",
                       "  d",           "", "Bread",         "  c"};
    QTest::newRow("categories outside the order follow alphabetically")
        << picnic() << QStringList{"Drinks"}
        << QStringList{"Untitled List", "",    "Drinks", "  a",           "  d", "",
                       "Bread",         "  c", "",       "Uncategorized", "  b"};
    QTest::newRow("names no longer in the list are passed over")
        << picnic() << QStringList{"Meat", "Uncategorized", "Fish", "Bread"}
        << QStringList{"Untitled List", "", "Uncategorized", "  b", "",   "Bread",
                       "  c",           "", "Drinks",        "  a", "  d"};
    // With nothing but Uncategorized there are no groups: the title loses its " List", there is no
    // heading and the items are not indented. An order that names Uncategorized must not bring the
    // grouping back.
    QTest::newRow("every entry Uncategorized: still the plain printout")
        << QList<YourListEntry>{entry("salt", "Uncategorized"), entry("tea", "Uncategorized")}
        << QStringList{"Drinks", "Uncategorized"} << QStringList{"Untitled", "", "salt", "tea"};
}

void TestShopOrder::printoutFollowsTheOrder() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(QStringList, order);
    QFETCH(QStringList, printed);

    // This harness sets the body size to 10, and the sizes checked below follow from that.
    Printing h;
    h.state().shopOrder = order;
    h.yourList().appendMany(entries);
    h.print();

    QCOMPARE(h.fake.printer.texts(), printed);
    // One click makes one print job, however many groups there are.
    QCOMPARE(h.fake.printer.documents, 1);
    QVERIFY(h.fake.messages.requests.isEmpty());
    // Whichever group comes first, the gap under the title is a title-sized line, the gaps
    // between groups body-sized, the headings bold and two points larger.
    const QList<PrintedLine>& lines = h.fake.printer.lines;
    // Only the grouped printout has a title ending in " List". The row with the plain printout is
    // titled "Untitled" and skips the font checks.
    if (printed.first().endsWith(QLatin1String(" List"))) {
        QCOMPARE(lines.at(1).font.pointSize, 15.0);
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const PrintedLine& line = lines.at(i);
            // Gaps are empty and items start with a space, so what remains is a heading. "Drinks"
            // must be bold at 12, while "  a" and an empty gap must be plain at 10.
            const bool heading = !line.text.isEmpty() && !line.text.startsWith(QLatin1Char(' '));
            QCOMPARE(line.font.pointSize, heading ? 12.0 : 10.0);
            QCOMPARE(line.font.bold, heading);
        }
    }
}

// Checks the window as it first appears, before anything is moved: its frame, the order of the
// rows, the highlight, the buttons and how the list may be edited.
void TestShopOrder::windowLooksAsDesigned() {
    MainWindowHarness h;
    // The arguments are the category names, the order so far and the parent. They hold an empty
    // name and an order entry, "Gone", that is not among the categories, to show how both are
    // treated.
    ShopOrderWindow w({"Dairy", "", "Bread", "Fruit"}, {"Fruit", "Gone"}, &h.window);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QCOMPARE(w.windowTitle(), QStringLiteral("Shop order"));
    QVERIFY(w.isModal());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
    const QRect screen = w.screen()->availableGeometry();
    // Centres are whole pixels, so halving odd sizes can shift them slightly; two pixels of
    // difference are allowed.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);

    // The placed category first, then the rest alphabetically, "Uncategorized" among them; the
    // empty name an empty category file leaves is not listed.
    QCOMPARE(w.shownNames(), (QStringList{"Fruit", "Bread", "Dairy", "Uncategorized"}));
    // The first row is highlighted, which is why Move up starts disabled and Move down enabled.
    QCOMPARE(w.list()->currentRow(), 0);
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.list()));
    QVERIFY(!button(w, "MoveUpButton")->isEnabled());
    QVERIFY(button(w, "MoveDownButton")->isEnabled());
    // Nothing arranged yet: the order stays as it came, names of other lists included.
    QCOMPARE(w.order(), (QStringList{"Fruit", "Gone"}));

    // The ampersand marks the letter that works with Alt, so a changed label may also change a
    // shortcut.
    const QList<std::pair<const char*, QString>> buttons = {{"MoveUpButton", "Move &up"},
                                                            {"MoveDownButton", "Move &down"},
                                                            {"AlphabeticalButton", "&Alphabetical"},
                                                            {"OkButton", "OK"},
                                                            {"CancelButton", "Cancel"}};
    for (const auto& [name, text] : buttons) {
        QPushButton* b = button(w, name);
        // Looked at before anything else, since the lines after it use the pointer. The name is
        // passed on so a failure says which button it was.
        QVERIFY2(b, name);
        QCOMPARE(b->text(), text);
        QVERIFY2(!b->accessibleName().isEmpty(), name);
        QVERIFY2(w.rect().contains(b->geometry()), name);
        // The ampersand is not drawn, so it is taken out before measuring. The label plus six
        // pixels must fit the button, or it would be cut off. The copy is needed because remove()
        // changes the string it is called on.
        QVERIFY2(b->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 6 <= b->width(),
                 name);
    }
    QVERIFY(button(w, "OkButton")->isDefault());
    QVERIFY(!w.list()->accessibleName().isEmpty());
    QCOMPARE(w.findChild<QLabel*>("CaptionLabel")->buddy(), static_cast<QWidget*>(w.list()));
    // The names are moved, never edited in place.
    QCOMPARE(w.list()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!(w.list()->item(0)->flags() & Qt::ItemIsEditable));
    // Rows are dragged within the list only.
    QVERIFY(w.list()->dragEnabled());
    QCOMPARE(w.list()->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(w.list()->item(0)->flags() & Qt::ItemIsDragEnabled);
}

// "action" is either the object name of a button, known by its ending "Button", or a key with its
// modifiers in words, which the test turns into a key press.
void TestShopOrder::buttonsAndKeysMoveTheHighlightedCategory_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("currentRow");

    // Shown at the start: Bread, Dairy, Fruit, Uncategorized.
    QTest::newRow("Move down") << 1 << "MoveDownButton"
                               << QStringList{"Bread", "Fruit", "Dairy", "Uncategorized"} << 2;
    // Moving Fruit up from row 2 gives the same list as moving Dairy down from row 1; only the
    // highlight tells them apart, as it goes with the moved category.
    QTest::newRow("Move up") << 2 << "MoveUpButton"
                             << QStringList{"Bread", "Fruit", "Dairy", "Uncategorized"} << 1;
    QTest::newRow("Alt+Down") << 0 << "Alt+Down"
                              << QStringList{"Dairy", "Bread", "Fruit", "Uncategorized"} << 1;
    // Uncategorized can be moved like any other category.
    QTest::newRow("Alt+Up") << 3 << "Alt+Up"
                            << QStringList{"Bread", "Dairy", "Uncategorized", "Fruit"} << 2;
    // Keys of the keypad carry a keypad modifier as well as Alt, so a window that compared the
    // modifiers with Alt alone would miss this one.
    QTest::newRow("Alt+Up on the keypad")
        << 1 << "Alt+Keypad Up" << QStringList{"Dairy", "Bread", "Fruit", "Uncategorized"} << 0;
    // At either end the list must not wrap around, and the key press must not count as arranging:
    // the order stays empty.
    QTest::newRow("Alt+Up at the top moves nothing")
        << 0 << "Alt+Up" << QStringList{"Bread", "Dairy", "Fruit", "Uncategorized"} << 0;
    QTest::newRow("Alt+Down at the bottom moves nothing")
        << 3 << "Alt+Down" << QStringList{"Bread", "Dairy", "Fruit", "Uncategorized"} << 3;
    QTest::newRow("plain Down only moves the highlight")
        << 0 << "Down" << QStringList{"Bread", "Dairy", "Fruit", "Uncategorized"} << 1;
}

// The window gets three unsorted names and an empty order. It sorts them and adds Uncategorized,
// which makes the four rows the data starts from.
void TestShopOrder::buttonsAndKeysMoveTheHighlightedCategory() {
    QFETCH(int, startRow);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);
    QFETCH(int, currentRow);

    MainWindowHarness h;
    ShopOrderWindow w({"Fruit", "Bread", "Dairy"}, {}, &h.window);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.list()->setCurrentRow(startRow);
    w.list()->setFocus();

    if (action.endsWith(QLatin1String("Button"))) {
        QTest::mouseClick(button(w, qPrintable(action)), Qt::LeftButton);
    } else {
        // The keypad action reads "Alt+Keypad Up", so the ending still gives the direction and the
        // word in the middle adds the modifier.
        const bool up = action.endsWith(QLatin1String("Up"));
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (action.startsWith(QLatin1String("Alt+")))
            modifiers |= Qt::AltModifier;
        if (action.contains(QLatin1String("Keypad")))
            modifiers |= Qt::KeypadModifier;
        QTest::keyClick(w.list(), up ? Qt::Key_Up : Qt::Key_Down, modifiers);
    }

    QCOMPARE(w.shownNames(), shown);
    QCOMPARE(w.list()->currentRow(), currentRow);
    // Worked out from the expected rows: if they equal the starting list, nothing moved and the
    // order must still be the empty one the window was given.
    const bool moved = shown != QStringList{"Bread", "Dairy", "Fruit", "Uncategorized"};
    // Once something moved, the whole list as shown is the order.
    QCOMPARE(w.order(), moved ? shown : QStringList());
    // The buttons must follow the highlight after keys as well as after clicks. With four rows the
    // last index is 3, where Move down has nowhere to go.
    QCOMPARE(button(w, "MoveUpButton")->isEnabled(), currentRow > 0);
    QCOMPARE(button(w, "MoveDownButton")->isEnabled(), currentRow < 3);
}

void TestShopOrder::alphabeticalResetsTheOrder() {
    MainWindowHarness h;
    // "Gone" names a category of another category list.
    ShopOrderWindow w({"Fruit", "Bread", "Dairy"}, {"Fruit", "Gone", "Dairy"}, &h.window);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.shownNames(), (QStringList{"Fruit", "Dairy", "Bread", "Uncategorized"}));
    w.list()->setCurrentRow(1);

    QTest::mouseClick(button(w, "AlphabeticalButton"), Qt::LeftButton);
    QCOMPARE(w.shownNames(), (QStringList{"Bread", "Dairy", "Fruit", "Uncategorized"}));
    QCOMPARE(w.list()->currentItem()->text(), QStringLiteral("Dairy")); // the highlight stays
    // Alphabetical is stored as an empty order and not as the sorted names, so categories added
    // later also fall into their alphabetical place.
    QCOMPARE(w.order(), QStringList());

    // Arranged again after the reset: the other list's names went with the reset.
    QTest::mouseClick(button(w, "MoveDownButton"), Qt::LeftButton);
    // Dairy changed places with Fruit. Without the reset, the name missing from this list would
    // have been carried into the new order.
    QCOMPARE(w.order(), (QStringList{"Bread", "Fruit", "Dairy", "Uncategorized"}));
}

// "leave" names the way out of the window: an object name for the two buttons, a plain word for
// the keys and the close box. "kept" says whether the arranged order must survive it.
void TestShopOrder::okKeepsCancelAndEscapeDoNot_data() {
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK") << "OkButton" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Cancel") << "CancelButton" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestShopOrder::okKeepsCancelAndEscapeDoNot() {
    QFETCH(QString, leave);
    QFETCH(bool, kept);

    MainWindowHarness h;
    // The window shows these as Bread, Fruit, Uncategorized, so two steps up take Uncategorized
    // from row 2 to the top.
    h.state().categories.setItems({"Fruit", "Bread"});
    QAction* entry = h.window.menus().entry(QStringLiteral("mnuShopOrder"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("&Shop order"));
    // After the Memorized list entry; Check off follows it.
    const QList<QAction*> tools = h.window.menus().toolsMenu()->actions();
    QCOMPARE(tools.at(tools.indexOf(entry) - 1)->objectName(), QStringLiteral("mnuMemList"));
    QCOMPARE(tools.at(tools.indexOf(entry) + 1)->objectName(), QStringLiteral("mnuCheckOff"));

    QWidget* over = nullptr;
    // Arranged before the menu entry is triggered, because the modal window runs inside that call.
    // Whatever the user does in it has to happen in this callback.
    whenModalShown<ShopOrderWindow>([&](ShopOrderWindow& w) {
        over = w.parentWidget();
        w.list()->setCurrentRow(2); // Uncategorized
        QTest::keyClick(w.list(), Qt::Key_Up, Qt::AltModifier);
        QTest::keyClick(w.list(), Qt::Key_Up, Qt::AltModifier);
        // The keys are sent to the list, which must let Return and Escape through to the window.
        // Any value not matched here is the object name of a button.
        if (leave == QLatin1String("Enter"))
            QTest::keyClick(w.list(), Qt::Key_Return);
        else if (leave == QLatin1String("Escape"))
            QTest::keyClick(w.list(), Qt::Key_Escape);
        else if (leave == QLatin1String("close"))
            w.close();
        else
            button(w, qPrintable(leave))->click();
    });
    entry->trigger();
    QCOMPARE(over, static_cast<QWidget*>(&h.window));
    QVERIFY(!QApplication::activeModalWidget());

    const QStringList order{"Uncategorized", "Bread", "Fruit"};
    // After Cancel, Escape or the close box neither the state nor the folder may show a trace. The
    // file must be missing altogether, which differs from the empty file that an empty order
    // leaves.
    QCOMPARE(h.state().shopOrder, kept ? order : QStringList());
    QCOMPARE(fileBytes(h.dir.filePath("ShopOrder")),
             kept ? records(order) : QByteArray("<missing>"));
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestShopOrder::orderSurvivesARestart() {
    MainWindowHarness h;
    // Shown as Bread, Frozen, Fruit, Uncategorized. Fruit goes up twice from row 2, which gives
    // the order expected below.
    h.state().categories.setItems({"Fruit", "Bread", "Frozen"});
    whenModalShown<ShopOrderWindow>([](ShopOrderWindow& w) {
        w.list()->setCurrentRow(2); // Fruit
        button(w, "MoveUpButton")->click();
        button(w, "MoveUpButton")->click();
        button(w, "OkButton")->click();
    });
    h.window.menus().entry(QStringLiteral("mnuShopOrder"))->trigger();
    const QStringList order{"Fruit", "Bread", "Frozen", "Uncategorized"};
    QCOMPARE(h.state().shopOrder, order);

    // The next run: a new window on the same folder, as a portable copy carries it along.
    {
        MainWindow next(h.fake.services(), h.dir.path());
        next.load();
        QCOMPARE(next.state().shopOrder, order);
        // The entries arrive with Frozen first and Fruit third, so the expected view can only come
        // from the order and not from the list.
        next.state().yourList.appendMany({entry("peas", "Frozen"), entry("bun", "Bread"),
                                          entry("fig", "Fruit"), entry("salt", "Uncategorized")});
        next.categoryView().run();
        QCOMPARE(next.state().categoryView.stringList(), viewRows({{"Fruit", {"fig"}},
                                                                   {"Bread", {"bun"}},
                                                                   {"Frozen", {"peas"}},
                                                                   {"Uncategorized", {"salt"}}}));
    }

    // "Alphabetical" and OK: the file keeps no order, and the next run has none.
    whenModalShown<ShopOrderWindow>([](ShopOrderWindow& w) {
        button(w, "AlphabeticalButton")->click();
        button(w, "OkButton")->click();
    });
    h.window.menus().entry(QStringLiteral("mnuShopOrder"))->trigger();
    QCOMPARE(h.state().shopOrder, QStringList());
    // The file stays but has no bytes. One empty record would mean something else, an order
    // holding a single empty name.
    QCOMPARE(fileBytes(h.dir.filePath("ShopOrder")), QByteArray());
    MainWindow next(h.fake.services(), h.dir.path());
    next.load();
    QCOMPARE(next.state().shopOrder, QStringList());

    // Names that do not fit Windows-1252, and the empty name, come back whole.
    const QStringList unusual{"Овощи", "", "冷凍食品", "Say \"cheese\""};
    // Written straight to the file, because the window does not list an empty name and so could
    // not make this order.
    QVERIFY(writeShopOrderFile(h.dir.path(), unusual));
    MainWindow third(h.fake.services(), h.dir.path());
    third.load();
    QCOMPARE(third.state().shopOrder, unusual);
}

void TestShopOrder::orderThatCannotBeWrittenIsReportedAndKeptForTheRun() {
    MainWindowHarness h;
    h.state().categories.setItems({"Fruit", "Bread"});
    // A folder in the file's place: nothing can replace it.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("ShopOrder")));
    // Row 1 is Fruit, between Bread and Uncategorized, so one step up puts it first.
    whenModalShown<ShopOrderWindow>([](ShopOrderWindow& w) {
        w.list()->setCurrentRow(1);
        button(w, "MoveUpButton")->click();
        button(w, "OkButton")->click();
    });
    // The failed write is reported while the menu entry is still being carried out, so the answer
    // has to be waiting before it is triggered.
    h.fake.messages.expect(MessageAnswer::Ok);
    h.window.menus().entry(QStringLiteral("mnuShopOrder"))->trigger();

    // The new order holds in memory although it did not reach the disk, so the view and the
    // printout can use it until the program ends.
    QCOMPARE(h.state().shopOrder, (QStringList{"Fruit", "Bread", "Uncategorized"}));
    QCOMPARE(h.fake.messages.requests.size(), 1);
    const MessageRequest& message = h.fake.messages.requests.first();
    // The message must name the full path as the system writes it. Only its beginning is compared,
    // so the words after the path are left open.
    QVERIFY2(message.text.startsWith(QStringLiteral("The shop order could not be saved in ") +
                                     QDir::toNativeSeparators(h.dir.filePath("ShopOrder"))),
             qPrintable(message.text));
    QCOMPARE(message.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
}

// The order is shared by all category files. Names missing from the open file are passed over when
// showing, and kept when the user arranges the categories that are there.
void TestShopOrder::categoryFileOpenedLaterKeepsTheOrderItShares() {
    MainWindowHarness h;
    h.state().categories.setItems({"Frozen", "Fruit", "Dairy"});
    h.state().shopOrder = {"Frozen", "Fruit", "Dairy"};
    QVERIFY(writeBytes(h.dir.filePath("Corner.ctg"), records({"Dairy", "Bakery", "Fruit"})));

    // The category file is opened in the Categories window.
    {
        // The window works on pointers into the main window's state, so the file opened here
        // replaces the categories that the view and the Shop order window use afterwards.
        CategoriesWindow categories(h.fake.services(), h.dir.path(),
                                    CategoryLists{&h.state().categories, h.ui().categoryBox,
                                                  &h.state().CategoryListSaved,
                                                  &h.state().CategoryFileLabel},
                                    &h.window);
        categories.show();
        auto* files = categories.findChild<FileListBox*>(QStringLiteral("File1"));
        files->setListIndex(int(files->names().indexOf(QStringLiteral("Corner.ctg"))));
        button(categories, "SSCommand3")->click();
        // The list is replaced and not merged: Frozen is gone, and the three names from the file
        // come out sorted.
        QCOMPARE(h.state().categories.items(), (QStringList{"Bakery", "Dairy", "Fruit"}));
        categories.close();
    }

    h.yourList().appendMany(
        {entry("bun", "Bakery"), entry("milk", "Dairy"), entry("fig", "Fruit")});
    h.ui().viewCategoriesButton->click();
    // Fruit and Dairy keep their places from the old order. Bakery is new to it and follows them.
    QCOMPARE(h.state().categoryView.stringList(),
             viewRows({{"Fruit", {"fig"}}, {"Dairy", {"milk"}}, {"Bakery", {"bun"}}}));

    // Arranging this list keeps "Frozen" where it was for the list that has it.
    whenModalShown<ShopOrderWindow>([](ShopOrderWindow& w) {
        QCOMPARE(w.shownNames(), (QStringList{"Fruit", "Dairy", "Bakery", "Uncategorized"}));
        // Row 2 is Bakery, which moves ahead of Dairy. In the saved order Frozen, which this
        // window never showed, still stands before Fruit.
        w.list()->setCurrentRow(2);
        button(w, "MoveUpButton")->click();
        button(w, "OkButton")->click();
    });
    h.window.menus().entry(QStringLiteral("mnuShopOrder"))->trigger();
    QCOMPARE(h.state().shopOrder,
             (QStringList{"Frozen", "Fruit", "Bakery", "Dairy", "Uncategorized"}));
}

void TestShopOrder::categoriesWindowOpensTheShopOrder() {
    MainWindowHarness h;
    h.state().categories.setItems({"Fruit", "Bread"});
    // Filled in by the callbacks and checked once both windows are closed. A failed check inside a
    // callback would leave just the callback, with the window still open.
    QWidget* over = nullptr;
    QWidget* categoriesWindow = nullptr;
    QPushButton* shopOrder = nullptr;
    QStringList overlapping;
    whenModalShown<CategoriesWindow>([&](CategoriesWindow& categories) {
        categoriesWindow = &categories;
        shopOrder = button(categories, "ShopOrderButton");
        // If the button is missing or hidden, the callback goes on to close the window, and the
        // test then fails on its checks instead of waiting in a window nobody closes.
        if (shopOrder && shopOrder->isVisible()) {
            // In the free corner: clear of every other control of the window.
            for (QWidget* other : categories.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != shopOrder && other->isVisible() &&
                    other->geometry().intersects(shopOrder->geometry()))
                    overlapping.append(other->objectName());
            if (!categories.rect().contains(shopOrder->geometry()))
                overlapping.append(QStringLiteral("(outside the window)"));
            // The second modal window opens on top of the first, so its callback is arranged from
            // inside the first one, just before the click that needs it.
            whenModalShown<ShopOrderWindow>([&](ShopOrderWindow& w) {
                over = w.parentWidget();
                w.list()->setCurrentRow(1);
                button(w, "MoveUpButton")->click();
                button(w, "OkButton")->click();
            });
            shopOrder->click();
        }
        // The Categories window has to be left here, or the click that opened it would not return.
        button(categories, "SSCommand4")->click();
    });
    h.ui().editCategoriesButton->click();
    QVERIFY(shopOrder);
    QCOMPARE(over, categoriesWindow);
    QCOMPARE(overlapping, QStringList());
    QCOMPARE(h.state().shopOrder, (QStringList{"Fruit", "Bread", "Uncategorized"}));

    // A Categories window made without the command has no such button.
    CategoriesWindow plain(h.fake.services(), h.dir.path(),
                           CategoryLists{&h.state().categories, h.ui().categoryBox,
                                         &h.state().CategoryListSaved,
                                         &h.state().CategoryFileLabel},
                           &h.window);
    QPushButton* hidden = button(plain, "ShopOrderButton");
    QVERIFY(hidden);
    // The button object exists but is hidden. This window was never shown, so isVisible() would be
    // false for any of its controls; isVisibleTo() tells whether the button would appear with the
    // window.
    QVERIFY(!hidden->isVisibleTo(&plain));
    QCOMPARE(hidden->text(), QStringLiteral("Shop order..."));
    QVERIFY(!hidden->accessibleName().isEmpty());
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included here too.
QTEST_MAIN(TestShopOrder)
#include "tst_shop_order.moc"
