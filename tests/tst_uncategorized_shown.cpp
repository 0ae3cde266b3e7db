// The default category in the user's language wherever a list is shown for reading (the category
// view, the grouped printout, the Shop order list, the check-off window, the phone page and text),
// while the stored word stays the data: it groups, sorts and is saved as "Uncategorized", and a
// user's own category spelt like the translation stays a category of its own.
#include "core/phone_check_off.h"
#include "core/your_list_text.h"
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "i18n/ui_language.h"
#include "main_window/category_view.h"
#include "main_window/check_off_commands.h"
#include "main_window/menus.h"
#include "printing/def_font_file.h"
#include "windows/check_off_model.h"
#include "windows/check_off_window.h"
#include "windows/shop_order_window.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace tallyvan;

namespace {

YourListEntry entry(const QString& item, const QString& category) {
    return {item, {}, {}, item, {}, category};
}

// "Ohne Kategorie" is the German for the default; here it is also a user's own category.
const QList<YourListEntry> kList = {entry("salt", "Uncategorized"), entry("pears", "Fruit"),
                                    entry("tea", "Ohne Kategorie")};

QStringList headingsOf(const QStringList& rows) {
    QStringList headings;
    for (const QString& row : rows) {
        if (!row.startsWith(u' '))
            headings.append(row);
    }
    return headings;
}

} // namespace

class TestUncategorizedShown : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(
            !installUiTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)).isEmpty());
    }
    void cleanup() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    void viewsShowTheTranslationAndKeepTheStoredWord();
    void printoutAndShopOrderShowTheTranslation();
    void englishIsUnchanged();
};

void TestUncategorizedShown::viewsShowTheTranslationAndKeepTheStoredWord() {
    MainWindowHarness h;
    h.yourList().appendMany(kList);
    // Sorted by the stored words: Fruit, the user's "Ohne Kategorie", then the default.
    SortedStringList scratch;
    const QStringList rows = CategoryView::buildRows(h.yourList(), scratch, {});
    QCOMPARE(headingsOf(rows), (QStringList{"Fruit", "Ohne Kategorie", "Ohne Kategorie"}));
    QCOMPARE(rows.mid(rows.size() - 2), (QStringList{"Ohne Kategorie", "       salt"}));
    QCOMPARE(scratch.items(), (QStringList{"Fruit", "Ohne Kategorie", "Uncategorized"}));

    QCOMPARE(phoneLines(h.yourList(), {}), (QStringList{"Fruit", "  pears", "Ohne Kategorie",
                                                        "  tea", "Ohne Kategorie", "  salt"}));
    const QJsonArray groups =
        QJsonDocument::fromJson(listStateJson("t", kList, {}, {})).object()["groups"].toArray();
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(2)["category"].toString(), QStringLiteral("Ohne Kategorie"));
    QCOMPARE(groups.at(2)["entries"].toArray().at(0)["item"].toString(), QStringLiteral("salt"));

    h.window.menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
    const CheckOffModel* model = h.window.checkOffCommands().window()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("Ohne Kategorie"));
    QCOMPARE(model->index(0, 0, model->index(2, 0)).data().toString(), QStringLiteral("salt"));
    // The data is untouched.
    QCOMPARE(h.yourList().at(0).category, QStringLiteral("Uncategorized"));
}

void TestUncategorizedShown::printoutAndShopOrderShowTheTranslation() {
    MainWindowHarness h;
    QVERIFY(
        writeDefFont(h.dir.path(), PrintFont{QStringLiteral("Liberation Serif"), false, true, 10}));
    h.yourList().appendMany(kList);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QStringList headings;
    for (const PrintedLine& line : h.fake.printer.lines) {
        if (line.font.bold && !line.font.underline)
            headings.append(line.text);
    }
    QCOMPARE(headings, (QStringList{"Fruit", "Ohne Kategorie", "Ohne Kategorie"}));

    // The Shop order list shows the translation and hands back the stored word.
    ShopOrderWindow window({"Fruit"}, {});
    QListWidget* list = window.list();
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    QCOMPARE(shown, (QStringList{"Fruit", "Ohne Kategorie"}));
    list->setCurrentRow(1);
    window.findChild<QPushButton*>(QStringLiteral("MoveUpButton"))->click();
    QCOMPARE(window.order().first(), QStringLiteral("Uncategorized"));
}

void TestUncategorizedShown::englishIsUnchanged() {
    cleanup();
    SortedStringList scratch;
    YourList list;
    list.appendMany(kList);
    QCOMPARE(headingsOf(CategoryView::buildRows(list, scratch, {})),
             (QStringList{"Fruit", "Ohne Kategorie", "Uncategorized"}));
    QCOMPARE(categoryShown(QStringLiteral("Uncategorized")), QStringLiteral("Uncategorized"));
}

QTEST_MAIN(TestUncategorizedShown)
#include "tst_uncategorized_shown.moc"
