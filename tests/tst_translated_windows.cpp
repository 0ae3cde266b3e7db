// The small windows and the printout in German and French: what the reader sees is translated,
// while the list's data (titles, categories, "Uncategorized", file patterns) stays as it is stored,
// and the long help text keeps its line ends and still shows whole.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "fakes/text_box_checks.h"
#include "i18n/ui_language.h"
#include "printing/def_font_file.h"
#include "windows/help_window.h"
#include "windows/shop_order_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

using namespace tallyvan;

namespace {

// The program's and Qt's translations for one language while it lives.
class TranslatedUi {
public:
    explicit TranslatedUi(const QString& language)
        : installed(installUiTranslations(*qApp, QLocale(language))) {}
    ~TranslatedUi() {
        // A translator removes itself from the application when it is deleted.
        qDeleteAll(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    }
    TranslatedUi(const TranslatedUi&) = delete;
    TranslatedUi& operator=(const TranslatedUi&) = delete;

    bool hasWindowsArea() const {
        return std::any_of(installed.begin(), installed.end(), [](const QString& file) {
            return file.contains(QLatin1String("windows_"));
        });
    }

    const QStringList installed;
};

YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

void addLanguages() {
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

} // namespace

class TestTranslatedWindows : public QObject {
    Q_OBJECT
private slots:
    void printoutTranslatesOnlyItsHeading_data();
    void printoutTranslatesOnlyItsHeading();
    void plainPrintoutIsAllData_data();
    void plainPrintoutIsAllData();
    void shopOrderKeepsTheStoredNames_data();
    void shopOrderKeepsTheStoredNames();
    void helpTextKeepsItsLineEndsAndShowsWhole_data();
    void helpTextKeepsItsLineEndsAndShowsWhole();
    void printOptionsFieldsAreSpokenInFull_data();
    void printOptionsFieldsAreSpokenInFull();
};

void TestTranslatedWindows::printoutTranslatesOnlyItsHeading_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("uncategorized");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Liste „Picnic“")
                            << QStringLiteral("PDF-Datei(*.pdf)|*.pdf")
                            << QStringLiteral("Ohne Kategorie");
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringLiteral("Liste «\u00a0Picnic\u00a0»")
                            << QStringLiteral("Fichier PDF(*.pdf)|*.pdf")
                            << QStringLiteral("Sans catégorie");
}

// The grouped printout on the way to a PDF file: the heading's words, the default category's
// heading and the dialog's description follow the language; the title, the other category headings,
// the entries, the file name and the file pattern are the list's and the file system's own.
void TestTranslatedWindows::printoutTranslatesOnlyItsHeading() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, filter);
    QFETCH(QString, uncategorized);
    TranslatedUi ui(language);
    QVERIFY2(ui.hasWindowsArea(), qPrintable(ui.installed.join(QLatin1Char(' '))));

    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(),
                         PrintFont{QStringLiteral("Liberation Serif"), false, false, 10}));
    h.fake.printer.noPrinter = true;
    h.yourList().appendMany({entry("tea", "Drinks"), entry("salt", "Uncategorized")});
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    const QString pdf = h.dir.filePath(QStringLiteral("Picnic.pdf"));
    h.fake.files.expectSave(pdf);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();

    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.files.calls.size(), 1);
    QCOMPARE(h.fake.files.calls.at(0).request.fileName, QStringLiteral("Picnic.pdf"));
    QCOMPARE(h.fake.files.calls.at(0).request.filter, filter);
    QCOMPARE(h.fake.printer.outputFiles, QStringList({pdf}));
    QCOMPARE(h.fake.printer.texts(),
             QStringList({heading, "", "Drinks", "  tea", "", uncategorized, "  salt"}));
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestTranslatedWindows::plainPrintoutIsAllData_data() {
    QTest::addColumn<QString>("language");
    addLanguages();
}

// Without categories the printout is the title and the entries alone: "Untitled" is the list's
// title as the "File" state file holds it, not a word to translate.
void TestTranslatedWindows::plainPrintoutIsAllData() {
    QFETCH(QString, language);
    TranslatedUi ui(language);
    QVERIFY(ui.hasWindowsArea());

    MainWindowHarness h;
    h.yourList().appendMany({entry("salt", "Uncategorized"), entry("pepper", "Uncategorized")});
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QCOMPARE(h.fake.printer.texts(), QStringList({"Untitled", "", "salt", "pepper"}));
}

void TestTranslatedWindows::shopOrderKeepsTheStoredNames_data() {
    QTest::addColumn<QString>("language");
    addLanguages();
}

// The window reads the names back from its list to make the order it stores, so a translated
// "Uncategorized" would be stored as a category of its own and match nothing on the next run.
void TestTranslatedWindows::shopOrderKeepsTheStoredNames() {
    QFETCH(QString, language);
    TranslatedUi ui(language);
    QVERIFY(ui.hasWindowsArea());

    ShopOrderWindow window({QStringLiteral("Dairy"), QStringLiteral("Fruit")}, {});
    const auto* caption = window.findChild<QLabel*>(QStringLiteral("CaptionLabel"));
    QVERIFY(caption);
    QVERIFY(caption->text() != QLatin1String("&Categories in the order of your shop:"));
    QCOMPARE(window.shownNames(), QStringList({"Dairy", "Fruit", "Uncategorized"}));

    window.list()->setCurrentRow(2);
    window.moveUpClicked();
    window.moveUpClicked();
    window.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.order(), QStringList({"Uncategorized", "Dairy", "Fruit"}));
}

void TestTranslatedWindows::helpTextKeepsItsLineEndsAndShowsWhole_data() {
    QTest::addColumn<QString>("language");
    addLanguages();
}

// A translated help text is longer than the English: its lines are ended as the English ones
// are, and the box still grows to show every line whole without scrolling.
void TestTranslatedWindows::helpTextKeepsItsLineEndsAndShowsWhole() {
    QFETCH(QString, language);
    TranslatedUi ui(language);
    QVERIFY(ui.hasWindowsArea());

    const QString text = HelpWindow::helpText();
    QVERIFY(!text.startsWith(QLatin1String("1. Open a saved Master List.")));
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1String("\r\n")));

    HelpWindow window;
    QVERIFY(window.windowTitle() != QLatin1String("Tallyvan Help"));
    QCOMPARE(window.shownText(), text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit* box = window.textBox();
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QVERIFY(window.rect().contains(box->geometry()));
    QCOMPARE(lineNotShownWhole(box), QString());
}

void TestTranslatedWindows::printOptionsFieldsAreSpokenInFull_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("spoken"); // printer, font, size, preview, "set as default"
    QTest::newRow("German") << QStringLiteral("de_DE")
                            << QStringList({"Drucker", "Schrift", "Schriftgröße", "Vorschau",
                                            "als Standard festlegen"});
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringList({"Imprimante", "Police", "Taille de police", "Aperçu",
                                            "définir par défaut"});
}

// The window keeps its places, so some captions are shortened to fit ("Imprim. :", "Größe:",
// "Standard setzen"); a screen reader still says the whole name of every field and button.
void TestTranslatedWindows::printOptionsFieldsAreSpokenInFull() {
    QFETCH(QString, language);
    QFETCH(QStringList, spoken);
    TranslatedUi ui(language);
    QVERIFY(ui.hasWindowsArea());

    LoadedMainWindow h;
    PrintOptionsWindow window(h.ctx());
    QStringList names;
    for (const char* field : {"Text4", "Text1", "Text3", "Text2"})
        names.append(window.findChild<QLineEdit*>(QString::fromLatin1(field))->accessibleName());
    names.append(window.findChild<QPushButton*>(QStringLiteral("SSCommand2"))->accessibleName());
    QCOMPARE(names, spoken);
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
