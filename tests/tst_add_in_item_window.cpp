#include "core/sorted_string_list.h"
#include "fakes/fake_services.h"
#include "windows/add_in_item_window.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvan;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray records(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += '"' + text.toLatin1() + "\"\r\n";
    return bytes;
}

// One window on a Master List, with the flag and "Police" it writes to.
struct Fixture {
    explicit Fixture(const QStringList& items = {}) {
        masterList.setItems(items);
        window = std::make_unique<AddInItemWindow>(masterList, saved, police, fake.messages);
    }
    void type(const QString& text) { window->textBox()->setPlainText(text); }
    void clickAdd() { window->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click(); }

    QTemporaryDir dir;
    QString police = dir.filePath(QStringLiteral("Police"));
    FakeServices fake;
    SortedStringList masterList;
    qint16 saved = -1;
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
    void typedLineBreakStaysInTheName();
    void doneClosesTheModalWindow();
};

void TestAddInItemWindow::looksAsDesigned() {
    Fixture f;
    AddInItemWindow& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Add-in Item"));
    QCOMPARE(w.size(), QSize(4395 / 15, 1215 / 15));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto* label = w.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Type in item to add to Master List"));
    auto* add = w.findChild<QPushButton*>(QStringLiteral("SSCommand1"));
    auto* done = w.findChild<QPushButton*>(QStringLiteral("SSCommand12"));
    QVERIFY(add && done);
    QCOMPARE(add->text(), QStringLiteral("&Add"));
    QCOMPARE(add->toolTip(), QStringLiteral("Add this item to drag list."));
    QCOMPARE(done->text(), QStringLiteral("&Done"));
    QCOMPARE(done->toolTip(), QStringLiteral("Close Add-in window."));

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
    QTest::newRow("sorted place") << QStringList{"apples", "pears"} << "Milk"
                                  << QStringList{"apples", "Milk", "pears"} << "" << true;
    QTest::newRow("exact duplicate") << milk << "Milk" << milk << "Milk already exists." << false;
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
    QCOMPARE(f.saved, changed ? qint16(0) : qint16(-1));
    QCOMPARE(f.fake.messages.requests.size(), message.isEmpty() ? 0 : 1);
    // The scratch copy follows every accepted add and nothing else.
    QCOMPARE(fileBytes(f.police), changed ? records(after) : QByteArray("<missing>"));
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

void TestAddInItemWindow::typedLineBreakStaysInTheName() {
    Fixture f;
    f.type(QStringLiteral("two\nlines"));
    f.clickAdd();
    QCOMPARE(f.masterList.items(), QStringList{QStringLiteral("two\nlines")});
}

void TestAddInItemWindow::doneClosesTheModalWindow() {
    Fixture f;
    bool shownModal = false;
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
