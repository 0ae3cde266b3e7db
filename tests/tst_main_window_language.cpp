// The main window in German: what the user reads is translated; what is stored, compared or
// typed by the user is not.
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "i18n/ui_language.h"
#include "main_window/menus.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace tallyvan;

namespace {

// Found by the menu entry's internal name, which is the same in each language, so the lookup does
// not depend on the caption it returns.
QString undoCaption(MainWindowHarness& h) {
    return h.window.menus().entry(QStringLiteral("mnuUndo"))->text();
}

} // namespace

class TestMainWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storedValuesStayUntranslated();
    void fileDialogsTranslateOnlyTheDescriptions();
    void stepNamesKeepTheItemAsItIs_data();
    void stepNamesKeepTheItemAsItIs();
    void countedStepsUseThePluralForm();
};

// Runs once before the other tests. The translators stay installed on the application, so each
// window made afterwards comes up in German.
void TestMainWindowLanguage::initTestCase() {
    // One test closes its window, and without this Qt would ask the application to quit when the
    // last one goes.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList installed =
        installUiTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(std::any_of(installed.cbegin(), installed.cend(),
                         [](const QString& file) { return file.endsWith("main_window_de.qm"); }),
             qPrintable(installed.join(", ")));
}

// "Untitled" is written to the "File" state file and compared when it is read back, and
// "Uncategorized" is a category like any other: a German screen must not change either.
void TestMainWindowLanguage::storedValuesStayUntranslated() {
    MainWindowHarness h;
    QCOMPARE(h.ui().addAllButton->text(), QStringLiteral("Alle hinzu"));
    QCOMPARE(h.state().masterListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Untitled"));

    h.state().masterList.setItems({QStringLiteral("Milch")});
    h.ui().addAllButton->click();
    QCOMPARE(h.yourList().count(), 1);
    QCOMPARE(h.yourList().at(0).category, QStringLiteral("Uncategorized"));
    QCOMPARE(h.ui().categoryBox->currentText(), QStringLiteral("Uncategorized"));

    // Adding the item changed Your List, so closing asks about saving it. The answer has to be
    // queued beforehand; the German text of the question is compared afterwards.
    h.fake.messages.expect(MessageAnswer::No);
    h.window.close();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.first().text,
             QStringLiteral("Ihre aktuelle Liste speichern?"));
    // Closing writes the title to the state file. The bytes are compared, so a translated title
    // would show here even if the screen looked right.
    QCOMPARE(fileBytes(h.dir.filePath(QStringLiteral("File"))), records({"Untitled"}));
}

// The patterns pick the files and the kind of export; only the words before them are read.
void TestMainWindowLanguage::fileDialogsTranslateOnlyTheDescriptions() {
    // run opens the dialog through a button or a menu entry; filter and fileName are what it must
    // ask for. A filter is a row of description and pattern pairs parted by "|", so the one for
    // the export holds three pairs in six parts.
    struct Case {
        const char* name;
        std::function<void(MainWindowHarness&)> run;
        FileDialogKind kind;
        QString filter;
        QString fileName;
    };
    const Case cases[] = {
        {"open Master List", [](MainWindowHarness& h) { h.ui().openMasterListButton->click(); },
         FileDialogKind::Open, QStringLiteral("Stammliste(*.drl)|*.drl"), QString()},
        {"open Your List", [](MainWindowHarness& h) { h.ui().openYourListButton->click(); },
         FileDialogKind::Open, QStringLiteral("Ihre Liste(*.yrl)|*.yrl"), QString()},
        {"save Your List", [](MainWindowHarness& h) { h.ui().saveYourListButton->click(); },
         FileDialogKind::Save, QStringLiteral("Ihre Liste(*.yrl)|*.yrl"),
         QStringLiteral("Untitled")},
        {"export Your List",
         [](MainWindowHarness& h) {
             h.window.menus().entry(QStringLiteral("mnuExportYour"))->trigger();
         },
         FileDialogKind::Save,
         QStringLiteral("Reiner Text(*.txt)|*.txt|Markdown-Checkliste(*.md)|*.md|"
                        "CSV für Tabellenkalkulationen(*.csv)|*.csv"),
         QStringLiteral("Untitled.txt")},
    };
    for (const Case& c : cases) {
        MainWindowHarness h;
        h.yourList().append(YourListEntry{QStringLiteral("Brot"), QString(), QString(),
                                          QStringLiteral("Brot"), QString(),
                                          QStringLiteral("Uncategorized")});
        // Cancelling is enough: the request is recorded for the checks below, and no file is read
        // or written.
        h.fake.files.expectCancel(c.kind);
        c.run(h);
        QVERIFY2(h.fake.allAnswersUsed(), c.name);
        QCOMPARE(h.fake.files.calls.size(), 1);
        const FileDialogRequest& request = h.fake.files.calls.first().request;
        // The inner parentheses make a QString first, because two character pointers cannot be
        // added.
        QVERIFY2(request.filter == c.filter, qPrintable(c.name + (": " + request.filter)));
        QVERIFY2(request.fileName == c.fileName, qPrintable(c.name + (": " + request.fileName)));
    }
}

// An item name goes into the step's name as typed: a "%2" in it is not a place for another text,
// and an "&" marks no access key.
void TestMainWindowLanguage::stepNamesKeepTheItemAsItIs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("undoCaption");
    QTest::newRow("plain") << QStringLiteral("Brot")
                           << QStringLiteral("&Rückgängig: „Brot“ löschen (Stammliste)");
    // Filling in the texts one after another would take the "%1" inside the item for a marker and
    // replace it. In the next row the item's "&" is doubled, which a menu draws as a single one,
    // while the "&" before "Rückgängig" does mark an access key.
    QTest::newRow("placeholders") << QStringLiteral("%1 bis %2")
                                  << QStringLiteral(
                                         "&Rückgängig: „%1 bis %2“ löschen (Stammliste)");
    QTest::newRow("ampersand") << QStringLiteral("Salz & Pfeffer")
                               << QStringLiteral(
                                      "&Rückgängig: „Salz && Pfeffer“ löschen (Stammliste)");
}

void TestMainWindowLanguage::stepNamesKeepTheItemAsItIs() {
    QFETCH(QString, item);
    QFETCH(QString, undoCaption);
    MainWindowHarness h;
    h.state().masterList.setItems({item});
    h.ui().masterListBox->setListIndex(0);
    h.ui().deleteMasterItemButton->click();
    QCOMPARE(h.state().masterList.count(), 0);
    // The local variable hides the function of the same name, hence the "::".
    QCOMPARE(::undoCaption(h), undoCaption);
}

void TestMainWindowLanguage::countedStepsUseThePluralForm() {
    MainWindowHarness h;
    h.state().masterList.setItems({QStringLiteral("Brot"), QStringLiteral("Milch")});
    h.ui().masterListBox->setSelected(0, true);
    h.ui().masterListBox->setSelected(1, true);
    // The signal is sent directly, because a real click would first change the selection to the
    // row under the pointer. With rows 0 and 1 selected the double click adds both, and the count
    // of 2 asks for the plural wording.
    emit h.ui().masterListBox->doubleClick();
    QCOMPARE(h.yourList().count(), 2);
    QCOMPARE(undoCaption(h), QStringLiteral("&Rückgängig: 2 Artikel hinzufügen (Ihre Liste)"));
}

QTEST_MAIN(TestMainWindowLanguage)
#include "tst_main_window_language.moc"
