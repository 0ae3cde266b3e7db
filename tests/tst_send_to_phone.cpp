/*
 * Checks the ways Your List leaves the program: as QR codes in a window, as text on the clipboard
 * and as an exported file. For the codes, the list is turned into lines, the lines into texts that
 * fit one code each, and each text into a picture, which an external decoder reads back for
 * comparison. Other tests drive the code window directly or start the commands from the main
 * window harness, whose fakes record messages, file dialogs, beeps and cursor changes. Answers for
 * the fakes are queued before a command is triggered, because it returns only when its dialogs are
 * done.
 */
#include "core/your_list_text.h"
#include "fakes/list_entries.h"
#include "fakes/main_window_harness.h"
#include "main_window/menus.h"
#include "main_window/your_list_sharing.h"
#include "platform/list_box.h"
#include "platform/qr_code.h"
#include "windows/send_to_phone_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

using namespace tallyvan;

namespace {

// What zbarimg, a decoder that shares nothing with the encoder, reads from the picture: the text
// of each code found, as UTF-8.
QStringList decodeWithZbar(const QString& pngPath, QString* error) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // Without the decoder the tests fail with this text; they are not skipped.
    if (zbarimg.isEmpty()) {
        *error = QStringLiteral("zbarimg is not installed (Debian zbar-tools)");
        return {};
    }
    QProcess process;
    // With --raw the output is the bare text without the kind of code in front, and -q leaves out
    // the statistics.
    process.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), pngPath});
    // The wait is limited to 30 seconds and also fails if the program cannot start. zbarimg ends
    // with a non-zero code when it finds no code in the picture, so an unreadable picture arrives
    // here as well.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error = QStringLiteral("zbarimg failed on %1: %2")
                     .arg(pngPath, QString::fromUtf8(process.readAllStandardError()));
        return {};
    }
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // --raw ends each code's text with a line feed of its own.
    if (out.endsWith(u'\n'))
        out.chop(1);
    // The output is returned whole, since the text of a list has line feeds of its own. Pictures
    // given to this function should therefore hold one code.
    return {out};
}

QString decodeImage(const QImage& image, const QString& path, QString* error) {
    if (!image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write ") + path;
        return {};
    }
    const QStringList found = decodeWithZbar(path, error);
    // value(0) gives an empty string for an empty list, so a failed decoding returns quietly and
    // leaves the reason in error.
    return found.value(0);
}

QList<YourListEntry> asciiList() {
    // The arguments are amount, unit, item, note and category. An entry without a category ends up
    // under "Uncategorized".
    return {entryOf("2", "kg", "apples", "green"), entryOf("1", "", "bread", "", "Bakery"),
            entryOf("", "", "tape, wide", "\"strong\"")};
}

QList<YourListEntry> accentedList() {
    // These accented letters take two bytes each in UTF-8, so the length in characters and in
    // bytes differs.
    return {entryOf("", "", "crème fraîche", "", "Laiterie"), entryOf("3", "", "Äpfel", ""),
            entryOf("", "", "Ærø øl", "kold"), entryOf("1", "", "jalapeño", "", "Épicerie")};
}

QList<YourListEntry> scriptsList() {
    // Cyrillic letters take two bytes and the Chinese, Japanese and Korean ones three. Two entries
    // that are not neighbours share a category, which the menu test uses to see them brought
    // together.
    return {entryOf("2", "л", "Молоко", "свежее", "Напитки"),
            entryOf("", "", "Хлеб", "", "Выпечка"), entryOf("1", "個", "豆腐", "絹ごし", "食品"),
            entryOf("", "", "りんご", ""), entryOf("", "", "김치", "", "食品")};
}

// Entries enough for exactly three codes of the largest size.
QList<YourListEntry> threeCodeList() {
    QList<YourListEntry> entries;
    YourList list;
    // Adds one entry at a time and counts the codes again. The entry that would need a fourth code
    // ends the loop before it is added to the result, so the list is as long as three codes allow.
    for (int i = 0;; ++i) {
        // The entries vary with i: number 4 has amount 5, no unit and "Aisle 4", while number 3
        // has amount 4, "kg" and no category of its own.
        const YourListEntry e =
            entryOf(QString::number(i % 7 + 1), i % 2 ? "kg" : "",
                    QStringLiteral("item %1 Молоко crème").arg(i), "",
                    i % 3 ? QStringLiteral("Aisle %1").arg(i % 5) : uncategorized());
        list.append(e);
        // The title and the empty shop order must be the same as in the tests that use this list,
        // because both affect how much fits in a code.
        const qsizetype codes =
            phoneCodeTexts("Week", tallyvan::phoneLines(list, {}), qrCapacityBytes()).size();
        if (codes > 3)
            break;
        entries.append(e);
    }
    return entries;
}

} // namespace

class TestSendToPhone : public QObject {
    Q_OBJECT

private slots:
    void codesDecodeToTheListText_data();
    void codesDecodeToTheListText();
    void theLargestCodeHoldsTheCapacity();
    void windowStepsThroughTheCodes();
    void codeScannedFromTheWindowItself();
    void sendToPhoneFromTheMenus();
    void emptyListIsNotSent();
    void copyPutsPlainTextAndMarkdownOnTheClipboard();
    void exportWritesTheChosenKind_data();
    void exportWritesTheChosenKind();
    void exportFailureIsReported();
    void sharingEntriesFollowPrint();

private:
    // Shared by the tests and removed with the test object. Pictures and exports of different
    // tests need different names, hence the row name or "window" in them.
    QTemporaryDir m_dir;
};

void TestSendToPhone::codesDecodeToTheListText_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<int>("codes");
    QTest::newRow("ascii") << asciiList() << 1;
    QTest::newRow("accents") << accentedList() << 1;
    QTest::newRow("cyrillic and cjk") << scriptsList() << 1;
    QTest::newRow("three codes") << threeCodeList() << 3;
}

// Each code rendered to a picture and read back by a real decoder: the title and the lines of
// the list, code after code.
void TestSendToPhone::codesDecodeToTheListText() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(int, codes);
    YourList list;
    list.appendMany(entries);
    const QStringList lines = phoneLines(list, {});
    const QStringList texts = phoneCodeTexts("Week", lines, qrCapacityBytes());
    // Checked first, because the titles expected below depend on the number of codes.
    QCOMPARE(texts.size(), codes);
    QStringList decodedLines;
    for (int k = 0; k < texts.size(); ++k) {
        const std::optional<QrMatrix> code = encodeQrCode(texts.at(k));
        QVERIFY(code);
        QString error;
        const QString decoded = decodeImage(
            qrCodeImage(*code, 4),
            m_dir.filePath(QStringLiteral("%1-%2.png").arg(QTest::currentDataTag()).arg(k)),
            &error);
        // Comes before the comparison, so that a missing decoder is reported as such and not as a
        // wrong text.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(decoded, texts.at(k));
        QStringList parts = decoded.split(u'\n');
        const QString first = parts.takeFirst();
        // A single code has the bare title; with three, the second one starts with "Week (2/3)".
        QCOMPARE(first, codes == 1 ? QStringLiteral("Week")
                                   : QStringLiteral("Week (%1/%2)").arg(k + 1).arg(codes));
        decodedLines += parts;
    }
    // Collected over the codes, the lines must equal the original list, so none is lost, doubled,
    // reordered or split where one code ends and the next begins.
    QCOMPARE(decodedLines, lines);
}

void TestSendToPhone::theLargestCodeHoldsTheCapacity() {
    const qsizetype capacity = qrCapacityBytes();
    QVERIFY(capacity > 300);
    // The worst case of a text with the designator: one byte more is one code too large.
    const QString full = QStringLiteral("é") + QString(capacity - 2, u'x');
    // The first letter takes two bytes and each x one, so capacity - 2 of them fill the code
    // exactly. For a capacity of 1000 that would be 998.
    QCOMPARE(full.toUtf8().size(), capacity);
    const std::optional<QrMatrix> code = encodeQrCode(full);
    QVERIFY(code);
    QVERIFY(code->version() <= kLargestQrVersion);
    // Together with the success above this shows that the capacity is the exact limit, not a
    // cautious estimate.
    QVERIFY(!encodeQrCode(full + u'x'));
    QString error;
    QCOMPARE(decodeImage(qrCodeImage(*code, 3), m_dir.filePath("full.png"), &error), full);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSendToPhone::windowStepsThroughTheCodes() {
    SendToPhoneWindow window({"T (1/3)\na", "T (2/3)\nb", "T (3/3)\nc"});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.allEncoded());
    QCOMPARE(window.windowTitle(), QStringLiteral("Send to phone"));
    QCOMPARE(window.counterLabel()->text(), QStringLiteral("Code 1 of 3"));
    QVERIFY(!window.previousButton()->isEnabled());
    QVERIFY(window.nextButton()->isEnabled());
    QCOMPARE(window.codeView()->accessibleName(), QStringLiteral("QR code 1 of 3"));
    QCOMPARE(window.codeView()->accessibleDescription(), QStringLiteral("T (1/3)\na"));
    // Enter moves on, as Next does.
    QSignalSpy nextClicks(window.nextButton(), &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(nextClicks.count(), 1);
    // Codes are counted from 0 here but from 1 in the label, so this is "Code 2 of 3".
    QCOMPARE(window.currentCode(), 1);
    window.nextButton()->click();
    QCOMPARE(window.currentText(), QStringLiteral("T (3/3)\nc"));
    QCOMPARE(window.counterLabel()->text(), QStringLiteral("Code 3 of 3"));
    QVERIFY(!window.nextButton()->isEnabled());
    window.previousButton()->click();
    QCOMPARE(window.currentCode(), 1);
    const QSize size = window.size();
    window.showCode(0);
    QCOMPARE(window.size(), size); // a smaller code does not resize the window
    // Each visible control that can take the focus needs a name for screen readers. A button may
    // get it from its caption, which the accessibility interface reports when no name was set.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus)
            QVERIFY2(
                !w->accessibleName().isEmpty() ||
                    !QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                qPrintable(w->objectName()));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());

    SendToPhoneWindow single({"T\na"});
    single.show();
    // The window must really be on screen before the next checks: children of a hidden window
    // count as invisible, and the checks would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    QVERIFY(!single.nextButton()->isVisible());
    QVERIFY(!single.previousButton()->isVisible());
    QVERIFY(!single.counterLabel()->isVisible());
    // With one code there is nothing to move on to, so Enter closes the window.
    QTest::keyClick(&single, Qt::Key_Return);
    QVERIFY(!single.isVisible());
}

// The picture the window shows, as a screen grab, is the code a phone reads.
void TestSendToPhone::codeScannedFromTheWindowItself() {
    YourList list;
    list.appendMany(threeCodeList());
    const QStringList texts = phoneCodeTexts("Week", phoneLines(list, {}), qrCapacityBytes());
    SendToPhoneWindow window(texts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first and the last code. The grab includes the buttons and the label around the picture,
    // which must not disturb the decoder.
    for (int k : {0, 2}) {
        window.showCode(k);
        QString error;
        const QString path = m_dir.filePath(QStringLiteral("window-%1.png").arg(k));
        QCOMPARE(decodeImage(window.grab().toImage(), path, &error), texts.at(k));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    if (qEnvironmentVariableIsSet("TALLYVAN_SCREENSHOTS"))
        window.grab().save(qEnvironmentVariable("TALLYVAN_SCREENSHOTS"));
}

void TestSendToPhone::sendToPhoneFromTheMenus() {
    for (const char* name : {"mnuSendToPhone", "mnuSendToPhoneY"}) {
        // A new harness for each menu entry, so that the records of messages and cursor changes
        // start empty.
        MainWindowHarness h;
        h.yourList().appendMany(scriptsList());
        h.state().yourListDocument.setTitle(QStringLiteral("Week"));
        h.window.yourListSharing().setShopOrder({QStringLiteral("食品")});
        QStringList shown;
        QTimer closer;
        // trigger() does not return while the modal window is open. The timer fires inside the
        // window's own event loop, notes the text and closes it; until the window appears the cast
        // gives null and nothing happens.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<SendToPhoneWindow*>(QApplication::activeModalWidget())) {
                shown.append(w->currentText());
                w->close();
            }
        });
        closer.start(10);
        h.window.menus().entry(QString::fromLatin1(name))->trigger();
        QCOMPARE(shown.size(), 1);
        // The title, then the shop order's category first with its entries in list order.
        QVERIFY2(shown.first().startsWith(
                     QStringLiteral("Week\n食品\n  1 - 個 - 豆腐  (絹ごし)\n  김치\n")),
                 qPrintable(shown.first()));
        QCOMPARE(shown.first(), QStringLiteral("Week\n") +
                                    phoneLines(h.yourList(), {QStringLiteral("食品")}).join(u'\n'));
        QVERIFY(h.fake.messages.requests.isEmpty());
        // The cursor is switched on once and off once, so it does not stay changed after the
        // window closes.
        QCOMPARE(h.fake.cursor.states, (QList<bool>{true, false}));
    }
}

void TestSendToPhone::emptyListIsNotSent() {
    MainWindowHarness h;
    h.fake.messages.expect(MessageAnswer::Ok,
                           QStringLiteral("There are no items in Your List to send."));
    h.window.menus().entry("mnuSendToPhone")->trigger();
    h.fake.messages.expect(MessageAnswer::Ok,
                           QStringLiteral("There are no items in Your List to export."));
    h.window.menus().entry("mnuExportYour")->trigger();
    // The export must stop at the message, before a file dialog opens.
    QVERIFY(h.fake.files.calls.isEmpty());
    // A known text makes it visible that copying an empty list leaves the clipboard alone. The
    // shortcut answers with a beep where the menu commands show a message.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&h.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.fake.beep.count, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(h.focus(), h.ui().yourListBox);
}

void TestSendToPhone::copyPutsPlainTextAndMarkdownOnTheClipboard() {
    MainWindowHarness h;
    h.yourList().appendMany({entryOf("2", "kg", "apples", ""), entryOf("", "", "bread\nrye", "")});
    // The focus is put on the other list on purpose: the shortcut must work from anywhere in the
    // window and still copy Your List.
    h.ui().masterListBox->setFocus();
    QTest::keyClick(&h.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The line feed inside "bread\nrye" becomes a space, since each entry has to stay on one line.
    QCOMPARE(data->text(), QStringLiteral("2 - kg - apples\nbread rye\n"));
    QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("text/markdown"))),
             QStringLiteral("- [ ] 2 - kg - apples\n- [ ] bread rye\n"));
    QAction* copy = h.window.menus().entry(QStringLiteral("mnuCopyYour"));
    QVERIFY(copy);
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QVERIFY(h.window.menus().yourListPopup()->actions().contains(copy));
    // Emptied so that the text found afterwards can only come from the menu entry.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2 - kg - apples\nbread rye\n"));
}

void TestSendToPhone::exportWritesTheChosenKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray plain = "2 - kg - apples\n=x - rye bread\n";
    // A category besides "Uncategorized": the tasks go under headings, as in the printout.
    const QByteArray markdown =
        "## Fruit\n- [ ] 2 - kg - apples\n\n## Uncategorized\n- [ ] \\=x - rye bread\n";
    // The file starts with the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding. The item with a line feed is quoted, and the apostrophe before "=x" keeps it from
    // being taken as a formula.
    const QByteArray csv = "\xEF\xBB\xBFItem,Amount,Unit,Note,Category\r\n"
                           "apples,2,kg,,Fruit\r\n"
                           "\"rye\nbread\",'=x,,,Uncategorized\r\n";
    QTest::newRow("txt") << "list.txt" << 1 << plain;
    QTest::newRow("md") << "list.md" << 1 << markdown;
    // A known extension wins over the filter, whatever its case: filter 2 is Markdown, yet the
    // file is CSV. Filters count from 1, and an unknown extension such as ".text" leaves the
    // choice to them.
    QTest::newRow("csv, whatever the filter") << "list.CSV" << 2 << csv;
    QTest::newRow("no extension: the filter") << "list" << 3 << csv;
    QTest::newRow("no extension: markdown filter") << "list" << 2 << markdown;
    QTest::newRow("other extension: the filter") << "list.text" << 1 << plain;
}

void TestSendToPhone::exportWritesTheChosenKind() {
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    QFETCH(QByteArray, expected);
    MainWindowHarness h;
    h.yourList().appendMany(
        {entryOf("2", "kg", "apples", "", "Fruit"), entryOf("=x", "", "rye\nbread", "")});
    h.state().yourListDocument.setTitle(QStringLiteral("Week"));
    const QString path = h.dir.filePath(name);
    h.fake.files.expectSave(FileChoice{path, name, filterIndex});
    h.window.menus().entry("mnuExportYour")->trigger();
    QCOMPARE(h.fake.files.calls.size(), 1);
    const FileDialogRequest& request = h.fake.files.calls.first().request;
    QCOMPARE(request.fileName, QStringLiteral("Week.txt"));
    QCOMPARE(request.filterIndex, 1);
    QVERIFY(request.dialogConfirmsOverwrite);
    QCOMPARE(request.caption, QStringLiteral("Export Your List"));
    QCOMPARE(request.filter, QStringLiteral("Plain text(*.txt)|*.txt|Markdown checklist(*.md)|*.md|"
                                            "CSV for spreadsheets(*.csv)|*.csv"));
    // Opened without text mode, so that the line ends and the byte order mark are compared as they
    // are on disk. The path is the chosen one, so no extension may be added to "list".
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    QVERIFY(h.fake.messages.requests.isEmpty());
    QCOMPARE(h.focus(), h.ui().yourListBox);
}

void TestSendToPhone::exportFailureIsReported() {
    MainWindowHarness h;
    h.yourList().append(entryOf("", "", "milk", ""));
    // The parent folder does not exist, so the write fails without a special file system, and the
    // export must not create the folder.
    const QString path = h.dir.filePath(QStringLiteral("no such folder/list.txt"));
    h.fake.files.expectSave(path);
    h.fake.messages.expect(MessageAnswer::Ok);
    h.window.menus().entry("mnuExportYour")->trigger();
    QCOMPARE(h.fake.messages.requests.size(), 1);
    QVERIFY2(h.fake.messages.requests.first().text.startsWith(
                 QStringLiteral("Your List was not exported to ") + path + ". "),
             qPrintable(h.fake.messages.requests.first().text));
    QVERIFY(!QFile::exists(path));
    // Cancelling writes nothing and says nothing.
    h.fake.files.expectCancel(FileDialogKind::Save);
    h.window.menus().entry("mnuExportYour")->trigger();
    QCOMPARE(h.fake.messages.requests.size(), 1);
}

void TestSendToPhone::sharingEntriesFollowPrint() {
    MainWindowHarness h;
    QStringList file;
    // Separators have no name worth comparing and are noted as "-", so that the position of the
    // group before Exit is checked too.
    for (QAction* a : h.window.menus().fileMenu()->actions())
        file.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(file, (QStringList{"mnuOpen", "recentFilesMenu", "mnuSave", "mnuSaveBackDrag",
                                "mnuSaveBackYour", "mnuPrint", "mnuSendToPhone", "mnuExportYour",
                                "mnuUN", "-", "mnuExit"}));
    QCOMPARE(h.window.menus().entry("mnuSendToPhone")->text(), QStringLiteral("Send to p&hone"));
    QCOMPARE(h.window.menus().entry("mnuExportYour")->text(),
             QStringLiteral("Expor&t Your List\u2026"));
    QStringList popup;
    for (QAction* a : h.window.menus().yourListPopup()->actions())
        popup.append(a->objectName());
    QCOMPARE(popup, (QStringList{"mnuOpenY", "mnuSaveY", "mnuClearY", "mnuAddRemoveY", "mnuPrintY",
                                 "mnuRemoveItemY", "mnuHelpPop", "mnuSendToPhoneY", "mnuCopyYour",
                                 "mnuCheckOffY"}));
}

QTEST_MAIN(TestSendToPhone)
#include "tst_send_to_phone.moc"
