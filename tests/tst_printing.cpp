// Printing Your List through the fake printer: both printouts line by line with their fonts, the
// progress bar, the wait cursor, the category view hidden first, the messages and the stops.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "fakes/test_files.h"
#include "main_window/category_view.h"
#include "platform/list_box.h"
#include "printing/def_font_file.h"
#include "printing/print_your_list.h"

#include <QLabel>
#include <QPushButton>

using namespace tallyvan;

namespace {

// The display line is built from the item alone, and the other fields stay empty, so the expected
// printouts below can quote the item text as it stands.
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// The two Drinks entries stand apart, and the categories are not in sorted order, so a correct
// grouped printout must both sort the headings and gather a and d under one of them.
QList<YourListEntry> picnic() {
    return {entry("a", "Drinks"), entry("b", "Uncategorized"), entry("c", "Bread"),
            entry("d", "Drinks")};
}

// Takes the size first, while PrintFont takes bold, italic, size and underline in that order.
// Italic is on by default because the "DefFont" written by Printing has it on, and a printout
// keeps that flag on its title, headings and entries alike.
PrintFont font(double size, bool bold, bool underline = false, bool italic = true) {
    return PrintFont{QStringLiteral("Liberation Serif"), bold, italic, size, underline};
}

const QString nothingToPrint = QStringLiteral("there's no items in Your List to print.");

// A main window whose print font comes from "DefFont": Liberation Serif, bold off, italic on, 10.
struct Printing : MainWindowHarness {
    // The font is written when the main window already exists. The tests still expect it in their
    // printouts, so the print code must not read the font before this point.
    Printing() {
        QVERIFY(writeDefFont(dir.path(),
                             PrintFont{QStringLiteral("Liberation Serif"), false, true, 10}));
    }
    // The answer has to be set up before the click, because the click runs the whole command,
    // Print Options window included, and returns when it has ended. Results can therefore be
    // checked right after print(). "SSCommand3" is the window's Print button and "SSCommand4" its
    // Cancel button. With an empty Your List no window comes up to take the answer, so that test
    // clicks printButton itself.
    void print(const char* answer = "SSCommand3") {
        answerPrintOptions(answer);
        ui().printButton->click();
    }
};

// Records the progress bar at every printed line.
class ProgressWatchingPrinter : public FakePrinter {
public:
    // The bar is borrowed from the main window, so a test declares its harness before this printer
    // to keep the bar alive for as long as the printer can read it.
    explicit ProgressWatchingPrinter(const ProgressPanel* bar) : m_bar(bar) {}
    // The bar is read before the line is passed on, so each value is what the user sees as that
    // line arrives, before the step made for it. Blank lines count too: bars holds one value for
    // each call.
    void printLine(const QString& text) override {
        bars.append(m_bar->percent());
        FakePrinter::printLine(text);
    }
    QList<int> bars;

private:
    const ProgressPanel* m_bar;
};

} // namespace

// Tests that print make a new harness for each printout setup, so no title, scratch category or
// recorded call carries over from one test or data row to the next.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void groupedPrintoutOfTheExample();
    void plainPrintoutWhenEveryEntryIsUncategorized();
    void groupingFollowsExactCategories_data();
    void groupingFollowsExactCategories();
    void singleEntryIsPrintedWhole_data();
    void singleEntryIsPrintedWhole();
    void progressStep_data();
    void progressStep();
    void progressClimbsAndEndsAtZero();
    void emptyYourListShowsTheMessageOnly();
    void cancelTouchesNothing();
    void yourListEmptiedByAQueuedEventShowsTheMessage();
    void shownCategoryViewIsHiddenFirst();
    void noDefFontPrintsInTheApplicationFontAt10_data();
    void noDefFontPrintsInTheApplicationFontAt10();
    void failingPrinterIsReported_data();
    void failingPrinterIsReported();
    void noPrinterAsksForAPdfFile();
    void cancelledPdfDialogPrintsNothing();
    void wideLinesAreNeitherCutNorWrapped();
};

void TestPrinting::groupedPrintoutOfTheExample() {
    Printing h;
    h.yourList().appendMany(picnic());
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    h.print();

    // One entry with a real category is enough for the grouped form: the title gains " List",
    // headings come in sorted order, and entries are indented by two spaces. With a "DefFont" size
    // of 10 the title is 15, headings 12 and entries 10. The blank line under the title keeps the
    // title's size but neither its bold nor its underline. Blank lines between groups have the
    // entry size, and none follows the last group.
    const QList<PrintedLine> expected = {
        {"Picnic List", font(15, true, true)},
        {"", font(15, false)},
        {"Bread", font(12, true)},
        {"  c", font(10, false)},
        {"", font(10, false)},
        {"Drinks", font(12, true)},
        {"  a", font(10, false)},
        {"  d", font(10, false)},
        {"", font(10, false)},
        {"Uncategorized", font(12, true)},
        {"  b", font(10, false)},
    };
    QCOMPARE(h.fake.printer.lines, expected);
    QCOMPARE(h.fake.printer.documents, 1);
    // The wait cursor while printing, the normal pointer after.
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    // Pending events get one chance to run per printout, not one per line: eleven lines were
    // printed here.
    QCOMPARE(h.fake.pump.pumps, 1);
    QCOMPARE(h.ui().printProgress->percent(), 0);
    QCOMPARE(h.window.focusWidget(), h.ui().yourListBox);
    // The grouped printout leaves its categories in the scratch box.
    QCOMPARE(h.state().scratchCategories.items(),
             QStringList({"Bread", "Drinks", "Uncategorized"}));
    QVERIFY(h.fake.messages.requests.isEmpty());
}

// With no other category in Your List the title stays without " List", and there are no headings
// and no indents.
void TestPrinting::plainPrintoutWhenEveryEntryIsUncategorized() {
    Printing h;
    h.yourList().appendMany({entry("salt", "Uncategorized"), entry("pepper", "Uncategorized")});
    h.print();
    const QList<PrintedLine> expected = {
        {"Untitled", font(15, true, true)},
        {"", font(15, false)},
        {"salt", font(10, false)},
        {"pepper", font(10, false)},
    };
    QCOMPARE(h.fake.printer.lines, expected);
    QCOMPARE(h.fake.printer.documents, 1);
    // The plain form leaves no category in the scratch box, where the grouped form would have left
    // its headings.
    QCOMPARE(h.state().scratchCategories.count(), 0);
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QCOMPARE(h.window.focusWidget(), h.ui().yourListBox);
}

void TestPrinting::groupingFollowsExactCategories_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<QStringList>("texts");

    // The plain form needs an exact match with "Uncategorized" for every entry. The lower-case y
    // fails it, so both spellings become headings.
    QTest::newRow("lower-case uncategorized makes the printout grouped")
        << QList<YourListEntry>{entry("x", "Uncategorized"), entry("y", "uncategorized")}
        << QStringList{"Untitled List", "", "Uncategorized", "  x", "", "uncategorized", "  y"};
    QTest::newRow("fruit and Fruit are two headings")
        << QList<YourListEntry>{entry("apple", "Fruit"), entry("tea", "Drinks"),
                                entry("pear", "fruit")}
        << QStringList{"Untitled List", "",        "Drinks", "  tea", "",
                       "Fruit",         "  apple", "",       "fruit", "  pear"};
    // Z collects 1, 3 and 5, and A collects 2 and 4. Sorting applies to the headings, while
    // entries keep their order in Your List.
    QTest::newRow("entries far apart print together in Your List order")
        << QList<YourListEntry>{entry("1", "Z"), entry("2", "A"), entry("3", "Z"), entry("4", "A"),
                                entry("5", "Z")}
        << QStringList{"Untitled List", "", "A", "  2", "  4", "", "Z", "  1", "  3", "  5"};
}

void TestPrinting::groupingFollowsExactCategories() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(QStringList, texts);
    Printing h;
    h.yourList().appendMany(entries);
    h.print();
    QCOMPARE(h.fake.printer.texts(), texts);
}

void TestPrinting::singleEntryIsPrintedWhole_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << "Uncategorized" << QStringList{"Untitled", "", "tea"};
    QTest::newRow("grouped") << "Drinks" << QStringList{"Untitled List", "", "Drinks", "  tea"};
}

void TestPrinting::singleEntryIsPrintedWhole() {
    QFETCH(QString, category);
    QFETCH(QStringList, texts);
    Printing h;
    ProgressWatchingPrinter printer(h.ui().printProgress);
    // The services hold a pointer to the printer, so replacing it before the command redirects
    // this printout. Lines and documents must then be read from this printer, as h.fake.printer
    // gets none.
    h.window.context().services.printer = &printer;
    h.yourList().append(entry("tea", category));
    h.print();
    QCOMPARE(printer.texts(), texts);
    QCOMPARE(printer.documents, 1);
    // A single entry steps by 100: the bar is full from the first entry on, and 0 after.
    QCOMPARE(printer.bars.last(), 100);
    QCOMPARE(h.ui().printProgress->percent(), 0);
}

// The rows fit 100 divided by one less than the count, rounded down: 3 entries give 100 / 2 = 50,
// 101 give 100 / 100 = 1, and 102 give 100 / 101 = 0. A single entry would mean dividing by zero,
// so its 100 is a case of its own.
void TestPrinting::progressStep_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::newRow("1") << 1 << 100;
    QTest::newRow("2") << 2 << 100;
    QTest::newRow("3") << 3 << 50;
    QTest::newRow("11") << 11 << 10;
    QTest::newRow("101") << 101 << 1;
    QTest::newRow("102") << 102 << 0;
}

void TestPrinting::progressStep() {
    QFETCH(int, count);
    QFETCH(int, step);
    QCOMPARE(PrintYourList::progressStep(count), step);
}

void TestPrinting::progressClimbsAndEndsAtZero() {
    // Plain, 11 entries: step 10, the bar starts at 20 and climbs by 10 after each entry.
    {
        Printing h;
        ProgressWatchingPrinter printer(h.ui().printProgress);
        h.window.context().services.printer = &printer;
        for (int i = 0; i < 11; ++i)
            h.yourList().append(entry(QString::number(i), "Uncategorized"));
        h.print();
        // The title and the blank line come at 0, then entry i at 20 + 10 * i. Entry 8 reaches
        // 100; entries 9 and 10 would come at 110 and 120 but are held at 100.
        QCOMPARE(printer.bars, QList<int>({0, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}));
        QCOMPARE(h.ui().printProgress->percent(), 0);
    }
    // Grouped, 11 entries: the bar moves for every entry under every heading.
    {
        Printing h;
        ProgressWatchingPrinter printer(h.ui().printProgress);
        h.window.context().services.printer = &printer;
        // Entry 3 alone is in B, so the pass for A meets an entry it does not print. The bar steps
        // for it all the same, which shows as the jump from 40 at entry 2 to 60 at entry 4.
        for (int i = 0; i < 11; ++i)
            h.yourList().append(entry(QString::number(i), i == 3 ? "B" : "A"));
        h.print();
        // title 0; gap, heading A at 20; entries 0..2 at 20, 30, 40; entry 3 skipped (50);
        // entries 4..10 at 60..100 (capped); gap, heading B and entry 3 at 100.
        QCOMPARE(printer.bars,
                 QList<int>({0, 20, 20, 20, 30, 40, 60, 70, 80, 90, 100, 100, 100, 100, 100, 100}));
        QCOMPARE(h.ui().printProgress->percent(), 0);
    }
    // 102 entries: step 0, the bar stays at 0 throughout.
    {
        Printing h;
        ProgressWatchingPrinter printer(h.ui().printProgress);
        h.window.context().services.printer = &printer;
        for (int i = 0; i < 102; ++i)
            h.yourList().append(entry(QString::number(i), "Uncategorized"));
        h.print();
        // 104 lines are the title, the blank line and 102 entries. Checking the size as well as
        // the zeros proves that a step of 0 stops the bar but not the printout.
        QCOMPARE(printer.bars.size(), 104);
        QCOMPARE(printer.bars.count(0), 104);
    }
}

void TestPrinting::emptyYourListShowsTheMessageOnly() {
    Printing h;
    h.fake.messages.expect(MessageAnswer::Ok, nothingToPrint);
    h.ui().printButton->click(); // no Print Options window is shown
    QCOMPARE(h.fake.messages.requests, QList<MessageRequest>({MessageRequest{nothingToPrint}}));
    QVERIFY(h.fake.printer.lines.isEmpty());
    QCOMPARE(h.fake.printer.documents, 0);
    // The normal pointer is set although the wait cursor never came on: the empty list is noticed
    // before printing begins.
    QCOMPARE(h.fake.cursor.states, QList<bool>({false}));
    QVERIFY(!h.window.printYourList().optionsWindow());
}

void TestPrinting::cancelTouchesNothing() {
    Printing h;
    h.yourList().appendMany(picnic());
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton); // view shown, Combo4 filled
    // Opening the category view may leave records of its own. They are dropped here so that the
    // empty cursor and pump records below speak for the cancelled print alone.
    h.fake.clearRecords();
    h.print("SSCommand4");
    // PrintCancel is -1 after Cancel and 0 after a printout.
    QCOMPARE(h.state().PrintCancel, qint16(-1));
    QVERIFY(h.fake.printer.lines.isEmpty());
    QCOMPARE(h.fake.printer.documents, 0);
    QVERIFY(h.fake.cursor.states.isEmpty());
    QCOMPARE(h.fake.pump.pumps, 0);
    QVERIFY(h.ui().categoryViewBox->isVisible());
    // These are the categories the view put in the scratch box. Cancel must leave them, just as it
    // leaves the view on screen.
    QCOMPARE(h.state().scratchCategories.items(),
             QStringList({"Bread", "Drinks", "Uncategorized"}));
    QVERIFY(!h.window.printYourList().optionsWindow()); // unloaded
}

void TestPrinting::yourListEmptiedByAQueuedEventShowsTheMessage() {
    Printing h;
    h.yourList().appendMany(picnic());
    // A click queued while the Print Options window was up empties Your List; it runs when the
    // command lets pending events run, before anything is printed.
    whenPrintOptionsShown([&h](PrintOptionsWindow& w) {
        // The timer is started before the button is clicked but can fire only when events are
        // processed again. The list is thus still full at the command's first check and empty at
        // the one made after pending events have run.
        QTimer::singleShot(0, [&h] { h.yourList().clear(); });
        printOptionsButton(w, "SSCommand3")->click();
    });
    h.fake.messages.expect(MessageAnswer::Ok, nothingToPrint);
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QVERIFY(h.fake.printer.lines.isEmpty());
    QCOMPARE(h.fake.printer.documents, 0);
    // The wait cursor was already on when the second check found the list empty, so it has to be
    // taken back. A list that is empty from the start records only false.
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QCOMPARE(h.ui().printProgress->percent(), 0);
}

void TestPrinting::shownCategoryViewIsHiddenFirst() {
    Printing h;
    h.yourList().appendMany(picnic());
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    QTest::mouseClick(h.ui().viewCategoriesButton, Qt::LeftButton);
    QVERIFY(h.ui().categoryViewBox->isVisible());
    h.print();
    QVERIFY(h.ui().categoryViewBox->isHidden());
    QCOMPARE(h.ui().viewCategoriesButton->text(), QStringLiteral("View categories"));
    QVERIFY(h.ui().openYourListButton->isEnabled());
    // The view had already put these three categories in the scratch box that the printout uses
    // too. Each heading still appears once, so the earlier contents do not leak into the printout.
    QCOMPARE(h.fake.printer.texts(), QStringList({"Picnic List", "", "Bread", "  c", "", "Drinks",
                                                  "  a", "  d", "", "Uncategorized", "  b"}));
    // Printing again with the view hidden leaves it hidden.
    h.print();
    QVERIFY(h.ui().categoryViewBox->isHidden());
}

void TestPrinting::noDefFontPrintsInTheApplicationFontAt10_data() {
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no "DefFont"
    QTest::addColumn<QString>("family");   // empty: the application font's
    QTest::addColumn<bool>("italic");
    QTest::newRow("no file") << QByteArray("<none>") << QString() << false;
    // A size no font takes is a missing size: the name and flags are kept, the size is 10.
    for (const char* size : {"inf", "nan", "1e30", "-inf", "1000"})
        QTest::newRow(size) << QByteArray("\"Liberation Serif\",#FALSE#,#TRUE#,") + size + "\r\n"
                            << "Liberation Serif" << true;
}

void TestPrinting::noDefFontPrintsInTheApplicationFontAt10() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, family);
    QFETCH(bool, italic);
    // The plain harness is used because Printing would write a valid "DefFont" of its own.
    MainWindowHarness h;
    if (bytes != "<none>")
        QVERIFY(writeBytes(defFontPath(h.dir.path()), bytes));
    h.yourList().append(entry("tea", "Uncategorized"));
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QCOMPARE(h.state().printFont, (PrintFont{family, false, italic, 0, false}));
    const QString printed = family.isEmpty() ? QApplication::font().family() : family;
    QCOMPARE(h.fake.printer.lines,
             (QList<PrintedLine>{{"Untitled", PrintFont{printed, true, italic, 15, true}},
                                 {"", PrintFont{printed, false, italic, 15, false}},
                                 {"tea", PrintFont{printed, false, italic, 10, false}}}));
}

// failAtLine counts from 0, and the lines before it are kept, so 3 lets the title, the blank line
// and the first entry through and fails on the second entry. With -1 no line fails. The last row
// prints all six grouped lines and fails when the document is ended.
void TestPrinting::failingPrinterIsReported_data() {
    QTest::addColumn<int>("failAtLine");
    QTest::addColumn<bool>("endSucceeds");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("printedLines");
    QTest::newRow("plain, first line") << 0 << true << "Uncategorized" << 0;
    QTest::newRow("plain, an entry") << 3 << true << "Uncategorized" << 3;
    QTest::newRow("grouped, a heading") << 2 << true << "Drinks" << 2;
    QTest::newRow("grouped, at the end") << -1 << false << "Drinks" << 6;
}

void TestPrinting::failingPrinterIsReported() {
    QFETCH(int, failAtLine);
    QFETCH(bool, endSucceeds);
    QFETCH(QString, category);
    QFETCH(int, printedLines);
    Printing h;
    for (int i = 0; i < 3; ++i)
        h.yourList().append(entry(QString::number(i), category));
    h.fake.printer.failAtLine = failAtLine;
    h.fake.printer.endSucceeds = endSucceeds;
    h.fake.messages.expect(
        MessageAnswer::Ok,
        QStringLiteral("Your List was not printed. The printer is out of paper."));
    h.print();
    // An expected answer left unused would mean that the failure message was never shown.
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.printer.lines.size(), printedLines);
    // The printout stops at once and cleans up as after a printout.
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QCOMPARE(h.ui().printProgress->percent(), 0);
    // A failed grouped printout empties the scratch box, unlike a successful one, which leaves its
    // headings there.
    QCOMPARE(h.state().scratchCategories.count(), 0);
    QCOMPARE(h.window.focusWidget(), h.ui().yourListBox);

    // The next printout starts afresh.
    h.fake.printer.failAtLine = -1;
    h.fake.printer.endSucceeds = true;
    h.fake.clearRecords();
    h.print();
    // Both forms print the title, a blank line and three entries, and the grouped one adds the
    // single Drinks heading.
    QCOMPARE(h.fake.printer.lines.size(), category == "Drinks" ? 6 : 5);
    QCOMPARE(h.fake.printer.documents, 1);
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestPrinting::noPrinterAsksForAPdfFile() {
    Printing h;
    h.fake.printer.noPrinter = true;
    h.yourList().append(entry("tea", "Drinks"));
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    const QString pdf = h.dir.filePath(QStringLiteral("Picnic.pdf"));
    // The path the dialog will give back. It must be queued before the command runs, and it has to
    // reach the printer as the output file.
    h.fake.files.expectSave(pdf);
    h.print();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.files.calls.size(), 1);
    QCOMPARE(h.fake.files.calls.at(0).kind, FileDialogKind::Save);
    // The suggested file name comes from the bare title, while the title printed inside the file
    // has " List" added.
    QCOMPARE(h.fake.files.calls.at(0).request.fileName, QStringLiteral("Picnic.pdf"));
    QCOMPARE(h.fake.files.calls.at(0).request.filter, QStringLiteral("PDF file(*.pdf)|*.pdf"));
    // The file dialog is asked to confirm replacing an existing file itself.
    QVERIFY(h.fake.files.calls.at(0).request.dialogConfirmsOverwrite);
    QCOMPARE(h.fake.printer.outputFiles, QStringList({pdf}));
    QCOMPARE(h.fake.printer.texts(), QStringList({"Picnic List", "", "Drinks", "  tea"}));
}

void TestPrinting::cancelledPdfDialogPrintsNothing() {
    Printing h;
    h.fake.printer.noPrinter = true;
    h.yourList().append(entry("tea", "Drinks"));
    h.fake.files.expectCancel(FileDialogKind::Save);
    h.print();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QVERIFY(h.fake.printer.lines.isEmpty());
    QCOMPARE(h.fake.printer.documents, 0);
    // The file is asked for before the wait cursor comes on, so a cancelled dialog leaves no
    // cursor change to undo. Cancelling is the user's choice and brings no message.
    QVERIFY(h.fake.cursor.states.isEmpty());
    QVERIFY(h.fake.messages.requests.isEmpty());
}

void TestPrinting::wideLinesAreNeitherCutNorWrapped() {
    Printing h;
    // 400 letters at size 10 are far wider than a page. The fake records the text it is handed, so
    // this checks that the print code passes the line on whole, as a single line.
    const QString wide = QString(400, QLatin1Char('w'));
    h.yourList().append(entry(wide, "Uncategorized"));
    h.print();
    QCOMPARE(h.fake.printer.texts(), QStringList({"Untitled", "", wide}));
}

// The macro creates the QApplication that the widgets and the application font need. The moc file
// is included below it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
