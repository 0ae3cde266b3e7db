// The real printer path end to end: Your List printed by the main window through QPrinter into a
// PDF file (the machine has no printer, so the user names the file), read back with pdftotext.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "platform/qt_printer.h"
#include "printing/def_font_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace tallyvan;

namespace {

YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// pdftotext's text of `pdf` with its layout kept, or a note of what went wrong.
QString pdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void groupedExampleReadsBackInOrder();
    void longListBreaksPagesWithoutRepeatingTheTitle();
    void unwritablePdfIsReported();
};

void TestPrintPdf::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/install-deps.sh (poppler-utils)");
}

void TestPrintPdf::groupedExampleReadsBackInOrder() {
    MainWindowHarness h;
    // A printer that has no device yet: Qt's own state when the system offers no printer.
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString());
    QtPrinter printer(device);
    h.window.context().services.printer = &printer;
    QVERIFY(writeDefFont(h.dir.path(), PrintFont{"Liberation Serif", false, false, 10, false}));

    h.yourList().appendMany({entry("a", "Drinks"), entry("b", "Uncategorized"), entry("c", "Bread"),
                             entry("d", "Drinks")});
    h.ui().yourListTitle->setText(QStringLiteral("Picnic"));
    const QString pdf = h.dir.filePath(QStringLiteral("Picnic.pdf"));
    h.fake.files.expectSave(pdf);
    QString printerBox;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        printerBox = w.findChild<QLineEdit*>(QStringLiteral("Text4"))->text();
        printOptionsButton(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(printerBox, QtPrinter::noPrinterName());
    QCOMPARE(h.fake.files.calls.at(0).request.fileName, QStringLiteral("Picnic.pdf"));
    QVERIFY(h.fake.messages.requests.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // TALLYVAN_KEEP_PRINTOUT=<folder> keeps a copy to look at (pdftoppm -png).
    if (const QString keep = qEnvironmentVariable("TALLYVAN_KEEP_PRINTOUT"); !keep.isEmpty())
        QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("Picnic.pdf")));

    QStringList lines;
    for (const QString& line : pdfText(pdf).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().remove(QLatin1Char('\f'));
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    QCOMPARE(lines,
             QStringList({"Picnic List", "Bread", "c", "Drinks", "a", "d", "Uncategorized", "b"}));
    // Headings in bold, entries in the plain face of the same family.
    const QString fonts = toolOutput(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif-Bold")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("LiberationSerif\\s"))),
             qPrintable(fonts));

    // The next printout asks for its file again: the chosen name served one document only.
    h.fake.clearRecords();
    h.fake.files.expectCancel(FileDialogKind::Save);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestPrintPdf::longListBreaksPagesWithoutRepeatingTheTitle() {
    MainWindowHarness h;
    QtPrinter printer(QtPrinter::PdfOutput{h.dir.filePath(QStringLiteral("long.pdf"))});
    h.window.context().services.printer = &printer;
    for (int i = 0; i < 150; ++i)
        h.yourList().append(entry(QStringLiteral("entry %1").arg(i), "Uncategorized"));
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QVERIFY(printer.pagesStarted() >= 2);
    const QString text = pdfText(h.dir.filePath(QStringLiteral("long.pdf")));
    QCOMPARE(text.count(QStringLiteral("Untitled")), 1);
    QVERIFY(text.contains(QStringLiteral("entry 0")));
    QVERIFY(text.contains(QStringLiteral("entry 149")));
    QCOMPARE(text.count(QLatin1Char('\f')), printer.pagesStarted());
}

void TestPrintPdf::unwritablePdfIsReported() {
    MainWindowHarness h;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString());
    QtPrinter printer(device);
    h.window.context().services.printer = &printer;
    h.yourList().append(entry("tea", "Drinks"));
    const QString pdf = h.dir.filePath(QStringLiteral("no such folder/Untitled.pdf"));
    h.fake.files.expectSave(pdf);
    h.fake.messages.expect(MessageAnswer::Ok);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.size(), 1);
    QCOMPARE(
        h.fake.messages.requests.at(0).text,
        QStringLiteral("Your List was not printed. The file %1 could not be written.").arg(pdf));
    QCOMPARE(h.ui().printProgress->percent(), 0);
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestPrintPdf)
#include "tst_print_pdf.moc"
