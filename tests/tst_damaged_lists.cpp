#include "core/state_files.h"
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "tools/categories_window.h"
#include "tools/file_list_box.h"
#include "tools/units_notes_tools_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace tallyvan;

namespace {

// Every file in the data folder's damaged/ folder, with its bytes.
QMap<QString, QByteArray> damagedCopies(const QString& dataDir) {
    QMap<QString, QByteArray> copies;
    const QDir folder(QDir(dataDir).filePath(QStringLiteral("damaged")));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        copies.insert(folder.filePath(name), fileBytes(folder.filePath(name)));
    return copies;
}

// With one copy of `original` kept and one plain message naming the file and the copy, empty;
// otherwise what is wrong.
QString checkToldOnce(const QString& dataDir, const QString& file, const QByteArray& original,
                      const QList<MessageRequest>& told) {
    const QMap<QString, QByteArray> copies = damagedCopies(dataDir);
    if (copies.size() != 1)
        return QStringLiteral("%1 copies kept").arg(copies.size());
    if (copies.first() != original)
        return QStringLiteral("the copy holds other bytes: ") + QString::fromLatin1(copies.first());
    if (told.size() != 1)
        return QStringLiteral("%1 messages").arg(told.size());
    const MessageRequest& message = told.first();
    if (message != MessageRequest{message.text})
        return QStringLiteral("not a plain OK message: ") + message.caption;
    if (!message.text.contains(QDir::toNativeSeparators(file)) ||
        !message.text.contains(QDir::toNativeSeparators(copies.firstKey())))
        return QStringLiteral("the message names neither file nor copy: ") + message.text;
    return QString();
}

// Item lists: a Master List written by the program, then damaged.
const QByteArray cleanItems = "\"apples\"\r\n\"32\"\" screen\"\r\n\"caf\xC3\xA9\"\r\n";
// Your List entries: six records each.
const QByteArray cleanEntries =
    "\"2 kg apples\"\r\n\"2\"\r\n\"kg\"\r\n\"apples\"\r\n\"\"\r\n"
    "\"Fruit\"\r\n\"caf\xC3\xA9\"\r\n\"\"\r\n\"\"\r\n\"caf\xC3\xA9\"\r\n"
    "\"\"\r\n\"Drinks\"\r\n";

// The damage each test makes: stray byte after a closing quote, one invalid UTF-8 byte beside a
// valid accent, a last record cut off with its quote open, nothing (a clean file).
// `inWord` is where the invalid byte goes.
void addDamageRows(const QByteArray& clean, const QByteArray& inWord) {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    const qsizetype firstClose = clean.indexOf("\"\r\n");
    QByteArray stray = clean;
    stray.insert(firstClose + 1, '\xFF');
    QByteArray invalid = clean;
    invalid.insert(invalid.indexOf(inWord) + 1, '\xE8');
    const QByteArray cut = clean.left(clean.size() - 3);
    QTest::newRow("stray byte after a closing quote") << stray << true;
    QTest::newRow("invalid UTF-8 byte") << invalid << true;
    QTest::newRow("cut-off last record") << cut << true;
    QTest::newRow("clean") << clean << false;
}

} // namespace

class TestDamagedLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void openMasterListKeepsDamagedBytes_data() { addDamageRows(cleanItems, "screen"); }
    void openMasterListKeepsDamagedBytes();
    void openMasterListNotOpenedStillKeepsBytes();
    void openYourListKeepsDamagedBytes_data() { addDamageRows(cleanEntries, "Fruit"); }
    void openYourListKeepsDamagedBytes();
    void categoryStateFileKeepsDamagedBytes_data() { addDamageRows(cleanItems, "screen"); }
    void categoryStateFileKeepsDamagedBytes();
    void categoryStateFileAlreadyKeptIsNotToldAgain();
    void openCategoryListKeepsDamagedBytes_data() { addDamageRows(cleanItems, "screen"); }
    void openCategoryListKeepsDamagedBytes();
    void openWordListKeepsDamagedBytes_data() { addDamageRows(cleanItems, "screen"); }
    void openWordListKeepsDamagedBytes();
};

namespace {
// Opens `file` holding `bytes` through an Open button of the main window. A damaged file is told
// once, with its bytes kept under a name no list pattern lists; a clean one is opened quietly.
// Empty when all that held, else what did not.
QString openThroughButton(LoadedMainWindow& w, QPushButton* open, const QString& file,
                          const QByteArray& bytes, bool damaged) {
    if (!writeBytes(file, bytes))
        return QStringLiteral("could not write the file");
    if (damaged)
        w.fake.messages.expect(MessageAnswer::Ok);
    w.fake.files.expectOpen(file);
    open->click();
    if (w.fake.messages.pending() != 0)
        return QStringLiteral("the damage was not told");
    if (fileBytes(file) != bytes)
        return QStringLiteral("the file was changed");
    if (!damaged) {
        if (!w.fake.messages.requests.isEmpty())
            return QStringLiteral("a clean file was told about");
        return QFileInfo::exists(w.path("damaged")) ? QStringLiteral("a clean file was kept")
                                                    : QString();
    }
    const QString wrong = checkToldOnce(w.dir.path(), file, bytes, w.fake.messages.requests);
    if (!wrong.isEmpty())
        return wrong;
    if (damagedCopies(w.dir.path())
            .firstKey()
            .contains(QLatin1Char('.') + QFileInfo(file).suffix()))
        return QStringLiteral("the kept copy has the list's extension");
    return {};
}
} // namespace

void TestDamagedLists::openMasterListKeepsDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    LoadedMainWindow w;
    const QString wrong =
        openThroughButton(w, w.ui().openMasterListButton, w.path("Food.drl"), bytes, damaged);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The first entry is whole in every case: the Open itself still reads as before.
    QVERIFY(w.state().masterList.items().contains(QStringLiteral("apples")));
    QCOMPARE(w.state().masterListDocument.title(), QStringLiteral("Food"));
}

void TestDamagedLists::openMasterListNotOpenedStillKeepsBytes() {
    // Spaces after the last record: the file is not opened, and the open list stays.
    LoadedMainWindow w;
    w.state().masterList.setItems({QStringLiteral("old")});
    const QString file = w.path("Food.drl");
    const QByteArray bytes = cleanItems + "   ";
    QVERIFY(writeBytes(file, bytes));
    w.fake.messages.expect(MessageAnswer::Ok);
    w.fake.files.expectOpen(file);
    w.ui().openMasterListButton->click();

    const QString wrong = checkToldOnce(w.dir.path(), file, bytes, w.fake.messages.requests);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(w.fake.messages.requests.first().text.contains(QStringLiteral("not opened")),
             qPrintable(w.fake.messages.requests.first().text));
    QCOMPARE(w.state().masterList.items(), QStringList{QStringLiteral("old")});
}

void TestDamagedLists::openYourListKeepsDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    LoadedMainWindow w;
    const QString wrong =
        openThroughButton(w, w.ui().openYourListButton, w.path("Trip.yrl"), bytes, damaged);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (!damaged)
        QCOMPARE(w.state().yourList.count(), 2);
    QVERIFY(w.state().yourList.count() >= 1);
    QCOMPARE(w.state().yourList.at(0).item, QStringLiteral("apples"));
}

namespace {
struct CategoriesFixture : MainWindowHarness {
    void open() {
        categories = std::make_unique<CategoriesWindow>(
            fake.services(), dir.path(),
            CategoryLists{&state().categories, ui().categoryBox, &state().CategoryListSaved,
                          &state().CategoryFileLabel},
            &window);
        categories->show();
    }
    void close() {
        categories->findChild<QPushButton*>(QStringLiteral("SSCommand4"))->click();
        categories.reset();
    }
    std::unique_ptr<CategoriesWindow> categories;
};
} // namespace

void TestDamagedLists::categoryStateFileKeepsDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    CategoriesFixture f;
    const QString file = f.dir.filePath(QStringLiteral("CatY"));
    QVERIFY(writeBytes(file, bytes));
    if (damaged)
        f.fake.messages.expect(MessageAnswer::Ok);
    f.open();

    if (damaged) {
        const QString wrong = checkToldOnce(f.dir.path(), file, bytes, f.fake.messages.requests);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    } else {
        QVERIFY(f.fake.messages.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("damaged"))));
    }
    QCOMPARE(f.fake.messages.pending(), 0);
    // Closing writes "CatY": the copy keeps what was there.
    f.close();
    if (damaged)
        QCOMPARE(damagedCopies(f.dir.path()).values(), QList<QByteArray>{bytes});
}

void TestDamagedLists::categoryStateFileAlreadyKeptIsNotToldAgain() {
    // Start-up keeps the copy of a damaged "CatY" and says so; opening the window over the same
    // bytes has nothing new to say. Other bytes are news again.
    CategoriesFixture f;
    const QString file = f.dir.filePath(QStringLiteral("CatY"));
    QByteArray bytes = cleanItems;
    bytes.insert(bytes.indexOf("\"\r\n") + 1, '\xFF');
    QVERIFY(writeBytes(file, bytes));
    QVERIFY(!keepDamagedCopy(f.dir.path(), QStringLiteral("CatY"), bytes).isEmpty());
    f.open();
    QVERIFY(f.fake.messages.requests.isEmpty());
    QCOMPARE(damagedCopies(f.dir.path()).size(), 1);
    f.categories.reset();

    QByteArray other = bytes;
    other.chop(3);
    QVERIFY(writeBytes(file, other));
    f.fake.messages.expect(MessageAnswer::Ok);
    f.open();
    QCOMPARE(f.fake.messages.requests.size(), 1);
    QCOMPARE(damagedCopies(f.dir.path()).size(), 2);
    QVERIFY(damagedCopies(f.dir.path()).values().contains(other));
}

// The list files the tools windows open are kept like the Master List: the opened list can be
// saved over the file it came from.
void TestDamagedLists::openCategoryListKeepsDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    CategoriesFixture f;
    const QString file = f.dir.filePath(QStringLiteral("Shop.ctg"));
    QVERIFY(writeBytes(file, bytes));
    f.open();
    auto* files = f.categories->findChild<FileListBox*>(QStringLiteral("File1"));
    files->setListIndex(int(files->names().indexOf(QStringLiteral("Shop.ctg"))));
    if (damaged)
        f.fake.messages.expect(MessageAnswer::Ok);
    f.categories->findChild<QPushButton*>(QStringLiteral("SSCommand3"))->click();

    if (damaged) {
        const QString wrong = checkToldOnce(f.dir.path(), file, bytes, f.fake.messages.requests);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    } else {
        QVERIFY(f.fake.messages.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("damaged"))));
    }
    QCOMPARE(f.fake.messages.pending(), 0);
    QVERIFY(f.state().categories.items().contains(QStringLiteral("apples")));
    QCOMPARE(fileBytes(file), bytes);
}

void TestDamagedLists::openWordListKeepsDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    MainWindowHarness h;
    const QString file = h.dir.filePath(QStringLiteral("Metric.unt"));
    QVERIFY(writeBytes(file, bytes));
    UnitsNotesToolsWindow tools(h.fake.services(), h.dir.path(),
                                UnitsNotesLists{{&h.state().units, h.ui().unitBox},
                                                {&h.state().notes, h.ui().noteBox},
                                                &h.state().UnitsFileLabel,
                                                &h.state().NotesFileLabel},
                                &h.window);
    tools.showTab(UnitsNotesToolsWindow::UnitsOpenSave);
    tools.show();
    auto* files = tools.findChild<FileListBox*>(QStringLiteral("File1"));
    files->setListIndex(int(files->names().indexOf(QStringLiteral("Metric.unt"))));
    if (damaged)
        h.fake.messages.expect(MessageAnswer::Ok);
    tools.findChild<QPushButton*>(QStringLiteral("SSCommand6"))->click();

    if (damaged) {
        const QString wrong = checkToldOnce(h.dir.path(), file, bytes, h.fake.messages.requests);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    } else {
        QVERIFY(h.fake.messages.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(h.dir.filePath(QStringLiteral("damaged"))));
    }
    QCOMPARE(h.fake.messages.pending(), 0);
    QVERIFY(h.state().units.items().contains(QStringLiteral("apples")));
    QCOMPARE(fileBytes(file), bytes);
}

QTEST_MAIN(TestDamagedLists)
#include "tst_damaged_lists.moc"
