/*
 * Checks the help and about windows against fixed values: their texts, geometry, window flags and
 * reactions to keys and clicks. The help text is compared byte for byte, first as the static
 * string, then as the window gives it back, then after a trip through the clipboard. Each test
 * builds its own window, and those that depend on real layout, focus or keys show it and wait
 * first. The about window takes its sound player from fake services, whose record of played cues
 * shows when the click was heard.
 */
#include "fakes/fake_services.h"
#include "fakes/text_box_checks.h"
#include "windows/about_window.h"
#include "windows/help_window.h"
#include "windows/splash_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

using namespace tallyvan;

namespace {

// The help text as the bytes it must be: 13 lines, each ended by CR LF.
const QByteArray expectedHelpBytes =
    "1. Open a saved Master List.\r\n"
    "2. Double-click item to add to your list and then use text boxes\r\n"
    "    to set the amount, unit, note and category to go with this item.\r\n"
    "3. Continue in this fashion until your list is finished.\r\n"
    "4. Save or print Your List.\r\n"
    " \r\n"
    "Also, try right-mouse button over either list.\r\n"
    " \r\n"
    "You can open or save units and notes lists by clicking Open \r\n"
    "button next to them.\r\n"
    " \r\n"
    "You can add or delete items to notes and units lists by clicking \r\n"
    "Add New button next to them.\r\n";

// A label shows its whole text when the text fits in it.
bool showsWholeText(const QLabel* label) {
    // Measured as a single line in the label's own font, against the size the label has now, so
    // the label must have its final geometry before this is asked.
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(label->text()) <= label->width() &&
           metrics.height() <= label->height();
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data is not a
// test but fills the rows for the slot it is named after.
class TestAboutHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void helpTextIsExact();
    void helpWindowHoldsTheTextUnchanged();
    void helpWindowIsLockedButSelectable();
    void helpWindowLooksAsDesigned();
    void helpTextShowsWholeWithoutScrolling();
    void aboutWindowLooksAsDesigned();
    void aboutOkPlaysClickAndCloses_data();
    void aboutOkPlaysClickAndCloses();
};

void TestAboutHelpWindows::helpTextIsExact() {
    const QString text = HelpWindow::helpText();
    // The 13 line ends take 26 of these characters, since CR and LF count as one each.
    QCOMPARE(text.size(), 491);
    QCOMPARE(text.toLatin1(), expectedHelpBytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 14); // the last line is ended too
    QVERIFY(lines.last().isEmpty());
    QVERIFY(lines[2].startsWith(QStringLiteral("    to")));
    for (int line : {6, 8, 11})
        QCOMPARE(lines[line - 1], QStringLiteral(" "));
    for (int line = 1; line <= 13; ++line) {
        const bool trailingSpace = line == 6 || line == 8 || line == 11 || line == 9 || line == 12;
        QCOMPARE(lines[line - 1].endsWith(QLatin1Char(' ')), trailingSpace);
    }
    QVERIFY(!text.contains(QStringLiteral("\n\n")));
}

// The text box keeps lines as paragraphs and drops carriage returns; every character of every
// line, trailing spaces included, must survive, and copying gives the lines back.
void TestAboutHelpWindows::helpWindowHoldsTheTextUnchanged() {
    HelpWindow window;
    QPlainTextEdit* box = window.textBox();
    QCOMPARE(window.shownText().toLatin1(), expectedHelpBytes);
    const QStringList lines = HelpWindow::helpText().split(QStringLiteral("\r\n"));
    // The text's final line end opens an empty last paragraph, so the box has 14 blocks like the
    // 14 split parts. The loop below relies on this check: with equal counts its index stays
    // within the list.
    QCOMPARE(box->document()->blockCount(), lines.size());
    int i = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next(), ++i)
        QCOMPARE(block.text(), lines[i]);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    box->selectAll();
    box->copy();
    QString copied = QApplication::clipboard()->text();
    if (copied.isEmpty())
        QSKIP("this platform has no clipboard");
    // The box copies its paragraphs parted by a bare LF, so the CR is put back before comparing
    // with the CR LF bytes.
    copied.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(copied.toLatin1(), expectedHelpBytes);
}

void TestAboutHelpWindows::helpWindowIsLockedButSelectable() {
    HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPlainTextEdit* box = window.textBox();
    box->setFocus();
    QVERIFY(box->isReadOnly());
    QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    // The clipboard is filled first, so a paste that got through would change the text and be
    // caught below.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(window.shownText().toLatin1(), expectedHelpBytes);

    // The keyboard selects as the mouse does.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // End stops at the end of the line as displayed, so this selects the whole first sentence only
    // if it is not wrapped.
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("1. Open a saved Master List."));
}

void TestAboutHelpWindows::helpWindowLooksAsDesigned() {
    HelpWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("Form3"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallyvan Help"));
    // At least the designed size; larger where the font needs it to show the text whole.
    QVERIFY(window.width() >= 4710 / 15);
    // Designed sizes are in twips, 15 to a pixel: 2910 / 15 is 194 pixels.
    QVERIFY(window.height() >= 2910 / 15);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Window types share bits, so the whole type is masked out and compared; testing for the Tool
    // flag alone would also accept a splash screen.
    QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no task bar entry
    QVERIFY(window.isModal());
    QCOMPARE(window.textBox()->objectName(), QStringLiteral("Text1"));
    QCOMPARE(window.textBox()->pos(), QPoint(0, 120 / 15));
    QVERIFY(window.textBox()->width() >= 4695 / 15);
    QVERIFY(window.textBox()->height() >= 2775 / 15);
    QVERIFY(window.rect().contains(window.textBox()->geometry()));
    QVERIFY(!window.textBox()->accessibleName().isEmpty());
}

// Every line on one line of the box, the last one in sight, and nothing to scroll.
void TestAboutHelpWindows::helpTextShowsWholeWithoutScrolling() {
    HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit* box = window.textBox();
    // This is the family asked for, not the one found, so it holds where Arial is missing and
    // another font stands in. That is why the fit is checked separately.
    QCOMPARE(box->font().family(), QStringLiteral("Arial"));
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QCOMPARE(lineNotShownWhole(box), QString());
}

void TestAboutHelpWindows::aboutWindowLooksAsDesigned() {
    FakeServices fake;
    AboutWindow window(*fake.services().sounds);
    QCOMPARE(window.objectName(), QStringLiteral("Form6"));
    QCOMPARE(window.size(), QSize(555, 273)); // 8325 x 4095 twips
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint)); // no caption, cannot move
    QVERIFY(window.isModal());

    QCOMPARE(window.okButton()->objectName(), QStringLiteral("SSCommand1"));
    QCOMPARE(window.okButton()->text(), QStringLiteral("OK"));
    // In pixels this is x 472, y 8, 73 wide and 25 high.
    QCOMPARE(window.okButton()->geometry(), QRect(7080 / 15, 120 / 15, 1095 / 15, 375 / 15));
    QVERIFY(window.okButton()->isDefault());

    QLabel* versionLabel = window.versionLabel();
    QCOMPARE(versionLabel->objectName(), QStringLiteral("Label1"));
    QCOMPARE(versionLabel->text(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(versionLabel->pos(), QPoint(600 / 15, 2040 / 15));
    QCOMPARE(versionLabel->font().family(), QStringLiteral("Arial"));
    // Compared as a fraction, because the other label uses 9.75 points, which the whole-number
    // point size could not tell exactly.
    QCOMPARE(versionLabel->font().pointSizeF(), 18.0);
    QVERIFY(versionLabel->font().bold());

    QLabel* homePageLabel = window.homePageLabel();
    QCOMPARE(homePageLabel->objectName(), QStringLiteral("Label2"));
    QCOMPARE(homePageLabel->text(), QStringLiteral("Tallyvan on the Web:   " TALLYVAN_HOME_PAGE));
    // The splash window shows the same line, and the two must not drift apart.
    QCOMPARE(homePageLabel->text(), SplashWindow::homePageText());
    QCOMPARE(homePageLabel->pos(), QPoint(600 / 15, 2520 / 15));
    QCOMPARE(homePageLabel->font().pointSizeF(), 9.75);
    QVERIFY(homePageLabel->font().bold());
    for (QLabel* label : {versionLabel, homePageLabel}) {
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY2(showsWholeText(label), qPrintable(label->objectName()));
        QVERIFY(window.rect().contains(label->geometry()));
    }
}

void TestAboutHelpWindows::aboutOkPlaysClickAndCloses_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

// Both rows expect the same end. A plain QDialog answers Escape with Rejected, so the Escape row
// passes only if the window treats that key as OK.
void TestAboutHelpWindows::aboutOkPlaysClickAndCloses() {
    QFETCH(bool, byEscape);
    // Kept outside the loop so the cues of both rounds add up, while each round gets a new window.
    FakeServices fake;
    for (int round = 0; round < 2; ++round) { // opened again, the same texts
        AboutWindow window(*fake.services().sounds);
        QString seen;
        qsizetype cuesBefore = -1;
        // exec() blocks until the window closes, so the input is queued beforehand and runs inside
        // its event loop. The lambda only records values, as a failed QCOMPARE in it would return
        // from the lambda and not from the test.
        QTimer::singleShot(0, &window, [&] {
            seen =
                window.versionLabel()->text() + QLatin1Char('|') + window.homePageLabel()->text();
            cuesBefore = fake.sounds.played.size();
            if (byEscape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                QTest::mouseClick(window.okButton(), Qt::LeftButton);
        });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QCOMPARE(seen, QStringLiteral("Version 2.0.0|Tallyvan on the Web:   " TALLYVAN_HOME_PAGE));
        QVERIFY(!window.isVisible());
        // Before the click, round 0 has heard 0 cues and round 1 has heard 1, the one left by
        // round 0. A cue played on opening would make these 1 and higher.
        QCOMPARE(cuesBefore, round); // the cue comes with the click, not with the window
    }
    QCOMPARE(fake.sounds.names(), (QStringList{"click", "click"}));
}

// Creates the QApplication the widgets need. The moc include has to come after the class, since it
// holds the generated code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestAboutHelpWindows)
#include "tst_about_help_windows.moc"
