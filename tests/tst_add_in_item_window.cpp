/*
 * Drives the dialog that adds typed names to the Master List and checks its look, its effect on
 * the list, the callback that reports a change, the "Police" scratch file and the messages shown.
 * A typical test builds a Fixture, puts text in the box, clicks Add and reads the results back
 * from the same list, flag, file and message log that the window was given. An answer is scripted
 * before the click that brings up its message. Functions ending in _data supply the rows for the
 * test of the same name.
 */
#include "core/sorted_string_list.h"
#include "fakes/fake_services.h"
#include "fakes/test_files.h"
#include "windows/add_in_item_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvan;

namespace {

// One window on a Master List, with the flag and "Police" it writes to.
struct Fixture {
    // The list is filled before the window exists, and the callback turns saved from -1 to 0,
    // which is how a test sees that a change was reported. The callback holds this, so a fixture
    // has to stay at one address while its window lives.
    explicit Fixture(const QStringList& items = {}) {
        masterList.setItems(items);
        window = std::make_unique<AddInItemWindow>(
            masterList, [this] { saved = 0; }, police, fake.messages);
    }
    void type(const QString& text) { window->textBox()->setPlainText(text); }
    void clickAdd() { window->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click(); }

    // Declared before police, whose initializer calls dir.filePath(): members are initialized in
    // declaration order. The folder goes away with the fixture, so each test starts without a
    // scratch file.
    QTemporaryDir dir;
    QString police = dir.filePath(QStringLiteral("Police"));
    FakeServices fake;
    SortedStringList masterList;
    qint16 saved = -1;
    // Last member, so destroyed first, while the list, the message service and the callback's
    // target still exist.
    std::unique_ptr<AddInItemWindow> window;
};

} // namespace

class TestAddInItemWindow : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void add_data();
    void add();
    void duplicateMessageIsPlain();
    void threeAddsInARow();
    void unwritableScratchCopyIsToldOnce();
    void typedLineBreakStaysInTheName();
    void textIsTakenExactlyAsTyped_data();
    void textIsTakenExactlyAsTyped();
    void centredOnTheScreen();
    void noTextIsCutOff();
    void doneClosesTheModalWindow();
};

// The designed size works out at 4395 / 15 = 293 by 1215 / 15 = 81 pixels and is a lower bound
// only. Equal minimum and maximum sizes then pin the window to one size, which the user cannot
// drag.
void TestAddInItemWindow::looksAsDesigned() {
    Fixture f;
    AddInItemWindow& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Add-in Item"));
    // The designed size, grown only where the system's fonts need more room for the texts.
    QVERIFY(w.width() >= 4395 / 15 && w.height() >= 1215 / 15);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.size(), w.minimumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto* promptLabel = w.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(promptLabel);
    QCOMPARE(promptLabel->text(), QStringLiteral("Type in item to add to Master List"));
    auto* addButton = w.findChild<QPushButton*>(QStringLiteral("SSCommand1"));
    auto* doneButton = w.findChild<QPushButton*>(QStringLiteral("SSCommand12"));
    QVERIFY(addButton && doneButton);
    QCOMPARE(addButton->text(), QStringLiteral("&Add"));
    QCOMPARE(addButton->toolTip(), QStringLiteral("Add this item to drag list."));
    QCOMPARE(doneButton->text(), QStringLiteral("&Done"));
    QCOMPARE(doneButton->toolTip(), QStringLiteral("Close Add-in window."));

    QPlainTextEdit* box = w.textBox();
    QCOMPARE(box->objectName(), QStringLiteral("TextBox1"));
    QCOMPARE(box->font().family(), QStringLiteral("Arial"));
    QCOMPARE(box->font().pointSizeF(), 9.75);
    QVERIFY(box->font().bold());
    QVERIFY(box->toPlainText().isEmpty());
}

void TestAddInItemWindow::add_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::addColumn<bool>("changed");

    const QStringList milk{QStringLiteral("Milk")};
    QTest::newRow("first item") << QStringList() << "Milk" << milk << "" << true;
    // Shows that the order ignores letter case: by character code "Milk" would come before
    // "apples", since 'M' is 77 and 'a' is 97.
    QTest::newRow("sorted place") << QStringList{"apples", "pears"} << "Milk"
                                  << QStringList{"apples", "Milk", "pears"} << "" << true;
    QTest::newRow("exact duplicate") << milk << "Milk" << milk << "Milk already exists." << false;
    // Duplicates, unlike the order, are judged with letter case: "milk" joins "Milk" instead of
    // bringing up the message.
    QTest::newRow("other letter case is new")
        << milk << "milk" << QStringList{"Milk", "milk"} << "" << true;
    QTest::newRow("leading space is new")
        << milk << " Milk" << QStringList{" Milk", "Milk"} << "" << true;
    QTest::newRow("empty box ignored") << milk << "" << milk << "" << false;
}

void TestAddInItemWindow::add() {
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, message);
    QFETCH(bool, changed);

    Fixture f(before);
    if (!message.isEmpty())
        f.fake.messages.expect(MessageAnswer::Ok, message);
    f.type(typed);
    f.clickAdd();

    QCOMPARE(f.masterList.items(), after);
    // Both branches are cast because QCOMPARE wants the same type on both sides, and a bare 0 or
    // -1 is an int. With -1 the callback never ran.
    QCOMPARE(f.saved, changed ? qint16(0) : qint16(-1));
    QCOMPARE(f.fake.messages.requests.size(), message.isEmpty() ? 0 : 1);
    // The scratch copy follows every accepted add and nothing else.
    QCOMPARE(fileBytes(f.police), changed ? records(after) : QByteArray("<missing>"));
    // The box is emptied after a refused duplicate as well as after an accepted name, ready for
    // the next one.
    QVERIFY(f.window->textBox()->toPlainText().isEmpty());
    QVERIFY2(f.fake.allAnswersUsed(), qPrintable(f.fake.unusedAnswers()));
    QVERIFY(f.fake.sounds.played.isEmpty());
}

void TestAddInItemWindow::duplicateMessageIsPlain() {
    Fixture f({QStringLiteral("Milk")});
    f.fake.messages.expect(MessageAnswer::Ok);
    f.type(QStringLiteral("Milk"));
    f.clickAdd();
    QCOMPARE(f.fake.messages.requests.size(), 1);
    // Compares the whole request, so a changed caption, button set or icon fails too. The outer
    // parentheses keep the commas inside the braces from being taken as macro argument separators.
    QCOMPARE(f.fake.messages.requests.first(),
             (MessageRequest{QStringLiteral("Milk already exists."), QStringLiteral("Tallyvan"),
                             MessageButtons::Ok, MessageIcon::None, MessageAnswer::Ok}));
}

void TestAddInItemWindow::threeAddsInARow() {
    Fixture f;
    for (const char* name : {"pears", "Apples", "milk"}) {
        f.type(QString::fromLatin1(name));
        f.clickAdd();
    }
    const QStringList sorted{"Apples", "milk", "pears"};
    QCOMPARE(f.masterList.items(), sorted);
    QCOMPARE(f.saved, qint16(0));
    QCOMPARE(fileBytes(f.police), records(sorted));
}

// Built without Fixture, whose path points into an existing folder. One answer is scripted for
// three adds: a second message would have no answer left and would also break the size check
// below.
void TestAddInItemWindow::unwritableScratchCopyIsToldOnce() {
    // "Police" in a folder that is not there cannot be written.
    FakeServices fake;
    QTemporaryDir dir;
    const QString police = dir.filePath(QStringLiteral("gone/Police"));
    SortedStringList masterList;
    qint16 saved = -1;
    AddInItemWindow window(
        masterList, [&saved] { saved = 0; }, police, fake.messages);
    auto* addButton = window.findChild<QPushButton*>(QStringLiteral("SSCommand1"));
    QVERIFY(addButton);
    fake.messages.expect(MessageAnswer::Ok);
    for (const char* name : {"pears", "Apples", "milk"}) {
        window.textBox()->setPlainText(QString::fromLatin1(name));
        addButton->click();
    }

    // Every name still went in; the user heard about the copy once, with the file and why.
    QCOMPARE(masterList.items(), QStringList({"Apples", "milk", "pears"}));
    QCOMPARE(saved, qint16(0));
    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    QCOMPARE(fake.messages.requests.size(), 1);
    const QString head =
        QDir::toNativeSeparators(police) + QStringLiteral(" could not be saved.\n");
    const QString text = fake.messages.requests.first().text;
    // The text must go on after the line break, so that a reason follows the file name; the reason
    // itself depends on the system and is not compared.
    QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
    QVERIFY(!QFile::exists(police));
}

void TestAddInItemWindow::typedLineBreakStaysInTheName() {
    Fixture f;
    f.type(QStringLiteral("two\nlines"));
    f.clickAdd();
    QCOMPARE(f.masterList.items(), QStringList{QStringLiteral("two\nlines")});
}

void TestAddInItemWindow::textIsTakenExactlyAsTyped_data() {
    QTest::addColumn<QString>("typed");  // typed key by key; "\n" is Enter, "\r" Shift+Enter
    QTest::addColumn<QString>("pasted"); // then pasted
    QTest::addColumn<QString>("expected");
    // Qt's toPlainText() turns U+00A0 into a plain space and U+2028 into "\n", so these rows fail
    // if the name is read through it unchanged.
    const QChar noBreak(0x00A0);
    const QChar lineSeparator(QChar::LineSeparator);
    QTest::newRow("no-break space typed") << QStringLiteral("Milk") + noBreak + "2%"
                                          << "" << QStringLiteral("Milk") + noBreak + "2%";
    QTest::newRow("no-break space pasted")
        << "" << QStringLiteral("Milk") + noBreak + "2%" << QStringLiteral("Milk") + noBreak + "2%";
    QTest::newRow("line separator pasted") << "" << QStringLiteral("a") + lineSeparator + "b"
                                           << QStringLiteral("a") + lineSeparator + "b";
    QTest::newRow("Enter") << "two\nlines"
                           << ""
                           << "two\nlines";
    // Shift+Enter in a Qt text editor puts in U+2028, yet the name is expected to hold "\n", while
    // a pasted U+2028 has to stay as it is. The two cases must be told apart.
    QTest::newRow("Shift+Enter is a line break too") << "two\rlines"
                                                     << ""
                                                     << "two\nlines";
    QTest::newRow("line break pasted") << ""
                                       << "two\nlines"
                                       << "two\nlines";
}

void TestAddInItemWindow::textIsTakenExactlyAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    // "Milk 2%" with a plain space is in the list: the typed name is not a duplicate of it.
    Fixture f({QStringLiteral("Milk 2%")});
    f.window->show();
    QPlainTextEdit* box = f.window->textBox();
    // Keys go in one at a time because Enter and Shift+Enter are turned into line breaks by the
    // box's key handling, which setPlainText() passes by.
    for (QChar c : typed) {
        if (c == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (c == u'\r')
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::keyClicks(box, QString(c));
    }
    box->insertPlainText(pasted);
    f.clickAdd();
    // With the no-break space lost, "Milk 2%" would count as a duplicate: a message would appear
    // and the count would stay at 1.
    QVERIFY(f.fake.messages.requests.isEmpty());
    QVERIFY(f.masterList.indexOfExact(expected) >= 0);
    QCOMPARE(f.masterList.count(), 2);
}

void TestAddInItemWindow::centredOnTheScreen() {
    // Declared before the dialog that gets it as parent, so that the dialog is destroyed first.
    // The other way round, the parent would delete a child that lives on the stack.
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 200, 120); // in a corner, far from the screen's centre
    mainWindow.show();
    SortedStringList masterList;
    FakeServices fake;
    QTemporaryDir dir;
    AddInItemWindow window(masterList, {}, dir.filePath(QStringLiteral("Police")), fake.messages,
                           &mainWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QPoint offCentre = window.frameGeometry().center() - screen.center();
    // Within a few pixels (rounding, a window frame); centred on the main window it would be
    // hundreds of pixels off.
    QVERIFY2(
        qAbs(offCentre.x()) <= 8 && qAbs(offCentre.y()) <= 8,
        qPrintable(QStringLiteral("%1,%2 from the centre").arg(offCentre.x()).arg(offCentre.y())));
}

void TestAddInItemWindow::noTextIsCutOff() {
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect inside = f.window->rect();
    // Direct children only: geometry() is relative to the parent, so the inner widgets of the text
    // box would be measured in other coordinates than inside.
    const QList<QWidget*> children = f.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
        for (QWidget* other : children)
            QVERIFY2(other == child || !child->geometry().intersects(other->geometry()),
                     qPrintable(child->objectName() + " under " + other->objectName()));
        const auto* label = qobject_cast<QLabel*>(child);
        const auto* button = qobject_cast<QPushButton*>(child);
        if (label || button) {
            // Every caption fits whole in its control.
            QVERIFY2(child->width() >= child->sizeHint().width() &&
                         child->height() >= child->sizeHint().height(),
                     qPrintable(child->objectName()));
        }
    }
}

void TestAddInItemWindow::doneClosesTheModalWindow() {
    Fixture f;
    bool shownModal = false;
    // Queued before exec(), which blocks: the zero timer fires inside the dialog's own event loop
    // and does the user's part there. Without the click on Done at its end, exec() would not
    // return.
    QTimer::singleShot(0, f.window.get(), [&] {
        shownModal = f.window->isVisible() && f.window->isModal();
        f.type(QStringLiteral("bread"));
        f.clickAdd();
        f.window->findChild<QPushButton*>(QStringLiteral("SSCommand12"))->click();
    });
    QCOMPARE(f.window->exec(), int(QDialog::Accepted));
    QVERIFY(shownModal);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.masterList.items(), QStringList{QStringLiteral("bread")});
}

QTEST_MAIN(TestAddInItemWindow)
#include "tst_add_in_item_window.moc"
