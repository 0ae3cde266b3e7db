// The Print Options window: loading from "DefFont", the printer and font dialogs, the
// preview, "set as default", and what "Print" and "Cancel" leave for the next printout.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "fakes/test_files.h"
#include "printing/def_font_file.h"
#include "printing/print_options_window.h"
#include "printing/print_your_list.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace tallyvan;

namespace {

// Passing the same item to buildDisplayLine and to the item field keeps the line shown and the
// stored item in step; apart from the category the other fields stay empty.
YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// `name` must be the object name of an existing control: findChild returns null for an unknown
// one, and the callers use the pointer at once.
QLineEdit* box(QWidget& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The two fonts differ in family, bold, italic and size, so a value left over from one cannot pass
// for the other. The fields run family, bold, italic, size: serif is italic at 12 points, mono is
// bold at 10.5.
const PrintFont serif{QStringLiteral("Liberation Serif"), false, true, 12, false};
const PrintFont mono{QStringLiteral("Liberation Mono"), true, false, 10.5, false};

// The title line's font of a plain printout in `settings`.
PrintFont titleFont(const PrintFont& settings) {
    // Bold is forced on and the size grows by 5, while family and italic follow the settings. From
    // serif this gives 17 points, bold and italic; from mono it gives 15.5 points, bold only.
    return PrintFont{settings.family, true, settings.italic, settings.pointSize + 5, true};
}

} // namespace

// Each test builds its own MainWindowHarness, so the "DefFont" folder, the queued answers and the
// records start fresh. Some tests construct the window directly to look at its controls. Others
// click the main window's print button, and these install a handler first, because the click
// returns only after the Print Options window has been answered.
class TestPrintOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    void loadsPrinterFontSizeAndPreview();
    void windowShapeAndAccessibility();
    // Qt Test finds the rows for missingOrBrokenDefFont through the _data suffix, so the two names
    // must change together.
    void missingOrBrokenDefFont_data();
    void missingOrBrokenDefFont();
    void sizeWithAFractionKeepsIt();
    void fontChosenThenPrintStaysUntilCancel();
    void setAsDefaultSurvivesCancelAndTheRun();
    void cancelledFontDialogChangesNothing();
    void chosenPrinterOutlivesCancel();
    void setAsDefaultFailureNamesFileAndReason();
    void escapeCancelsAndEnterPressesOnlyTheFocusedButton();
};

void TestPrintOptionsWindow::loadsPrinterFontSizeAndPreview() {
    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(), serif));
    // The printer's name has to be set before the window is constructed, because the boxes are
    // checked straight after the constructor with no further call.
    h.fake.printer.name = QStringLiteral("Office Laser");
    // This is the value "Cancel" leaves behind. Starting from it proves that loading the window
    // sets PrintCancel back to 0, rather than finding 0 there already.
    h.state().PrintCancel = -1;
    PrintOptionsWindow window(h.window.context(), &h.window);
    QCOMPARE(box(window, "Text4")->text(), QStringLiteral("Office Laser"));
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("Liberation Serif"));
    QCOMPARE(box(window, "Text3")->text(), QStringLiteral("12"));
    QLineEdit* previewField = box(window, "Text2");
    QCOMPARE(previewField->text(), QStringLiteral("Example"));
    QCOMPARE(previewField->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(previewField->font().pointSizeF(), 12.0);
    QVERIFY(previewField->font().italic());
    QVERIFY(!previewField->font().bold());
    // The printout takes its font from the state, not from the boxes, so the loaded font must
    // arrive there as well.
    QCOMPARE(h.state().printFont, serif);
    QCOMPARE(h.state().PrintCancel, qint16(0));
    // The boxes only display values; printer and font change through the dialogs behind the
    // "change" buttons.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY2(box(window, name)->isReadOnly(), name);
}

void TestPrintOptionsWindow::windowShapeAndAccessibility() {
    MainWindowHarness h;
    PrintOptionsWindow window(h.window.context(), &h.window);
    QCOMPARE(window.objectName(), QStringLiteral("Form8"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Print Options"));
    QVERIFY(window.isModal());
    // At 15 twips to a pixel, 4020 / 15 = 268 and 3915 / 15 = 261. Equal minimum and maximum sizes
    // are what stop the window from being resized.
    QCOMPARE(window.minimumSize(), QSize(268, 261)); // 4020 x 3915 twips, fixed
    QCOMPARE(window.maximumSize(), QSize(268, 261));
    // With neither a close button nor minimize and maximize buttons in the title bar, the window
    // is left through "Print", "Cancel" or Escape.
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Centred on the screen, not on the main window.
    const QRect screen = h.window.screen()->availableGeometry();
    // One pixel of slack is needed because QRect::center() works in whole numbers and rounds when
    // a width or height is even.
    QVERIFY2(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1,
             qPrintable(QString::number(window.frameGeometry().center().x())));
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);

    // Labels and boxes are not numbered in step: Label2 belongs to Text4, Label4 to Text1, Label1
    // to Text3 and Label3 to Text2. The buddy is what ties a caption to its box.
    QCOMPARE(window.findChild<QLabel*>("Label2")->buddy(), box(window, "Text4"));
    QCOMPARE(window.findChild<QLabel*>("Label4")->buddy(), box(window, "Text1"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->buddy(), box(window, "Text3"));
    QCOMPARE(window.findChild<QLabel*>("Label3")->buddy(), box(window, "Text2"));
    QCOMPARE(box(window, "Text4")->accessibleName(), QStringLiteral("Printer"));
    QCOMPARE(box(window, "Text3")->accessibleName(), QStringLiteral("Font Size"));
    // The caption "change" does not say what is changed, so the accessible name adds "printer"
    // here and "font" on SSCommand1.
    QCOMPARE(button(window, "SSCommand5")->text(), QStringLiteral("change"));
    QCOMPARE(button(window, "SSCommand5")->accessibleName(), QStringLiteral("change printer"));
    QCOMPARE(button(window, "SSCommand1")->accessibleName(), QStringLiteral("change font"));
    QCOMPARE(button(window, "SSCommand2")->text(), QStringLiteral("set as default"));
    QCOMPARE(button(window, "SSCommand3")->text(), QStringLiteral("Print"));
    QCOMPARE(button(window, "SSCommand4")->text(), QStringLiteral("Cancel"));
    QCOMPARE(button(window, "SSCommand2")->geometry(), QRect(72, 104, 97, 19));

    // No caption is cut off in its control.
    window.show();
    // The picture and the measurements below wait until the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // TALLYVAN_SCREENSHOTS=<folder> keeps a picture of the window to look at.
    if (const QString folder = qEnvironmentVariable("TALLYVAN_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QDir(folder).filePath(QStringLiteral("Form8.png")));
    // Six pixels must remain beside the caption for the button's border. "set as default" in its
    // 97 pixel wide button may therefore take up to 91 pixels.
    for (QPushButton* pushButton : window.findChildren<QPushButton*>())
        QVERIFY2(pushButton->fontMetrics().horizontalAdvance(pushButton->text()) + 6 <=
                     pushButton->width(),
                 qPrintable(pushButton->objectName()));
    // Labels draw no border, so their text may fill the whole width.
    for (QLabel* label : window.findChildren<QLabel*>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
}

// The bytes are written to "DefFont" exactly as given, in the field order name, bold, italic,
// size. The other columns hold what the window must show or store after reading them.
void TestPrintOptionsWindow::missingOrBrokenDefFont_data() {
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // A marker is needed for "no file", because an empty QByteArray already stands for a file that
    // exists but has no content, as in the next row.
    QTest::newRow("missing") << QByteArray("<none>") << ""
                             << "0" << false << false;
    QTest::newRow("empty") << QByteArray() << ""
                           << "0" << false << false;
    // Fields that are present count even when the line stops early: the name and bold are taken,
    // while italic falls back to false and the size to 0.
    QTest::newRow("two fields") << QByteArray("\"Arial\",#TRUE#\r\n") << "Arial"
                                << "0" << true << false;
    QTest::newRow("whole") << QByteArray("\"Arial\",#FALSE#,#TRUE#,9.75\r\n") << "Arial"
                           << "9.75" << false << true;
    // A size no font takes reads as a missing one; name and flags still count.
    for (const char* size : {"inf", "-inf", "nan", "1e30", "401", "0.5", "-10", "0"})
        QTest::newRow(qPrintable(QStringLiteral("size %1").arg(QLatin1String(size))))
            << QByteArray("\"Arial\",#TRUE#,#TRUE#,") + size + "\r\n"
            << "Arial"
            << "0" << true << true;
    // 1 and 400 are the outermost sizes accepted; the rows just above show 0.5 and 401 being
    // turned into 0.
    QTest::newRow("size 1") << QByteArray("\"Arial\",#FALSE#,#FALSE#,1\r\n") << "Arial"
                            << "1" << false << false;
    QTest::newRow("size 400") << QByteArray("\"Arial\",#FALSE#,#FALSE#,400\r\n") << "Arial"
                              << "400" << false << false;
}

void TestPrintOptionsWindow::missingOrBrokenDefFont() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    MainWindowHarness h;
    // The file must be in place before the window is constructed, since "DefFont" is read during
    // construction.
    if (bytes != "<none>")
        QVERIFY(writeBytes(defFontPath(h.dir.path()), bytes));
    PrintOptionsWindow window(h.window.context(), &h.window);
    QCOMPARE(box(window, "Text1")->text(), name);
    // The size is compared as the text shown, so 9.75 must appear unrounded and an unusable size
    // must appear as a plain 0.
    QCOMPARE(box(window, "Text3")->text(), size);
    QCOMPARE(h.state().printFont.bold, bold);
    QCOMPARE(h.state().printFont.italic, italic);
    // The sample word stays in the preview even when the file gives no name or no usable size.
    QCOMPARE(box(window, "Text2")->text(), QStringLiteral("Example"));
}

void TestPrintOptionsWindow::sizeWithAFractionKeepsIt() {
    MainWindowHarness h;
    PrintOptionsWindow window(h.window.context(), &h.window);
    // The answer is queued before the click, because the fake dialog returns it while the click is
    // still being handled.
    h.fake.fonts.expect(mono);
    button(window, "SSCommand1")->click();
    QCOMPARE(box(window, "Text3")->text(), QStringLiteral("10.5"));
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("Liberation Mono"));
    QCOMPARE(box(window, "Text2")->font().pointSizeF(), 10.5);
    QVERIFY(box(window, "Text2")->font().bold());
    button(window, "SSCommand2")->click();
    // The file holds one line: the name in quotes, bold and italic as #TRUE# or #FALSE#, the size
    // with a decimal point, then CR LF.
    QCOMPARE(fileBytes(defFontPath(h.dir.path())),
             QByteArray("\"Liberation Mono\",#TRUE#,#FALSE#,10.5\r\n"));
    // Reading the file back must give an equal font, so writer and reader agree on the fraction
    // too.
    QCOMPARE(readDefFont(h.dir.path()), mono);
    // An answer still in the queue would mean that the font dialog was never opened; the message
    // then lists what was left.
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestPrintOptionsWindow::fontChosenThenPrintStaysUntilCancel() {
    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(), serif));
    // These bytes are used twice: to put the file back before the "Cancel" round, and at the end
    // to show that printing and cancelling left it alone.
    const QByteArray saved = fileBytes(defFontPath(h.dir.path()));
    h.yourList().append(entry("tea", "Uncategorized"));

    // Choose a new font and print: the printout uses it.
    h.fake.fonts.expect(mono);
    // The handler is installed before the print button is clicked, because it has to act while the
    // window is open and that click is still running.
    whenPrintOptionsShown([](PrintOptionsWindow& w) {
        button(w, "SSCommand1")->click();
        button(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    // `starts` holds the font each dialog opened with. It must be serif, the font loaded from
    // "DefFont", and there must have been one dialog only.
    QCOMPARE(h.fake.fonts.starts, QList<PrintFont>({serif}));
    // The first printed line is the title, so mono at 10.5 points must appear there as bold 15.5.
    QCOMPARE(h.fake.printer.lines.first().font, titleFont(mono));
    QVERIFY(h.window.printYourList().optionsWindow()); // hidden, still loaded
    QVERIFY(h.window.printYourList().optionsWindow()->isHidden());

    // The next Print Your List shows the window as it was left; "DefFont" is not read again.
    QVERIFY(writeDefFont(h.dir.path(), PrintFont{"Liberation Sans", false, false, 8, false}));
    // Without this, lines.first() below would still be the title of the first printout.
    h.fake.clearRecords();
    QString shownFont;
    // 1 is neither the 0 of a loaded window nor the -1 of "Cancel", so the check below also proves
    // that the handler ran.
    qint16 cancelWhileShown = 1;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        shownFont = box(w, "Text1")->text();
        cancelWhileShown = h.state().PrintCancel;
        button(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QCOMPARE(shownFont, QStringLiteral("Liberation Mono"));
    QCOMPARE(cancelWhileShown, qint16(0));
    QCOMPARE(h.fake.printer.lines.first().font, titleFont(mono));
    // The file now holds serif again. After "Cancel" the window must therefore show Liberation
    // Serif; Liberation Mono there would mean that the old window had been kept.
    QVERIFY(writeBytes(defFontPath(h.dir.path()), saved));

    // Cancel unloads it: the next Print Your List loads "DefFont" again.
    answerPrintOptions("SSCommand4");
    h.ui().printButton->click();
    // After "Cancel" the pointer is null, whereas after "Print" it still led to a hidden window.
    QVERIFY(!h.window.printYourList().optionsWindow());
    QCOMPARE(h.state().PrintCancel, qint16(-1));
    h.fake.clearRecords();
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        shownFont = box(w, "Text1")->text();
        cancelWhileShown = h.state().PrintCancel;
        button(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QCOMPARE(shownFont, QStringLiteral("Liberation Serif"));
    QCOMPARE(cancelWhileShown, qint16(0));
    QCOMPARE(h.fake.printer.lines.first().font, titleFont(serif));
    QCOMPARE(fileBytes(defFontPath(h.dir.path())), saved); // never written without the button
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

// Two harnesses stand for two runs of the program, and only the "DefFont" file passes from one to
// the other.
void TestPrintOptionsWindow::setAsDefaultSurvivesCancelAndTheRun() {
    // Declared outside the block so that the saved copy outlives the first harness.
    QTemporaryDir keep;
    {
        MainWindowHarness h;
        QVERIFY(writeDefFont(h.dir.path(), serif));
        h.yourList().append(entry("tea", "Uncategorized"));
        h.fake.fonts.expect(mono);
        // "Cancel" comes last on purpose: "set as default" must already have written the file by
        // then, and cancelling must not undo it.
        whenPrintOptionsShown([](PrintOptionsWindow& w) {
            button(w, "SSCommand1")->click();
            button(w, "SSCommand2")->click();
            button(w, "SSCommand4")->click();
        });
        h.ui().printButton->click();
        QVERIFY(h.fake.printer.lines.isEmpty());
        QCOMPARE(readDefFont(h.dir.path()), mono);
        QVERIFY(QFile::copy(defFontPath(h.dir.path()), defFontPath(keep.path())));
    }
    // The next run starts with the saved font.
    MainWindowHarness next;
    // The copy comes before the window is constructed, or the constructor would find no file to
    // load.
    QVERIFY(QFile::copy(defFontPath(keep.path()), defFontPath(next.dir.path())));
    PrintOptionsWindow window(next.window.context(), &next.window);
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("Liberation Mono"));
    QCOMPARE(box(window, "Text3")->text(), QStringLiteral("10.5"));
    QCOMPARE(next.state().printFont, mono);
}

void TestPrintOptionsWindow::cancelledFontDialogChangesNothing() {
    MainWindowHarness h;
    QVERIFY(writeDefFont(h.dir.path(), serif));
    PrintOptionsWindow window(h.window.context(), &h.window);
    // Keeping the whole QFont lets the later comparison notice a change in any attribute, not only
    // in family and size.
    const QFont before = box(window, "Text2")->font();
    h.fake.fonts.expectCancel();
    button(window, "SSCommand1")->click();
    QCOMPARE(h.state().printFont, serif);
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("Liberation Serif"));
    QCOMPARE(box(window, "Text3")->text(), QStringLiteral("12"));
    QCOMPARE(box(window, "Text2")->font(), before);
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestPrintOptionsWindow::chosenPrinterOutlivesCancel() {
    MainWindowHarness h;
    h.yourList().append(entry("tea", "Uncategorized"));
    h.fake.printDialog.expectPrinter(QStringLiteral("Upstairs"));
    QString shownAfterDialog;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        button(w, "SSCommand5")->click();
        shownAfterDialog = box(w, "Text4")->text();
        button(w, "SSCommand4")->click();
    });
    // The window cancelled here is unloaded, so the next click builds a new one. The name
    // "Upstairs" can only reach it through the printer, not through the old text box.
    h.ui().printButton->click();
    QCOMPARE(shownAfterDialog, QStringLiteral("Upstairs"));
    QCOMPARE(h.fake.printDialog.shown, 1);

    QString shownNextTime;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        shownNextTime = box(w, "Text4")->text();
        button(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QCOMPARE(shownNextTime, QStringLiteral("Upstairs"));
    QCOMPARE(h.fake.printer.documents, 1);

    // A dialog left without choosing still shows the printer in force.
    PrintOptionsWindow window(h.window.context(), &h.window);
    // `false` makes the fake dialog close without a choice; the box must then keep "Upstairs"
    // rather than go blank.
    h.fake.printDialog.expect(false);
    button(window, "SSCommand5")->click();
    QCOMPARE(box(window, "Text4")->text(), QStringLiteral("Upstairs"));
}

void TestPrintOptionsWindow::setAsDefaultFailureNamesFileAndReason() {
    MainWindowHarness h;
    PrintOptionsWindow window(h.window.context(), &h.window);
    // A folder where the file should be: it cannot be replaced.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("DefFont")));
    // The message box opens during the click on "set as default", so its answer has to be waiting
    // beforehand.
    h.fake.messages.expect(MessageAnswer::Ok);
    button(window, "SSCommand2")->click();
    QCOMPARE(h.fake.messages.requests.size(), 1);
    const MessageRequest& shown = h.fake.messages.requests.first();
    // The path is expected with the platform's own separators, as the user would see it elsewhere
    // on the system.
    const QString prefix = QStringLiteral("The default font could not be saved in %1: ")
                               .arg(QDir::toNativeSeparators(defFontPath(h.dir.path())));
    QVERIFY2(shown.text.startsWith(prefix), qPrintable(shown.text));
    QVERIFY2(shown.text.size() > prefix.size(), qPrintable(shown.text)); // and why
    QCOMPARE(shown.caption, QStringLiteral("Tallyvan"));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

void TestPrintOptionsWindow::escapeCancelsAndEnterPressesOnlyTheFocusedButton() {
    MainWindowHarness h;
    h.yourList().append(entry("tea", "Uncategorized"));
    // Enter in a box does nothing; Enter on "Print" prints.
    int dialogsBeforeEnter = -1;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        // In a Qt dialog Enter presses the default button even when the focus is in a text box.
        // This step shows that no button here takes that role.
        box(w, "Text4")->setFocus();
        QTest::keyClick(box(w, "Text4"), Qt::Key_Return);
        // The printer and font dialogs opened so far are added up. A sum of 0 means that Enter
        // pressed neither "change" button; the starting -1 would mean that the handler never ran.
        dialogsBeforeEnter = h.fake.printDialog.shown + h.fake.fonts.starts.size();
        QVERIFY(w.isVisible());
        button(w, "SSCommand3")->setFocus();
        QTest::keyClick(button(w, "SSCommand3"), Qt::Key_Return);
    });
    h.ui().printButton->click();
    QCOMPARE(dialogsBeforeEnter, 0);
    QCOMPARE(h.fake.printer.documents, 1);

    // Escape is "Cancel": PrintCancel -1, nothing printed, the window unloaded.
    h.fake.clearRecords();
    // The key goes to the window itself, not to a button, so this tests the window's own handling
    // of Escape.
    whenPrintOptionsShown([](PrintOptionsWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    h.ui().printButton->click();
    QCOMPARE(h.state().PrintCancel, qint16(-1));
    QCOMPARE(h.fake.printer.documents, 0);
    QVERIFY(!h.window.printYourList().optionsWindow());
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file, after
// the class.
QTEST_MAIN(TestPrintOptionsWindow)
#include "tst_print_options_window.moc"
