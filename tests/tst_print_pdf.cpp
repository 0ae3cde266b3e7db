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
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

using namespace tallyvan;

namespace {

// Only the item and the category matter to these printouts. The display line is built from the
// same item, so the text looked for in the PDF is the text passed in here.
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// pdftotext's text of `pdf` with its layout kept, or a note of what went wrong.
QString pdfText(const QString& pdf) {
    // The final "-" sends the text to standard output, so no second file is needed. A failure
    // comes back as text instead of an empty string, which makes a failed comparison show its
    // cause.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished is also false when the tool cannot start or takes longer than 30 seconds, so
    // the exit code is read only after a normal wait.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Failures are not reported separately: a tool that did not run gives an empty string, which the
// caller's search for expected text then turns down.
QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A word as pdftotext -bbox places it on its page, in points from the paper's top left corner.
struct PlacedWord {
    QString text;
    // Pages count from 1, so 0 means that no page has been set.
    int page = 0;
    // Vertical positions grow downwards from the top edge, so `bottom` is larger than `top`.
    double left = 0, top = 0, right = 0, bottom = 0;
};

// An empty `error` means that the tool ran; callers check it before they use `paper` or `words`.
struct PlacedText {
    QSizeF paper; // of the first page, in points
    QList<PlacedWord> words;
    QString error;
};

// Walks once through the tool's HTML, taking page and word tags in the order they occur. A word
// gets the number of the last page tag before it: with tags in the order page, word, word, page,
// word, the words belong to pages 1, 1 and 2.
PlacedText placedWords(const QString& pdf) {
    PlacedText placed;
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        placed.error = QStringLiteral("pdftotext -bbox failed: ") +
                       QString::fromLocal8Bit(tool.readAllStandardError());
        return placed;
    }
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // Captures the page's width and height in points. Both patterns are static, so they are
    // compiled once and reused by later calls.
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    // Captures 1 to 4 are the left, top, right and bottom edges, and capture 5 is the text up to
    // the closing tag.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int pageNumber = 0;
    qsizetype at = 0;
    for (;;) {
        // Both searches start at the same place, and the nearer match is the one handled in this
        // round.
        const QRegularExpressionMatch nextPage = page.match(html, at);
        const QRegularExpressionMatch nextWord = word.match(html, at);
        // A page tag is taken only if it stands before the next word. Taking it earlier would
        // credit the remaining words of a page to the page after it.
        if (nextPage.hasMatch() &&
            (!nextWord.hasMatch() || nextPage.capturedStart() < nextWord.capturedStart())) {
            if (++pageNumber == 1)
                placed.paper =
                    QSizeF(nextPage.captured(1).toDouble(), nextPage.captured(2).toDouble());
            // Moving past the match keeps the same tag from being found again, so the loop comes
            // to an end.
            at = nextPage.capturedEnd();
            continue;
        }
        // Remaining page tags are dealt with above even when no word follows, so at this point
        // neither kind of tag is left.
        if (!nextWord.hasMatch())
            break;
        placed.words.append(
            PlacedWord{nextWord.captured(5), pageNumber, nextWord.captured(1).toDouble(),
                       nextWord.captured(2).toDouble(), nextWord.captured(3).toDouble(),
                       nextWord.captured(4).toDouble()});
        at = nextWord.capturedEnd();
    }
    return placed;
}

// An inch is 72 points or 25.4 mm, so a 15 mm margin comes to about 42.52 points.
constexpr double pointsPerMm = 72 / 25.4;

// Prints `entries` into `pdf` through the real printer; empty when all went well.
QString printToPdf(MainWindowHarness& h, const QList<YourListEntry>& entries, const QString& pdf,
                   const PrintFont& font = PrintFont{"Liberation Serif", false, false, 10, false}) {
    // The font goes into "DefFont" before the button is clicked, because the Print Options window
    // reads it when it loads.
    if (!writeDefFont(h.dir.path(), font))
        return QStringLiteral("DefFont could not be written");
    QtPrinter printer(QtPrinter::PdfOutput{pdf});
    // The main window now prints through a local object. It must be pointed back to the fake
    // before this function returns, since `printer` is destroyed then.
    h.window.context().services.printer = &printer;
    h.yourList().appendMany(entries);
    // Queues a click on "Print" for the options window that the next line opens.
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    // Restored before the first return that follows the printing, so a reported failure leaves no
    // dangling pointer either.
    h.window.context().services.printer = &h.fake.printer;
    // A message box during printing means that something went wrong; its text becomes the caller's
    // failure note.
    if (!h.fake.messages.requests.isEmpty())
        return h.fake.messages.requests.at(0).text;
    // QFile::copy does not overwrite, so a copy already in that folder stays as it was.
    if (const QString keep = qEnvironmentVariable("TALLYVAN_KEEP_PRINTOUT"); !keep.isEmpty())
        QFile::copy(pdf, QDir(keep).filePath(QFileInfo(pdf).fileName()));
    return {};
}

// Letters of the Arabic script, also in the shaped forms a PDF's text may carry.
bool isArabic(const QString& text) {
    // One matching character is enough, and an empty text gives false. The first range is the
    // Arabic block, where U+062E lies; the second takes in the presentation forms.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) ||
               (c.unicode() >= 0xFB50 && c.unicode() <= 0xFEFF);
    });
}

// The words are numbered, so a lost, repeated or misplaced one shows up: manyWords(3) gives "word1
// word2 word3".
QString manyWords(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so a missing tool gives
    // one clear message instead of a failure in each test.
    void initTestCase();
    void groupedExampleReadsBackInOrder();
    void longListBreaksPagesWithoutRepeatingTheTitle();
    void unwritablePdfIsReported();
    void everyLineStaysInsideTheMargins();
    void wideLinesWrapUnderTheirIndent();
    void rightToLeftEntryKeepsItsIndent();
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
    // With no file name set, QtPrinter has to ask for one, which is the path this test follows.
    device.setOutputFileName(QString());
    QtPrinter printer(device);
    h.window.context().services.printer = &printer;
    QVERIFY(writeDefFont(h.dir.path(), PrintFont{"Liberation Serif", false, false, 10, false}));

    // The entries are deliberately out of order. Grouping must give Bread with c, Drinks with a
    // and d, and Uncategorized with b, so the two Drinks entries have to come together.
    h.yourList().appendMany({entry("a", "Drinks"), entry("b", "Uncategorized"), entry("c", "Bread"),
                             entry("d", "Drinks")});
    // The title is used twice: "Picnic List" heads the printout and "Picnic.pdf" is the file name
    // offered in the save dialog.
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    const QString pdf = h.dir.filePath(QStringLiteral("Picnic.pdf"));
    // The save dialog opens while the print button's click is running, so its answer must be
    // queued first.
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
    // Indents, page breaks and blank lines are dropped here, which leaves only the order of the
    // printed lines to compare.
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
    // The white space after the name matters: a search for "LiberationSerif" alone would also
    // match the bold face found just above.
    QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("LiberationSerif\\s"))),
             qPrintable(fonts));

    // The next printout asks for its file again: the chosen name served one document only.
    h.fake.clearRecords();
    // Cancelling is enough here. The queued answer is used up only if the save dialog opens a
    // second time, which the last check confirms.
    h.fake.files.expectCancel(FileDialogKind::Save);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestPrintPdf::longListBreaksPagesWithoutRepeatingTheTitle() {
    MainWindowHarness h;
    // The file is named from the start, so this printer asks nothing and no save answer is queued.
    QtPrinter printer(QtPrinter::PdfOutput{h.dir.filePath(QStringLiteral("long.pdf"))});
    h.window.context().services.printer = &printer;
    for (int i = 0; i < 150; ++i)
        h.yourList().append(entry(QStringLiteral("entry %1").arg(i), "Uncategorized"));
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    // 150 entries must need more than one page. The exact number depends on font and paper, so
    // only the lower bound is checked.
    QVERIFY(printer.pagesStarted() >= 2);
    const QString text = pdfText(h.dir.filePath(QStringLiteral("long.pdf")));
    // No title was set, so "Untitled" is printed. A count of 1 over the whole document shows that
    // later pages do not repeat it.
    QCOMPARE(text.count(QStringLiteral("Untitled")), 1);
    QVERIFY(text.contains(QStringLiteral("entry 0")));
    QVERIFY(text.contains(QStringLiteral("entry 149")));
    // pdftotext ends each page with a form feed, so a printout of three pages has three of them.
    // The match shows that the printer's own count agrees with the file.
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
    // The folder does not exist, so the file cannot be created although the user has chosen a
    // valid name.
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
    // A failed printout must not leave the progress bar partly filled.
    QCOMPARE(h.ui().printProgress->percent(), 0);
    // The cursor was switched on once and off once, so the failure path restores it too.
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintPdf::everyLineStaysInsideTheMargins() {
    MainWindowHarness h;
    QList<YourListEntry> entries;
    for (int i = 0; i < 120; ++i) // onto a second page, so the bottom margin counts too
        entries.append(entry(QStringLiteral("entry %1").arg(i), i % 2 ? "Drinks" : "Bread"));
    const QString pdf = h.dir.filePath(QStringLiteral("margins.pdf"));
    const QString failure = printToPdf(h, entries, pdf);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const PlacedText placed = placedWords(pdf);
    QVERIFY2(placed.error.isEmpty(), qPrintable(placed.error));
    // 120 entries of two words each make 240, and the title and the headings add a few more. A
    // smaller count would mean that text was lost or not read.
    QVERIFY(placed.words.size() > 240);
    // The bottom margin is only put to the test if the first page is full and the text runs on.
    QVERIFY(placed.words.last().page >= 2);
    // 15 mm is about 42.52 points, so words may begin from about 42.02 points onwards.
    const double margin = 15 * pointsPerMm - 0.5; // pdftotext rounds a little
    for (const PlacedWord& word : placed.words) {
        // Built for each word so that a failure names the word, its page and its box.
        const QString where = QStringLiteral("%1 on page %2 at %3,%4 to %5,%6")
                                  .arg(word.text)
                                  .arg(word.page)
                                  .arg(word.left)
                                  .arg(word.top)
                                  .arg(word.right)
                                  .arg(word.bottom);
        QVERIFY2(word.left >= margin && word.top >= margin, qPrintable(where));
        // Right and bottom edges are measured from the paper's far sides. The size of the first
        // page serves for the later pages as well.
        QVERIFY2(word.right <= placed.paper.width() - margin, qPrintable(where));
        QVERIFY2(word.bottom <= placed.paper.height() - margin, qPrintable(where));
    }
}

// Nothing is lost at the paper's edge: the rest of a wide line follows on the next lines, under
// the indent the line began with; the printing command still hands the line over whole.
void TestPrintPdf::wideLinesWrapUnderTheirIndent() {
    MainWindowHarness h;
    const QString words = manyWords(60);
    // With no space in it, this entry offers no place to wrap, so the printer has to break inside
    // the word.
    const QString oneWord = QString(300, QLatin1Char('w'));
    const QString pdf = h.dir.filePath(QStringLiteral("wide.pdf"));
    const QString failure = printToPdf(
        h, {entry(words, "Bread"), entry(oneWord, "Bread"), entry("tail", "Bread")}, pdf);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const PlacedText placed = placedWords(pdf);
    QVERIFY2(placed.error.isEmpty(), qPrintable(placed.error));
    // The half point is added here because this is an upper limit; it allows for the rounding in
    // pdftotext's figures.
    const double rightEdge = placed.paper.width() - 15 * pointsPerMm + 0.5;

    QStringList seen;
    for (const PlacedWord& word : placed.words)
        seen.append(word.text);
    QCOMPARE(seen.first(), QStringLiteral("Untitled"));
    // Every word of the wide entry, in order, and nothing of them cut.
    const qsizetype first = seen.indexOf(QStringLiteral("word1"));
    // indexOf gives -1 for a missing word, and index 0 is the title, so a valid position is above
    // 0.
    QVERIFY(first > 0);
    QCOMPARE(seen.mid(first, 60), words.split(QLatin1Char(' ')));
    const double indent = placed.words.at(first).left;
    const double headingLeft = placed.words.at(seen.indexOf(QStringLiteral("Bread"))).left;
    // The entry must start clearly to the right of its heading. Otherwise the later checks would
    // pass with lines that merely begin at the page margin.
    QVERIFY(indent > headingLeft + 1);
    int linesOfWords = 0;
    double lastTop = -1;
    for (qsizetype i = first; i < first + 60; ++i) {
        const PlacedWord& word = placed.words.at(i);
        QVERIFY2(word.right <= rightEdge, qPrintable(word.text));
        // Words on one line share almost the same top, so a step down of more than a point marks a
        // new line. Starting lastTop at -1 makes the first word count as one.
        if (word.top > lastTop + 1) { // the first word of a printed line
            ++linesOfWords;
            QVERIFY2(qAbs(word.left - indent) < 0.5, qPrintable(word.text));
            lastTop = word.top;
        }
    }
    // If all 60 words fitted on one line, nothing would have wrapped and the indent checks would
    // prove little.
    QVERIFY(linesOfWords >= 2);
    // A single word wider than the page is broken, not cut: all its letters are printed.
    QString letters;
    // The pieces of the long word follow the 60 numbered ones and consist of the letter w, so the
    // loop stops at "tail".
    for (qsizetype i = first + 60; i < seen.size() && seen.at(i).startsWith(QLatin1Char('w'));
         ++i) {
        const PlacedWord& word = placed.words.at(i);
        QVERIFY2(word.right <= rightEdge, qPrintable(word.text));
        // Each piece fills a line of its own, so each must begin at the same indent as the words
        // above.
        QVERIFY2(qAbs(word.left - indent) < 0.5, qPrintable(word.text));
        letters += word.text;
    }
    // Joined together, the pieces must give back all 300 letters.
    QCOMPARE(letters, oneWord);
    QCOMPARE(seen.last(), QStringLiteral("tail"));
}

// The Arabic entry stands between two left-to-right ones of the same category, so all three should
// share one indent.
void TestPrintPdf::rightToLeftEntryKeepsItsIndent() {
    MainWindowHarness h;
    const QString bread = QStringLiteral("\u062E\u0628\u0632"); // Arabic for bread
    const QString pdf = h.dir.filePath(QStringLiteral("rtl.pdf"));
    const QString failure =
        printToPdf(h, {entry("loaf", "Bread"), entry(bread, "Bread"), entry("rolls", "Bread")}, pdf,
                   PrintFont{"DejaVu Sans", false, false, 10, false});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const PlacedText placed = placedWords(pdf);
    QVERIFY2(placed.error.isEmpty(), qPrintable(placed.error));
    // -1 means "not found". For the Arabic entry the smallest left edge is kept, because its
    // letters may arrive as separate words and the one furthest left marks where the line begins
    // on the page.
    double heading = -1, loaf = -1, arabic = -1, rolls = -1;
    for (const PlacedWord& word : placed.words) {
        if (word.text == QLatin1String("Bread"))
            heading = word.left;
        else if (word.text == QLatin1String("loaf"))
            loaf = word.left;
        else if (word.text == QLatin1String("rolls"))
            rolls = word.left;
        else if (isArabic(word.text)) // pdftotext may give each shaped letter as a word
            arabic = arabic < 0 ? word.left : std::min(arabic, word.left);
    }
    // Missing words are caught here, before a leftover -1 could enter the comparisons of position.
    QVERIFY(heading >= 0 && loaf >= 0 && rolls >= 0);
    QVERIFY2(arabic >= 0, "the Arabic entry is missing from the printout");
    QVERIFY(loaf > heading + 1);
    // Compared in tenths of a point: 50.04 and 49.96 both become 500 and count as equal.
    QCOMPARE(qRound(rolls * 10), qRound(loaf * 10));
    // The Arabic entry gets a wider tolerance of half a point, and the message gives both
    // positions. An entry pushed to the right margin would miss the indent by far more.
    QVERIFY2(qAbs(arabic - loaf) < 0.5,
             qPrintable(QStringLiteral("indent %1, Arabic entry at %2").arg(loaf).arg(arabic)));
}

// QTEST_MAIN supplies the application object that the windows and QPrinter need, and the moc
// output is included after it because the test class lives in this .cpp file.
QTEST_MAIN(TestPrintPdf)
#include "tst_print_pdf.moc"
