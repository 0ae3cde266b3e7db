// The print preview of Your List: the "Preview" button of the Print Options window, what the
// preview shows against what is printed, a print from the preview, and Qt's real preview drawn by
// the printer's own code and printed into a PDF file.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "platform/list_box.h"
#include "platform/qt_print_preview.h"
#include "platform/qt_printer.h"
#include "printing/def_font_file.h"
#include "printing/print_your_list.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace tallyvan;

namespace {

YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// `count` entries; with categories, spread over three of them in no sorted order.
QList<YourListEntry> entries(int count, bool categorized) {
    static const QStringList categories = {QStringLiteral("Produce"), QStringLiteral("Bakery"),
                                           QStringLiteral("Dairy")};
    QList<YourListEntry> list;
    for (int i = 0; i < count; ++i)
        list.append(entry(QStringLiteral("entry %1").arg(i),
                          categorized ? categories.at(i % 3) : QStringLiteral("Uncategorized")));
    return list;
}

QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

QPushButton* previewButton(QWidget& window) {
    return button(window, "previewButton");
}

int pdfPages(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        pages.match(QString::fromUtf8(tool.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed on %1>").arg(pdf);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QAction* previewPrintAction(QPrintPreviewDialog& dialog) {
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Print"))
            return action;
    return nullptr;
}

const PrintFont serif{QStringLiteral("Liberation Serif"), false, false, 10, false};
const PrintFont mono{QStringLiteral("Liberation Mono"), true, false, 10.5, false};

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    void buttonPlaceNameAndKeys();
    void previewShowsWhatIsPrinted_data();
    void previewShowsWhatIsPrinted();
    void previewThenCancelPrintsNothing();
    void printFromPreviewIsThePrintout_data();
    void printFromPreviewIsThePrintout();
    void failedPrintFromPreviewIsToldAndWindowStays();
    void realPreviewPagesMatchThePrintedPdf_data();
    void realPreviewPagesMatchThePrintedPdf();
};

void TestPrintPreview::buttonPlaceNameAndKeys() {
    MainWindowHarness h;
    PrintOptionsWindow window(h.window.context(), &h.window);
    QPushButton* preview = previewButton(window);
    QVERIFY(preview);
    QCOMPARE(preview->text(), QStringLiteral("Pre&view"));
    QCOMPARE(preview->accessibleName(), QStringLiteral("Print preview"));
    QVERIFY(!preview->autoDefault());
    // In a free place: it overlaps no other control and lies inside the unchanged window.
    QCOMPARE(window.size(), QSize(268, 261));
    QVERIFY(window.rect().contains(preview->geometry()));
    for (QWidget* other : window.findChildren<QWidget*>())
        if (other != preview && other->parentWidget() == &window && other->isVisibleTo(&window))
            QVERIFY2(!other->geometry().intersects(preview->geometry()),
                     qPrintable(other->objectName()));
    // Its access key is the window's only one with that letter.
    for (QPushButton* other : window.findChildren<QPushButton*>())
        if (other != preview)
            QVERIFY2(!other->text().contains(QStringLiteral("&v"), Qt::CaseInsensitive),
                     qPrintable(other->objectName()));
    // Tab reaches it after the font example and before "Print".
    QCOMPARE(window.findChild<QLineEdit*>("Text2")->nextInFocusChain(), preview);
    QCOMPARE(preview->nextInFocusChain(), button(window, "SSCommand3"));

    // Alt+V opens the preview; Enter on the focused button does too.
    h.yourList().append(entry("tea", "Uncategorized"));
    bool visibleAfter = false;
    bool altOpened = false;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        // Access keys reach only the active window.
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) {
            button(w, "SSCommand4")->click();
            return;
        }
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        // A key-pressed button clicks after its short press animation.
        altOpened = QTest::qWaitFor([&] { return h.fake.preview.shown == 1; }, 5000);
        button(w, "SSCommand3")->setFocus();
        previewButton(w)->setFocus();
        QTest::keyClick(&w, Qt::Key_Return);
        visibleAfter = w.isVisible();
        button(w, "SSCommand4")->click();
    });
    h.ui().printButton->click();
    QVERIFY(altOpened);
    QCOMPARE(h.fake.preview.shown, 2);
    QVERIFY(visibleAfter);
    QVERIFY(h.fake.printer.lines.isEmpty());
}

void TestPrintPreview::previewShowsWhatIsPrinted_data() {
    QTest::addColumn<QList<YourListEntry>>("list");
    QTest::newRow("plain") << entries(5, false);
    QTest::newRow("grouped") << entries(7, true);
}

// The preview is drawn by the printout's own steps, in the font chosen in the window, and leaves
// the progress bar and the category headings of the program alone.
void TestPrintPreview::previewShowsWhatIsPrinted() {
    QFETCH(QList<YourListEntry>, list);
    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(), serif));
    h.yourList().appendMany(list);
    h.fake.fonts.expect(mono);
    int progressAfterPreview = -1;
    int scratchAfterPreview = -1;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        button(w, "SSCommand1")->click(); // the font is changed, not saved
        previewButton(w)->click();
        progressAfterPreview = h.ui().printProgress->percent();
        scratchAfterPreview = h.state().scratchCategories.count();
        button(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.preview.shown, 1);
    QCOMPARE(progressAfterPreview, 0);
    QCOMPARE(scratchAfterPreview, 0);
    QCOMPARE(h.fake.printer.documents, 1);
    QVERIFY(h.fake.printer.lines.size() > list.size());
    QCOMPARE(h.fake.preview.lines, h.fake.printer.lines);
    QCOMPARE(h.fake.preview.lines.last().font.family, mono.family);
    QCOMPARE(h.fake.preview.lines.last().font.pointSize, mono.pointSize);
}

void TestPrintPreview::previewThenCancelPrintsNothing() {
    MainWindowHarness h;
    h.yourList().appendMany(entries(3, false));
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        previewButton(w)->click();
        button(w, "SSCommand4")->click();
    });
    h.ui().printButton->click();
    QCOMPARE(h.fake.preview.shown, 1);
    QCOMPARE(h.fake.preview.lines.size(), 5); // title, gap, three entries
    QVERIFY(h.fake.printer.lines.isEmpty());
    QCOMPARE(h.fake.printer.documents, 0);
    QCOMPARE(h.state().PrintCancel, qint16(-1));
    QVERIFY(!h.window.printYourList().optionsWindow());
}

void TestPrintPreview::printFromPreviewIsThePrintout_data() {
    QTest::addColumn<QList<YourListEntry>>("list");
    QTest::addColumn<QStringList>("headings"); // the category headings kept after the printout
    QTest::newRow("plain") << entries(4, false) << QStringList();
    QTest::newRow("grouped") << entries(6, true) << QStringList({"Bakery", "Dairy", "Produce"});
}

// Printed from the preview, the printout is made once, the window is left as "Print" leaves it
// (hidden, still loaded), and the command ends as after "Print".
void TestPrintPreview::printFromPreviewIsThePrintout() {
    QFETCH(QList<YourListEntry>, list);
    QFETCH(QStringList, headings);
    MainWindowHarness h;
    h.yourList().appendMany(list);
    h.fake.preview.printsFromPreview = true;
    whenPrintOptionsShown([](PrintOptionsWindow& w) { previewButton(w)->click(); });
    h.ui().printButton->click();
    QCOMPARE(h.fake.preview.shown, 1);
    QCOMPARE(h.fake.printer.documents, 1);
    QCOMPARE(h.fake.printer.lines, h.fake.preview.lines);
    QVERIFY(h.fake.messages.requests.isEmpty());
    PrintOptionsWindow* options = h.window.printYourList().optionsWindow();
    QVERIFY(options);
    QVERIFY(options->isHidden());
    QCOMPARE(h.state().PrintCancel, qint16(0));
    QCOMPARE(h.state().scratchCategories.items(), headings);
    QCOMPARE(h.ui().printProgress->percent(), 0);
    QCOMPARE(h.window.focusWidget(), h.ui().yourListBox);
    QVERIFY(!h.fake.cursor.waiting());
}

void TestPrintPreview::failedPrintFromPreviewIsToldAndWindowStays() {
    MainWindowHarness h;
    h.yourList().appendMany(entries(4, true));
    h.fake.preview.printsFromPreview = true;
    h.fake.printer.failAtLine = 3;
    h.fake.messages.expect(
        MessageAnswer::Ok,
        QStringLiteral("Your List was not printed. The printer is out of paper."));
    bool visibleAfter = false;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        previewButton(w)->click();
        visibleAfter = w.isVisible();
        button(w, "SSCommand4")->click();
    });
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QVERIFY(visibleAfter);
    QCOMPARE(h.fake.printer.aborted, 1);
    QCOMPARE(h.fake.printer.lines.size(), 3);
    QCOMPARE(h.state().scratchCategories.count(), 0);
    QCOMPARE(h.ui().printProgress->percent(), 0);
}

void TestPrintPreview::realPreviewPagesMatchThePrintedPdf_data() {
    QTest::addColumn<bool>("categorized");
    QTest::newRow("plain") << false;
    QTest::newRow("grouped") << true;
}

// Qt's own preview over the shared printer, with no printer on the machine: its pages, and the
// PDF its print button makes, are those of the Print button's PDF.
void TestPrintPreview::realPreviewPagesMatchThePrintedPdf() {
    QFETCH(bool, categorized);
    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(), serif));
    h.yourList().appendMany(entries(150, categorized));

    // The Print button's PDF.
    const QString printed = h.dir.filePath(QStringLiteral("printed.pdf"));
    {
        QtPrinter printer(QtPrinter::PdfOutput{printed});
        h.window.context().services.printer = &printer;
        answerPrintOptions("SSCommand3");
        h.ui().printButton->click();
        h.window.context().services.printer = &h.fake.printer;
    }
    QVERIFY2(h.fake.messages.requests.isEmpty(),
             qPrintable(h.fake.messages.requests.value(0).text));
    const int printedPages = pdfPages(printed);
    QVERIFY2(printedPages >= 3, qPrintable(QString::number(printedPages)));

    // The preview, printed from its own print button into a file named in Qt's file dialog.
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString());
    device.setCopyCount(3); // left over; the preview must not keep copies either
    QtPrintPreview preview(device, &h.window);
    h.window.context().services.preview = &preview;
    const QString fromPreview = h.dir.filePath(QStringLiteral("from preview.pdf"));
    int previewPages = -1;
    bool printActionFound = false;
    bool fileBoxFound = false;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        whenModalShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
            auto* widget = dialog.findChild<QPrintPreviewWidget*>();
            previewPages = widget ? widget->pageCount() : -1;
            // TALLYVAN_SCREENSHOTS=<folder> keeps a picture of the preview to look at.
            if (const QString folder = qEnvironmentVariable("TALLYVAN_SCREENSHOTS");
                !folder.isEmpty())
                dialog.grab().save(QDir(folder).filePath(
                    QStringLiteral("print_preview_%1.png")
                        .arg(categorized ? QStringLiteral("grouped") : QStringLiteral("plain"))));
            QAction* print = previewPrintAction(dialog);
            printActionFound = print != nullptr;
            if (!print) {
                dialog.reject();
                return;
            }
            // Qt's preview prints through the print dialog; without a printer that dialog
            // prints to the PDF file named in its file box.
            whenModalShown<QPrintDialog>([&](QPrintDialog& printDialog) {
                auto* fileBox = printDialog.findChild<QLineEdit*>(QStringLiteral("filename"));
                fileBoxFound = fileBox != nullptr;
                if (!fileBox) {
                    printDialog.reject();
                    return;
                }
                fileBox->setText(fromPreview);
                static_cast<QDialog&>(printDialog).accept();
            });
            print->trigger();
        });
        previewButton(w)->click();
        if (w.isVisible()) // the print from the preview did not end the command
            button(w, "SSCommand4")->click();
    });
    h.ui().printButton->click();
    h.window.context().services.preview = &h.fake.preview;

    QVERIFY(printActionFound);
    QVERIFY(fileBoxFound);
    QVERIFY2(h.fake.messages.requests.isEmpty(),
             qPrintable(h.fake.messages.requests.value(0).text));
    QCOMPARE(previewPages, printedPages);
    QCOMPARE(pdfPages(fromPreview), printedPages);
    QCOMPARE(pdfText(fromPreview), pdfText(printed));
    QCOMPARE(h.state().PrintCancel, qint16(0));
    // The file named in the preview served its print only, and copies go back to one.
    QCOMPARE(device.outputFileName(), QString());
    QCOMPARE(device.copyCount(), 1);
}

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
