// The main window as start-up leaves it: its layout, and what its load step reads from the
// state files of a prepared data directory.
#include "fakes/fake_services.h"
#include "main_window/main_window.h"
#include "main_window/main_window_layout.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallyvan;

namespace {

// One record of the record file format: quoted texts separated by commas, CR LF at the end.
QByteArray record(const QStringList& texts) {
    // Texts are written as they are, so a quote inside one is not doubled: the text 27" comes out
    // as "27"". A test that needs doubled quotes has to change the bytes afterwards. An empty list
    // gives a bare line end.
    QByteArray line;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += ',';
        line += '"' + texts[i].toUtf8() + '"';
    }
    return line + "\r\n";
}

// Takes one inner list per record, so records({{"a", "b"}, {"c"}}) gives two lines, with two
// fields and one.
QByteArray records(const QList<QStringList>& all) {
    QByteArray bytes;
    for (const QStringList& r : all)
        bytes += record(r);
    return bytes;
}

// The form used here for the list files and for "UnitY", "NoteY" and "CatY": one text per record.
QByteArray oneTextRecords(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& t : texts)
        bytes += record({t});
    return bytes;
}

void writeFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(dir).filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // The length is compared too, so a short write shows up here and not later as a puzzling load
    // result.
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads the model, not the widget, in row order, so a comparison checks the order as well as the
// texts.
QStringList itemsOf(const QAbstractItemModel* model) {
    QStringList items;
    for (int row = 0; row < model->rowCount(); ++row)
        items << model->index(row, 0).data().toString();
    return items;
}

// mapTo() adds up the offsets of the parents in between, so a control nested inside another one is
// measured from the same corner as one placed directly in the client area.
QRect placeInClient(const QMainWindow& window, const QWidget* control) {
    return QRect(control->mapTo(window.centralWidget(), QPoint(0, 0)), control->size());
}

using Files = QList<QPair<QString, QByteArray>>;

} // namespace

// init() and cleanup() run around each test and around each row of a data-driven one, so every
// window starts with its own fakes and an empty directory. Many tests look at a window that has
// only been built; others prepare files and run load() on them.
class TestMainWindowStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowShape();
    void everyControlNamed();
    void controlPlaces_data();
    void controlPlaces();
    void captionsAndTooltips_data();
    void captionsAndTooltips();
    void pictureButtons_data();
    void pictureButtons();
    void fonts_data();
    void fonts();
    void strips_data();
    void strips();
    void labelsBeneathOverlappingControls_data();
    void labelsBeneathOverlappingControls();
    void controlsAtStart();
    void hiddenControls();
    void statusBarPanels();
    void insertKeyPanel();
    void tabOrderRunsDownEachSide();
    void focusStartsOnTheMasterList();
    void centredWhenShown();

    void loadFillsListsSorted();
    void loadSetsFlagsAndWorkingDirectory();
    void loadEmptyDirectory();
    void masterListFile_data();
    void masterListFile();
    void stateFileNamesDifferingInCase_data();
    void stateFileNamesDifferingInCase();
    void brokenStateFiles_data();
    void brokenStateFiles();
    void memorizedListKeepsFileOrder();
    void classicMemoryKeepsEveryRecord();
    void labelsFile_data();
    void labelsFile();

private:
    // Builds a window without loading anything and keeps it in m_window for cleanup(). The pointer
    // is overwritten, so a test may call this once.
    MainWindow& makeWindow();
    // Writes the files first, since load() reads them, then builds and loads the window. It goes
    // through makeWindow() and so shares its limit of one call per test.
    MainWindow& loadedWindow(const Files& files);

    // Owned here and deleted in cleanup(). The window works with services taken from it, so it has
    // to outlive the window.
    FakeServices* m_fake = nullptr;
    // The window's data directory. load() also makes it the current directory, which is why it is
    // removed only after the working directory has been put back.
    QTemporaryDir* m_dir = nullptr;
    MainWindow* m_window = nullptr;
    // The working directory before the test, restored by cleanup().
    QString m_startDir;
};

namespace {
// The one message start-up gives about damaged files names `name`, and the "damaged" folder holds
// the file's bytes as they were.
void checkDamageKept(FakeServices& fake, const QString& dir, const QString& name,
                     const QByteArray& bytes) {
    // Start-up reports damage in a single message. The window has been loaded by the time this
    // runs, so the caller must have queued an Ok beforehand.
    QCOMPARE(fake.messages.requests.size(), 1);
    const QString text = fake.messages.requests[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("\"%1\" was damaged").arg(name)), qPrintable(text));
    QDir damaged(QDir(dir).filePath(QStringLiteral("damaged")));
    const QStringList copies = damaged.entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);
    // The user has to be able to find the copy, so the message must give its full path with the
    // platform's own separators. The copy's name is read from the folder and not assumed.
    QVERIFY2(text.contains(QDir::toNativeSeparators(damaged.filePath(copies[0]))),
             qPrintable(text));
    QFile copy(damaged.filePath(copies[0]));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy is compared with the original bytes, not with what the reader made of them, so
    // whatever the reader dropped can still be recovered.
    QCOMPARE(copy.readAll(), bytes);
}
} // namespace

void TestMainWindowStartup::init() {
    // Taken before any window exists, because load() changes it.
    m_startDir = QDir::currentPath();
    m_fake = new FakeServices;
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestMainWindowStartup::cleanup() {
    // The window goes first, because it was built on the services and the directory. m_window is
    // null if the test made none, and deleting null does nothing.
    delete m_window;
    m_window = nullptr;
    // Fails the test if an answer was queued with expect() but no question used it up. A test that
    // queues one can therefore rely on the message having appeared.
    QVERIFY2(m_fake->allAnswersUsed(), qPrintable(m_fake->unusedAnswers()));
    delete m_fake;
    m_fake = nullptr;
    // Done before the directory is removed, so the process is not left in a folder that no longer
    // exists and the next test starts where this one did.
    QDir::setCurrent(m_startDir);
    delete m_dir;
    m_dir = nullptr;
}

MainWindow& TestMainWindowStartup::makeWindow() {
    m_window = new MainWindow(m_fake->services(), m_dir->path());
    return *m_window;
}

MainWindow& TestMainWindowStartup::loadedWindow(const Files& files) {
    for (const auto& [name, bytes] : files)
        writeFile(m_dir->path(), name, bytes);
    MainWindow& window = makeWindow();
    window.load();
    return window;
}

void TestMainWindowStartup::windowShape() {
    MainWindow& window = makeWindow();
    QCOMPARE(window.objectName(), QStringLiteral("Form13"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallyvan"));
    QVERIFY(!window.windowIcon().isNull());
    // The equal minimum and maximum sizes checked below keep the window at one size, so a maximize
    // button would have nothing to do.
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // The client area (central widget and status bar) is 9300 x 5745 twips.
    const QRect central = window.centralWidget()->geometry();
    const QRect status = window.statusBar()->geometry();
    // At 15 twips to a pixel, 9300 is 620 wide and 5745 is 383 high, which the central widget and
    // the status bar share as 356 + 27.
    QCOMPARE(central.size(), QSize(620, 356));
    QCOMPARE(status.top() - central.top(), 356);
    QCOMPARE(status.size(), QSize(620, 27));
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added to reach the
    // window's height.
    QCOMPARE(status.bottom() + 1, window.height());
}

void TestMainWindowStartup::everyControlNamed() {
    MainWindow& window = makeWindow();
    const MainWindowControls& ui = window.ui();
    // Ties each of these controls to its object name. Other tests look controls up by these names
    // through their row tags, so a name changed here has to be changed there too.
    const QList<QPair<const char*, QWidget*>> controls = {
        {"SSPanel2", ui.toolbar},
        {"Label2", ui.masterListHeading},
        {"SSCommand20", ui.newMasterListButton},
        {"SSCommand4", ui.openMasterListButton},
        {"SSCommand3", ui.saveMasterListButton},
        {"Label3", ui.yourListHeading},
        {"SSCommand5", ui.openYourListButton},
        {"SSCommand6", ui.saveYourListButton},
        {"SSCommand11", ui.printButton},
        {"SSCommand23", ui.viewCategoriesButton},
        {"Label4", ui.masterListTitle},
        {"Check1", ui.autoCompleteBox},
        {"Label11", ui.masterListButtonStrip},
        {"SSCommand7", ui.clearMasterListButton},
        {"SSCommand1", ui.addAllButton},
        {"SSCommand14", ui.addSelectedButton},
        {"List1", ui.masterListBox},
        {"Label12", ui.masterItemButtonStrip},
        {"SSCommand10", ui.addNewItemButton},
        {"SSCommand2", ui.deleteMasterItemButton},
        {"SSPanel1", ui.printProgress},
        {"Label5", ui.yourListTitle},
        {"Label8", ui.itemCaption},
        {"Text1", ui.itemField},
        {"Label6", ui.amountCaption},
        {"TextBox2", ui.amountBox},
        {"HScroll1", ui.amountSpinner},
        {"SSCommand12", ui.enterTypedChangesButton},
        {"Label7", ui.unitCaption},
        {"Combo1", ui.unitBox},
        {"Label14", ui.unitButtonStrip},
        {"SSCommand22", ui.editUnitsButton},
        {"SSCommand9", ui.openUnitsButton},
        {"Label1", ui.noteCaption},
        {"Combo2", ui.noteBox},
        {"Label15", ui.noteButtonStrip},
        {"SSCommand21", ui.editNotesButton},
        {"SSCommand15", ui.openNotesButton},
        {"Label16", ui.categoryCaption},
        {"Combo3", ui.categoryBox},
        {"Label17", ui.categoryButtonStrip},
        {"SSCommand24", ui.editCategoriesButton},
        {"SSCommand25", ui.openCategoriesButton},
        {"Label9", ui.yourListScrollFrame},
        {"HScroll2", ui.yourListScrollBar},
        {"Label10", ui.moveButtonStrip},
        {"SSCommand18", ui.moveUpButton},
        {"SSCommand19", ui.moveDownButton},
        {"SSCommand16", ui.moveFirstButton},
        {"SSCommand17", ui.moveLastButton},
        {"List2", ui.yourListBox},
        {"Label13", ui.yourEntryButtonStrip},
        {"SSCommand13", ui.deleteYourEntryButton},
        {"SSCommand8", ui.clearYourListButton},
        {"StatusBar1", ui.statusBar},
        {"List8", ui.categoryViewBox},
        {"Combo4", ui.scratchCategoryBox},
    };
    for (const auto& [name, control] : controls) {
        QVERIFY2(control, name);
        const QList<QWidget*> found = window.findChildren<QWidget*>(QString::fromLatin1(name));
        // One match and no more: findChild(), which the other tests use, would quietly return one
        // of two controls with the same name.
        QVERIFY2(found.size() == 1 && found.first() == control, name);
    }
}

void TestMainWindowStartup::controlPlaces_data() {
    // The row names are object names, and controlPlaces() finds the control by them, so they
    // cannot be reworded freely. Positions count from the corner of the client area, even for the
    // controls that lie over the toolbar.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Twips, as the window was designed.
    QTest::newRow("SSPanel2") << 0 << 0 << 9300 << 495;
    QTest::newRow("Label2") << 120 << 75 << 1575 << 330;
    QTest::newRow("SSCommand20") << 1800 << 75 << 330 << 330;
    QTest::newRow("SSCommand4") << 2160 << 75 << 330 << 330;
    QTest::newRow("SSCommand3") << 2520 << 75 << 330 << 330;
    QTest::newRow("Label3") << 4560 << 75 << 1575 << 330;
    QTest::newRow("SSCommand5") << 6240 << 75 << 330 << 330;
    QTest::newRow("SSCommand6") << 6600 << 75 << 330 << 330;
    QTest::newRow("SSCommand11") << 6960 << 75 << 330 << 330;
    QTest::newRow("SSCommand23") << 7800 << 75 << 1350 << 330;
    QTest::newRow("Label4") << 45 << 500 << 4095 << 300;
    QTest::newRow("Check1") << 720 << 800 << 3135 << 255;
    // This strip reaches down to 1050 + 450 = 1500 while List1 starts at 1330, so the two overlap.
    // labelsBeneathOverlappingControls() checks which one shows there.
    QTest::newRow("Label11") << 45 << 1050 << 4095 << 450;
    QTest::newRow("SSCommand7") << 225 << 1110 << 930 << 270;
    QTest::newRow("SSCommand1") << 1155 << 1110 << 1125 << 270;
    QTest::newRow("SSCommand14") << 2280 << 1110 << 1695 << 270;
    QTest::newRow("List1") << 45 << 1330 << 4095 << 3660;
    QTest::newRow("Label12") << 45 << 4920 << 4095 << 375;
    QTest::newRow("SSCommand10") << 675 << 4965 << 1365 << 270;
    QTest::newRow("SSCommand2") << 2040 << 4965 << 2010 << 270;
    QTest::newRow("SSPanel1") << 4260 << 0 << 180 << 5265;
    QTest::newRow("Label5") << 4560 << 500 << 4695 << 300;
    QTest::newRow("Label8") << 4560 << 990 << 720 << 315;
    QTest::newRow("Text1") << 5280 << 990 << 3975 << 315;
    QTest::newRow("Label6") << 4560 << 1335 << 720 << 315;
    QTest::newRow("TextBox2") << 5280 << 1335 << 990 << 315;
    QTest::newRow("HScroll1") << 6270 << 1335 << 1035 << 315;
    QTest::newRow("SSCommand12") << 7440 << 1335 << 1815 << 315;
    QTest::newRow("Label7") << 4560 << 1680 << 720 << 315;
    QTest::newRow("Combo1") << 5280 << 1680 << 2415 << 315;
    QTest::newRow("Label14") << 7680 << 1680 << 1575 << 315;
    QTest::newRow("SSCommand22") << 7725 << 1710 << 840 << 255;
    QTest::newRow("SSCommand9") << 8565 << 1710 << 660 << 255;
    QTest::newRow("Label1") << 4560 << 2025 << 720 << 315;
    QTest::newRow("Combo2") << 5280 << 2025 << 2415 << 315;
    QTest::newRow("Label15") << 7680 << 2025 << 1575 << 315;
    QTest::newRow("SSCommand21") << 7725 << 2055 << 840 << 255;
    QTest::newRow("SSCommand15") << 8565 << 2055 << 660 << 255;
    QTest::newRow("Label16") << 4560 << 2370 << 720 << 315;
    QTest::newRow("Combo3") << 5280 << 2370 << 2415 << 315;
    QTest::newRow("Label17") << 7680 << 2370 << 1575 << 315;
    QTest::newRow("SSCommand24") << 7725 << 2400 << 840 << 255;
    QTest::newRow("SSCommand25") << 8565 << 2400 << 660 << 255;
    QTest::newRow("Label9") << 4560 << 2730 << 2415 << 315;
    QTest::newRow("HScroll2") << 4590 << 2760 << 2350 << 240;
    QTest::newRow("Label10") << 6960 << 2730 << 2295 << 375;
    QTest::newRow("SSCommand18") << 7155 << 2775 << 495 << 270;
    QTest::newRow("SSCommand19") << 7650 << 2820 << 495 << 240;
    QTest::newRow("SSCommand16") << 8145 << 2775 << 495 << 270;
    QTest::newRow("SSCommand17") << 8640 << 2820 << 495 << 240;
    QTest::newRow("List2") << 4560 << 3015 << 4695 << 1980;
    QTest::newRow("Label13") << 4560 << 4920 << 4695 << 375;
    QTest::newRow("SSCommand13") << 6225 << 4965 << 1815 << 270;
    QTest::newRow("SSCommand8") << 8040 << 4965 << 1080 << 270;
    QTest::newRow("List8") << 0 << 480 << 9285 << 4860;
}

void TestMainWindowStartup::controlPlaces() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    MainWindow& window = makeWindow();
    const auto* control = window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // twips() does the rounding, and the two checks at the end hold it against plain division by
    // 15, so an error in it cannot hide by appearing on both sides. For HScroll2 the width is 2350
    // / 15 = 156.67, so 156 and 157 would both pass the last one.
    const QRect expected = twips(left, top, width, height);
    QCOMPARE(placeInClient(window, control), expected);
    // Rounding never drifts by more than a pixel from the exact twips value.
    QVERIFY(qAbs(expected.left() - left / 15.0) <= 0.5);
    QVERIFY(qAbs(expected.width() - width / 15.0) <= 1.0);
}

void TestMainWindowStartup::captionsAndTooltips_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Label2") << " Master List"
                            << "";
    QTest::newRow("Label3") << " Your List"
                            << "";
    QTest::newRow("SSCommand23") << "View categories"
                                 << "View \"Your List\" by categories.";
    QTest::newRow("Label4") << "Untitled"
                            << "";
    QTest::newRow("Check1") << "use memorized list auto-complete"
                            << "";
    QTest::newRow("SSCommand7") << "Clear list"
                                << "Clear Master List";
    QTest::newRow("SSCommand1") << "Add all"
                                << "Add all items to Your List";
    QTest::newRow("SSCommand14") << "Add selected"
                                 << "Add all selected items to Your List";
    QTest::newRow("SSCommand10") << "add new item"
                                 << "Add new item to Master list.";
    QTest::newRow("SSCommand2") << "delete selected item"
                                << "Delete selected item from Master List";
    QTest::newRow("Label5") << "Untitled"
                            << "";
    QTest::newRow("Label8") << "item:"
                            << "";
    QTest::newRow("Label6") << "amt:"
                            << "";
    QTest::newRow("SSCommand12") << "Enter \"typed\" changes"
                                 << "";
    QTest::newRow("Label7") << "unit:"
                            << "";
    QTest::newRow("SSCommand22") << "Edit units"
                                 << "Add or Remove items \"units list\"";
    QTest::newRow("SSCommand9") << "Open"
                                << "Open saved units list";
    QTest::newRow("Label1") << "note:"
                            << "";
    QTest::newRow("SSCommand21") << "Edit notes"
                                 << "Add or Remove items \"notes list\"";
    QTest::newRow("SSCommand15") << "Open"
                                 << "Open saved notes list";
    QTest::newRow("Label16") << "category:"
                             << "";
    QTest::newRow("SSCommand24") << "Edit cat."
                                 << "Add or Remove items \"category list\"";
    QTest::newRow("SSCommand25") << "Open"
                                 << "Open saved category list";
    QTest::newRow("SSCommand18") << "up"
                                 << "Move list selection up one item";
    QTest::newRow("SSCommand19") << "down"
                                 << "Move list selection down one item";
    QTest::newRow("SSCommand16") << "first"
                                 << "Move list selection to first list item";
    QTest::newRow("SSCommand17") << "last"
                                 << "Move list selection to last list item";
    QTest::newRow("SSCommand13") << "delete selected item"
                                 << "Delete selected Your List item";
    QTest::newRow("SSCommand8") << "clear list"
                                << "Clear Your List";
}

void TestMainWindowStartup::captionsAndTooltips() {
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    MainWindow& window = makeWindow();
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // Labels and buttons have no common base class with a text, so the casts pick the type. Any
    // other control is a wrong row in the table and fails instead of passing unchecked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    else
        QFAIL("neither a label nor a button");
    // An empty column means that the control must have no tooltip.
    QCOMPARE(control->toolTip(), tooltip);
}

void TestMainWindowStartup::pictureButtons_data() {
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("SSCommand20") << "Create a new Master List";
    QTest::newRow("SSCommand4") << "Open a saved Master List";
    QTest::newRow("SSCommand3") << "Save Master List As";
    QTest::newRow("SSCommand5") << "Open Your List";
    QTest::newRow("SSCommand6") << "Save Your List As";
    QTest::newRow("SSCommand11") << "Print Your List";
}

void TestMainWindowStartup::pictureButtons() {
    QFETCH(QString, tooltip);
    MainWindow& window = makeWindow();
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    // With no caption the button has no wording of its own, so the tooltip's text must also serve
    // as the accessible name for screen readers.
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->accessibleName(), tooltip);
    // The picture is drawn, not blank: it has more than one colour.
    const QImage picture = button->icon().pixmap(16, 16).toImage();
    // The values include alpha, so pixels that differ only in transparency count as different.
    // More than three are needed, so a single flat shape on an empty ground is not enough.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    QVERIFY(colours.size() > 3);
}

void TestMainWindowStartup::fonts_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Label2") << 12.0 << true << false;
    QTest::newRow("Label3") << 12.0 << true << false;
    QTest::newRow("Label4") << 9.75 << true << true;
    QTest::newRow("Label5") << 9.75 << true << true;
    QTest::newRow("List1") << 9.75 << true << false;
    QTest::newRow("List2") << 9.75 << true << false;
    QTest::newRow("List8") << 9.75 << true << false;
}

void TestMainWindowStartup::fonts() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    MainWindow& window = makeWindow();
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    const QFont font = control->font();
    // font() reports the family that was asked for, even where it is not installed. QFontInfo
    // further down tells which one is really used.
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    // Read as a floating-point size, since 9.75 would be lost in pointSize(), which gives whole
    // points.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // Without Arial itself, fontconfig must hand out its metric twin, not some other face.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved == QLatin1String("Arial") || resolved == QLatin1String("Liberation Sans"),
             qPrintable(resolved));
}

void TestMainWindowStartup::strips_data() {
    // Each row is checked for a frame; only the true ones are checked for an empty text and the
    // dark fill as well.
    QTest::addColumn<bool>("workspaceColour");
    QTest::newRow("Label11") << true;
    QTest::newRow("Label12") << true;
    QTest::newRow("Label14") << true;
    QTest::newRow("Label15") << true;
    QTest::newRow("Label17") << true;
    QTest::newRow("Label10") << true;
    QTest::newRow("Label13") << true;
    QTest::newRow("Label9") << false; // the frame around the Your List scroll bar
    QTest::newRow("Label4") << false;
    QTest::newRow("Label5") << false;
}

void TestMainWindowStartup::strips() {
    QFETCH(bool, workspaceColour);
    MainWindow& window = makeWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QVERIFY(label->frameShape() != QFrame::NoFrame);
    if (!workspaceColour)
        return;
    QVERIFY(label->text().isEmpty());
    // Sample the strip's own pixels away from its border and from any button on it.
    const QImage shot = label->grab().toImage();
    // The reference colour comes from the label's own palette, so no fixed colour is assumed. The
    // last check makes sure that it differs from the window's colour; otherwise a strip that was
    // never filled could pass.
    const QRgb workspace = label->palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(2, 2), workspace);
    QCOMPARE(shot.pixel(shot.width() - 3, shot.height() - 3), workspace);
    QVERIFY(workspace != window.palette().color(QPalette::Window).rgb());
}

void TestMainWindowStartup::labelsBeneathOverlappingControls_data() {
    QTest::addColumn<int>("xTwips");
    QTest::addColumn<int>("yTwips");
    QTest::addColumn<QString>("onTop");
    // Points where two controls overlap: the non-label one must be the one that shows.
    QTest::newRow("strip under List1") << 2000 << 1460 << "List1";
    QTest::newRow("strip under List1 bottom") << 2000 << 4950 << "List1";
    // Here a list lies beneath as well as a strip: SSCommand7 ends at 1110 + 270 = 1380, so at
    // 1360 the button has to cover the top edge of List1.
    QTest::newRow("button over List1") << 700 << 1360 << "SSCommand7";
    QTest::newRow("strip under button") << 700 << 1200 << "SSCommand7";
    QTest::newRow("frame under HScroll2") << 5000 << 2850 << "HScroll2";
    QTest::newRow("strip under List2 bottom") << 5000 << 4950 << "List2";
    QTest::newRow("strip under up button") << 7300 << 2900 << "SSCommand18";
}

void TestMainWindowStartup::labelsBeneathOverlappingControls() {
    QFETCH(int, xTwips);
    QFETCH(int, yTwips);
    QFETCH(QString, onTop);
    MainWindow& window = makeWindow();
    const QPoint at(twipsToPixels(xTwips), twipsToPixels(yTwips));
    // childAt() goes down to the innermost child at the point. For a list that is its viewport and
    // not the list itself, so being an ancestor of the hit counts too.
    QWidget* hit = window.centralWidget()->childAt(at);
    QVERIFY(hit);
    auto* expected = window.findChild<QWidget*>(onTop);
    QVERIFY(expected);
    QVERIFY2(hit == expected || expected->isAncestorOf(hit), qPrintable(hit->objectName()));
}

void TestMainWindowStartup::controlsAtStart() {
    MainWindow& window = makeWindow();
    const MainWindowControls& ui = window.ui();
    MainWindowState& state = window.state();

    QCOMPARE(ui.amountSpinner->min(), 0);
    QCOMPARE(ui.amountSpinner->max(), 32767);
    QCOMPARE(ui.amountSpinner->singleStep(), 1);
    QCOMPARE(ui.amountSpinner->pageStep(), 100);
    QCOMPARE(ui.amountSpinner->current(), 0);
    QCOMPARE(ui.amountSpinner->orientation(), Qt::Horizontal);
    QCOMPARE(ui.yourListScrollBar->min(), 0);
    QCOMPARE(ui.yourListScrollBar->pageStep(), 5);
    QCOMPARE(ui.yourListScrollBar->orientation(), Qt::Horizontal);

    QVERIFY(ui.autoCompleteBox->isChecked());
    QVERIFY(ui.itemField->isReadOnly());
    QVERIFY(!ui.amountBox->isReadOnly());
    QVERIFY(ui.itemField->text().isEmpty());
    QVERIFY(ui.amountBox->text().isEmpty());

    // The boxes must show the very objects in the state, not copies, because the tests change the
    // state and expect the screen to follow.
    QCOMPARE(ui.masterListBox->model(), &state.masterList);
    // Several rows can be picked in the Master List, as "Add selected" needs, while Your List
    // allows one.
    QCOMPARE(ui.masterListBox->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(ui.yourListBox->model(), &state.yourList);
    QCOMPARE(ui.yourListBox->selectionMode(), QAbstractItemView::SingleSelection);
    // -1 means that no row is current.
    QCOMPARE(ui.yourListBox->listIndex(), -1);
    QCOMPARE(ui.unitBox->model(), &state.units);
    QCOMPARE(ui.noteBox->model(), &state.notes);
    QCOMPARE(ui.categoryBox->model(), &state.categories);
    for (ComboBox* box : {ui.unitBox, ui.noteBox, ui.categoryBox}) {
        QVERIFY(box->isEditable());
        QVERIFY(box->text().isEmpty());
    }
    // -1 means saved and 0 means changed. A window without any edits must start as saved, or it
    // would ask about lists the user never touched.
    QCOMPARE(state.yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(state.masterListDocument.savedFlag(), qint16(-1));
}

void TestMainWindowStartup::hiddenControls() {
    MainWindow& window = makeWindow();
    const MainWindowControls& ui = window.ui();
    MainWindowState& state = window.state();
    // The window has to be shown first, since isVisible() is false for all its children before
    // that and the checks for hidden boxes would prove nothing.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The category view: hidden at start, rows kept in the order given, dark blue text.
    QVERIFY(!ui.categoryViewBox->isVisible());
    QCOMPARE(ui.categoryViewBox->model(), &state.categoryView);
    state.categoryView.setStringList({" ", "Drinks", "       2 - lb - tea", " ", "Bread"});
    QCOMPARE(itemsOf(ui.categoryViewBox->model()),
             QStringList({" ", "Drinks", "       2 - lb - tea", " ", "Bread"}));
    QCOMPARE(ui.categoryViewBox->palette().color(QPalette::Text), QColor(0, 0, 128));
    // Once shown it covers both lists and the editor, but not the toolbar.
    ui.categoryViewBox->show();
    const QWidget* client = window.centralWidget();
    for (const char* covered : {"List1", "List2", "Text1", "SSCommand13", "Label4", "Check1"}) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(covered));
        QVERIFY(control);
        // Asked at the control's centre. The hit may be the box itself or its viewport, so both
        // are accepted.
        QWidget* hit = client->childAt(control->mapTo(client, control->rect().center()));
        QVERIFY2(hit == ui.categoryViewBox || ui.categoryViewBox->isAncestorOf(hit), covered);
    }
    // List8 starts at 480 twips and the button ends at 75 + 330 = 405, so the button stays within
    // reach.
    QWidget* onToolbar = client->childAt(ui.viewCategoriesButton->mapTo(client, QPoint(5, 5)));
    QVERIFY(onToolbar == ui.viewCategoriesButton);

    // The scratch box of categories keeps its items sorted without regard to case, unseen.
    QVERIFY(!ui.scratchCategoryBox->isVisible());
    QCOMPARE(ui.scratchCategoryBox->model(), &state.scratchCategories);
    for (const char* category : {"Produce", "bakery", "Uncategorized", "Dairy"})
        state.scratchCategories.insert(QString::fromLatin1(category));
    // Compared by character code, "bakery" would come after "Uncategorized", because capitals sort
    // before small letters. Here it has to come first.
    QCOMPARE(itemsOf(ui.scratchCategoryBox->model()),
             QStringList({"bakery", "Dairy", "Produce", "Uncategorized"}));
    QVERIFY(!ui.scratchCategoryBox->isVisible());
}

void TestMainWindowStartup::statusBarPanels() {
    MainWindow& window = makeWindow();
    const MainWindowControls& ui = window.ui();
    for (QLabel* panel : ui.panels) {
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), ui.statusBar);
    }
    // The named accessors are fixed positions in the array, so inserting a panel before them
    // shifts both.
    QCOMPARE(ui.listNamePanel(), ui.panels[6]);
    QCOMPARE(ui.positionPanel(), ui.panels[7]);
    QCOMPARE(ui.panels[3]->text(), QStringLiteral("NUM"));
    QCOMPARE(ui.panels[4]->text(), QStringLiteral("CAPS"));
    QCOMPARE(ui.panels[5]->text(), QStringLiteral("INS"));
    QVERIFY(!ui.panels[2]->pixmap().isNull());

    // Time and date show the clock (allow for a minute turning over during the check).
    const QLocale locale;
    const QDateTime before = QDateTime::currentDateTime();
    const QString time = ui.panels[0]->text();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY2(time == locale.toString(before.time(), QLocale::ShortFormat) ||
                 time == locale.toString(after.time(), QLocale::ShortFormat),
             qPrintable(time));
    QVERIFY(ui.panels[1]->text() == locale.toString(before.date(), QLocale::ShortFormat) ||
            ui.panels[1]->text() == locale.toString(after.date(), QLocale::ShortFormat));

    // The panels sit in order from left to right, the list-name panel taking the free room.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // x() can be compared because the panels share one parent, as checked above. The window is
    // shown first so that the layout has placed them.
    for (int i = 1; i < 8; ++i)
        QVERIFY(ui.panels[i]->x() > ui.panels[i - 1]->x());
    QVERIFY(ui.panels[6]->width() > ui.panels[7]->width());
}

void TestMainWindowStartup::insertKeyPanel() {
    MainWindow& window = makeWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel* ins = window.ui().panels[5];
    // The enabled state of the label carries the state of the key: off at first, then turned over
    // by each press.
    QVERIFY(!ins->isEnabled());
    // Sent to the native window and not to a widget, so the press takes the route of a real one,
    // whichever control has the focus.
    QTest::keyClick(window.windowHandle(), Qt::Key_Insert);
    QVERIFY(ins->isEnabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_Insert);
    QVERIFY(!ins->isEnabled());
}

// Not on "Create a new Master List", which a Space would run on a saved list without a question.
void TestMainWindowStartup::focusStartsOnTheMasterList() {
    MainWindow& window = makeWindow();
    window.load();
    // Two items are there so that the count shows whether the Space below cleared the list.
    window.state().masterList.setItems({QStringLiteral("apples"), QStringLiteral("pears")});
    window.show();
    window.activateWindow();
    // The application has a focus widget only while one of its windows is active, so waiting for
    // exposure is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.ui().masterListBox);
    QCOMPARE(window.ui().masterListBox->listIndex(), -1);

    // Goes to whatever really has the focus, so a wrong start shows itself as a lost list or an
    // unexpected question.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.state().masterList.count(), 2);
    QVERIFY(m_fake->messages.requests.isEmpty());
}

void TestMainWindowStartup::tabOrderRunsDownEachSide() {
    MainWindow& window = makeWindow();
    const MainWindowControls& ui = window.ui();
    // Where each landmark comes in the tab chain, starting from the first toolbar button.
    QList<QWidget*> chain;
    QWidget* w = ui.newMasterListButton;
    // nextInFocusChain() runs through the widgets in a ring, those that Tab skips included, hence
    // the filter. The loop ends when the ring closes; the limit of 500 collected widgets stops a
    // chain that never comes back to the first button.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
        w = w->nextInFocusChain();
    } while (w != ui.newMasterListButton && chain.size() < 500);
    const QList<QWidget*> landmarks = {
        ui.newMasterListButton,
        ui.saveMasterListButton,
        ui.autoCompleteBox,
        ui.clearMasterListButton,
        ui.addSelectedButton,
        ui.masterListBox,
        ui.addNewItemButton,
        ui.deleteMasterItemButton,
        ui.itemField,
        ui.amountBox,
        ui.amountSpinner,
        ui.enterTypedChangesButton,
        ui.unitBox,
        ui.noteBox,
        ui.categoryBox,
        ui.yourListScrollBar,
        ui.moveLastButton,
        ui.yourListBox,
        ui.deleteYourEntryButton,
        ui.clearYourListButton,
    };
    // A landmark missing from the chain gives an index of -1, which is not greater than previous
    // even on the first pass, so absence fails as well as a wrong order. Controls between the
    // landmarks may change places freely.
    qsizetype previous = -1;
    for (QWidget* landmark : landmarks) {
        const qsizetype at = chain.indexOf(landmark);
        QVERIFY2(at > previous, qPrintable(landmark->objectName()));
        previous = at;
    }
}

void TestMainWindowStartup::centredWhenShown() {
    MainWindow& window = makeWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    const QPoint windowCentre = window.frameGeometry().center();
    // The horizontal and vertical distances may add up to 40 pixels, which leaves room for
    // rounding and for the window's frame.
    QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(windowCentre.x()).arg(windowCentre.y())));
}

void TestMainWindowStartup::loadFillsListsSorted() {
    // The "File" record names the list, not its file: "Food" becomes the title, and load() reads
    // "Food.drl" from the same directory.
    MainWindow& window = loadedWindow(
        {{"File", record({"Food"})},
         {"Food.drl", oneTextRecords({"pear", "Apple", "banana", "apple", "Zucchini"})},
         {"UnitY", oneTextRecords({"lb", "Kg", "cup", "bag"})},
         {"NoteY", oneTextRecords({"ripe", "Green", "cheap"})},
         {"CatY", oneTextRecords({"Produce", "bakery", "Dairy"})},
         {"Labels", record({"kitchen.unt", "trip.nts"})}});
    const MainWindowControls& ui = window.ui();
    MainWindowState& state = window.state();

    QCOMPARE(ui.masterListTitle->text(), QStringLiteral("Food"));
    // Letter case does not count in the order; equal names keep the order they came in.
    QCOMPARE(itemsOf(ui.masterListBox->model()),
             QStringList({"Apple", "apple", "banana", "pear", "Zucchini"}));
    QCOMPARE(ui.masterListBox->count(), 5);
    QCOMPARE(itemsOf(ui.unitBox->model()), QStringList({"bag", "cup", "Kg", "lb"}));
    QCOMPARE(ui.unitBox->count(), 4);
    QCOMPARE(itemsOf(ui.noteBox->model()), QStringList({"cheap", "Green", "ripe"}));
    QCOMPARE(itemsOf(ui.categoryBox->model()), QStringList({"bakery", "Dairy", "Produce"}));
    // The "Labels" record holds two texts, the name of the units file first and that of the notes
    // file second.
    QCOMPARE(state.UnitsFileLabel, QStringLiteral("kitchen.unt"));
    QCOMPARE(state.NotesFileLabel, QStringLiteral("trip.nts"));

    // The editor and Your List stay as the window was made.
    for (ComboBox* box : {ui.unitBox, ui.noteBox, ui.categoryBox})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(state.yourList.count(), 0);
    QCOMPARE(ui.yourListTitle->text(), QStringLiteral("Untitled"));
    QCOMPARE(ui.masterListBox->listIndex(), -1);
    QVERIFY(ui.masterListBox->selectedRows().isEmpty());
    QVERIFY(window.isLoaded());
}

void TestMainWindowStartup::loadSetsFlagsAndWorkingDirectory() {
    MainWindow& window = makeWindow();
    // The flags and the title are set to values a fresh window does not have, so the checks show
    // that load() sets them and not that they were right from the start.
    window.state().yourListDocument.setSavedFlag(0);
    window.state().masterListDocument.setSavedFlag(0);
    window.setWindowTitle(QStringLiteral("changed"));
    window.load();
    QCOMPARE(window.state().yourListDocument.savedFlag(), qint16(-1));
    QCOMPARE(window.state().masterListDocument.savedFlag(), qint16(-1));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallyvan"));
    // The temporary path may run through a symbolic link, while the current directory can be
    // reported resolved, so both sides are made canonical.
    QCOMPARE(QDir::current().canonicalPath(), QDir(m_dir->path()).canonicalPath());
    QCOMPARE(window.state().dataDir, m_dir->path());
    // Start-up itself asks nothing, plays nothing and leaves the pointer alone.
    QVERIFY(m_fake->messages.requests.isEmpty());
    QVERIFY(m_fake->sounds.played.isEmpty());
    QVERIFY(m_fake->cursor.states.isEmpty());
}

void TestMainWindowStartup::loadEmptyDirectory() {
    // No state file exists at all. That must give empty lists and the default titles, not a
    // failure.
    MainWindow& window = loadedWindow({});
    const MainWindowControls& ui = window.ui();
    QCOMPARE(ui.masterListTitle->text(), QStringLiteral("Untitled"));
    QCOMPARE(ui.yourListTitle->text(), QStringLiteral("Untitled"));
    QCOMPARE(ui.masterListBox->count(), 0);
    QCOMPARE(ui.yourListBox->count(), 0);
    QCOMPARE(ui.unitBox->count(), 0);
    QCOMPARE(ui.noteBox->count(), 0);
    QCOMPARE(ui.categoryBox->count(), 0);
    QCOMPARE(window.state().memorized.count(), 0);
    QVERIFY(window.state().UnitsFileLabel.isEmpty());
    QVERIFY(window.state().NotesFileLabel.isEmpty());
    // The load step writes nothing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void TestMainWindowStartup::masterListFile_data() {
    QTest::addColumn<QString>("listFileName");
    QTest::addColumn<QByteArray>("listFileBytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("damaged"); // reported, and the bytes kept as they were
    const QByteArray three = oneTextRecords({"eggs", "Bread", "milk"});
    QTest::newRow("present") << "Food.drl" << three << "Food"
                             << QStringList({"Bread", "eggs", "milk"}) << false;
    // An empty name means that no list file is written at all. "File" still names "Food", and the
    // title keeps that name although there are no items to show for it. The four rows from here on
    // agree on this.
    QTest::newRow("not in the directory") << "" << QByteArray() << "Food" << QStringList() << false;
    // State is read by exact names, so "Food.DRL" is not taken for "Food.drl". A list file given
    // on the command line is treated differently: tst_launch.cpp expects the ending in capitals to
    // be accepted.
    QTest::newRow("extension in other case")
        << "Food.DRL" << three << "Food" << QStringList() << false;
    QTest::newRow("name in other case") << "food.drl" << three << "Food" << QStringList() << false;
    QTest::newRow("empty file") << "Food.drl" << QByteArray() << "Food" << QStringList() << false;
    // Line ends do not matter to a Master List file: each field is an item, so two lines with two
    // fields and one give three items.
    QTest::newRow("several fields a line") << "Food.drl" << QByteArray("\"b\",\"A\"\r\n\"c\"\r\n")
                                           << "Food" << QStringList({"A", "b", "c"}) << false;
    // The last text has no closing quote. What could be read, "lem", is kept as an item, and
    // because it may be cut short the file is also reported and copied.
    QTest::newRow("ends inside a text") << "Food.drl" << QByteArray("\"kiwi\"\r\n\"lem") << "Food"
                                        << QStringList({"kiwi", "lem"}) << true;
}

void TestMainWindowStartup::masterListFile() {
    QFETCH(QString, listFileName);
    QFETCH(QByteArray, listFileBytes);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(bool, damaged);
    Files files = {{"File", record({"Food"})}, {"UnitY", oneTextRecords({"lb"})}};
    if (!listFileName.isEmpty())
        files.append({listFileName, listFileBytes});
    // Queued before the load, because the message appears during it. In rows without damage
    // nothing is queued, and the size check below makes sure that nothing was shown.
    if (damaged)
        m_fake->messages.expect(MessageAnswer::Ok);
    MainWindow& window = loadedWindow(files);
    if (damaged)
        checkDamageKept(*m_fake, m_dir->path(), listFileName, listFileBytes);
    else
        QCOMPARE(m_fake->messages.requests.size(), 0);
    QCOMPARE(window.state().masterListDocument.title(), title);
    QCOMPARE(itemsOf(window.ui().masterListBox->model()), items);
    // A Master List file that is missing or short does not stop the later state files.
    QCOMPARE(itemsOf(window.ui().unitBox->model()), QStringList({"lb"}));
}

void TestMainWindowStartup::stateFileNamesDifferingInCase_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("FILE") << "FILE";
    QTest::newRow("file") << "file";
    QTest::newRow("UNITY") << "UNITY";
    // "Unity" differs from the real "UnitY" in its last letter alone.
    QTest::newRow("Unity") << "Unity";
    QTest::newRow("notey") << "notey";
    QTest::newRow("CATY") << "CATY";
    QTest::newRow("labels") << "labels";
    QTest::newRow("MEMORY") << "MEMORY";
}

void TestMainWindowStartup::stateFileNamesDifferingInCase() {
    QFETCH(QString, name);
    // Content that would show if the file were read as any of the state files.
    const QByteArray bytes = records({{"Food", "x", "Food", "y", "z"}});
    MainWindow& window = loadedWindow({{name, bytes}, {"Food.drl", oneTextRecords({"tea"})}});
    QCOMPARE(window.state().masterListDocument.title(), QStringLiteral("Untitled"));
    QCOMPARE(window.ui().masterListBox->count(), 0);
    QCOMPARE(window.ui().unitBox->count(), 0);
    QCOMPARE(window.ui().noteBox->count(), 0);
    QCOMPARE(window.ui().categoryBox->count(), 0);
    QVERIFY(window.state().UnitsFileLabel.isEmpty());
    QCOMPARE(window.state().memorized.count(), 0);
}

void TestMainWindowStartup::brokenStateFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asDirectory");
    QTest::addColumn<QStringList>("units"); // {"?"}: whatever the reader makes of it
    QTest::addColumn<int>("memorized");     // -1: whatever the reader makes of it
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("damaged"); // reported, and the bytes kept as they were

    const QStringList any = {QStringLiteral("?")};
    // The length is given because the first byte is zero: QByteArray would otherwise take the text
    // as ended there and be empty.
    const QByteArray garbage("\x00\xff\xfe\"\x01,\r\n\x80\x81\"", 11);
    // The first record is complete and stays, giving a count of 1. The second has three fields
    // instead of five and is left out, which counts as damage.
    QTest::newRow("Memory ends in a short record")
        << "Memory" << records({{"1", "lb", "apples", "", "Produce"}, {"2", "kg", "pears"}})
        << false << QStringList({"lb"}) << 1 << "Food" << true;
    // In "Memory" a single empty text means that nothing is memorized, so the count is 0 and
    // nothing is reported. In "UnitY" the same bytes give one unit with an empty name, as a row
    // further down shows.
    QTest::newRow("Memory empty marker")
        << "Memory" << record({""}) << false << QStringList({"lb"}) << 0 << "Food" << false;
    QTest::newRow("Memory is a directory")
        << "Memory" << QByteArray() << true << QStringList({"lb"}) << 0 << "Food" << false;
    QTest::newRow("Memory binary")
        << "Memory" << garbage << false << QStringList({"lb"}) << -1 << "Food" << true;
    QTest::newRow("UnitY empty marker")
        << "UnitY" << record({""}) << false << QStringList({""}) << 1 << "Food" << false;
    // The bytes that are reported in "Memory" are taken without a report here, and the row leaves
    // open which units come out.
    QTest::newRow("UnitY binary") << "UnitY" << garbage << false << any << 1 << "Food" << false;
    QTest::newRow("UnitY is a directory")
        << "UnitY" << QByteArray() << true << QStringList() << 1 << "Food" << false;
    // With no title to read, no list file is looked for, so "Food.drl" is ignored even though it
    // is there.
    QTest::newRow("File empty") << "File" << QByteArray() << false << QStringList({"lb"}) << 1
                                << "Untitled" << false;
    QTest::newRow("File is a directory")
        << "File" << QByteArray() << true << QStringList({"lb"}) << 1 << "Untitled" << false;
}

void TestMainWindowStartup::brokenStateFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asDirectory);
    QFETCH(QStringList, units);
    QFETCH(int, memorized);
    QFETCH(QString, title);

    // A complete, sound set. The file under test is taken out and put back in its broken form, so
    // the others show whether they were still read.
    QMap<QString, QByteArray> files = {
        {"File", record({"Food"})},
        {"Food.drl", oneTextRecords({"tea"})},
        {"UnitY", oneTextRecords({"lb"})},
        {"CatY", oneTextRecords({"Dairy"})},
        {"Memory", records({{"1", "lb", "apples", "", "Produce"}})},
    };
    files.remove(name);
    Files list;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        list.append({it.key(), it.value()});
    // A folder of that name cannot be opened as a file by any user, whereas taking away read
    // rights would not stop a superuser.
    if (asDirectory)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else
        list.append({name, bytes});

    QFETCH(bool, damaged);
    if (damaged)
        m_fake->messages.expect(MessageAnswer::Ok);
    MainWindow& window = loadedWindow(list);
    if (damaged)
        checkDamageKept(*m_fake, m_dir->path(), name, bytes);
    QCOMPARE(window.state().masterListDocument.title(), title);
    // The item can show only if "File" gave the title that leads to "Food.drl".
    QCOMPARE(itemsOf(window.ui().masterListBox->model()),
             title == QLatin1String("Food") ? QStringList({"tea"}) : QStringList());
    if (units != QStringList({QStringLiteral("?")}))
        QCOMPARE(itemsOf(window.ui().unitBox->model()), units);
    if (memorized >= 0)
        QCOMPARE(window.state().memorized.count(), memorized);
    // Whatever one file holds, the files read after it are still read.
    QCOMPARE(itemsOf(window.ui().categoryBox->model()), QStringList({"Dairy"}));
    if (name != QLatin1String("Memory"))
        QCOMPARE(window.state().memorized.at(0).item, QStringLiteral("apples"));
}

void TestMainWindowStartup::memorizedListKeepsFileOrder() {
    const QList<QStringList> memory = {{"2", "lb", "pears", "ripe", "Produce"},
                                       {"1", "", "Apples", "", "Uncategorized"},
                                       {"3", "kg", "pears", "", "Produce"},
                                       {"a few", "bag", "tea, \"green\"", "", "Drinks"}};
    // records() leaves inner quotes alone, so the last item is first written as "tea, "green"" and
    // then replaced by its doubled form. Together with classicMemoryKeepsEveryRecord() this covers
    // both ways of writing a quote.
    QByteArray bytes = records(memory);
    // The inner quotes of the last item are written doubled in the file.
    bytes.replace("\"tea, \"green\"\"", "\"tea, \"\"green\"\"\"");
    MainWindow& window = loadedWindow({{"Memory", bytes}});
    const MemorizedList& list = window.state().memorized;
    QCOMPARE(list.count(), 4);
    for (int j = 0; j < 4; ++j) {
        const MemorizedRecord& r = list.at(j);
        QCOMPARE(QStringList({r.amount, r.unit, r.item, r.note, r.category}), memory[j]);
    }
    // Two records for one item: look-up finds the first, remembering overwrites the last.
    QCOMPARE(list.lookup(QStringLiteral("pears")), 0);
    // Look-up minds letter case, unlike the sorting of the lists: "apples" is not found, "Apples"
    // is.
    QCOMPARE(list.lookup(QStringLiteral("apples")), -1);
    QCOMPARE(list.lookup(QStringLiteral("Apples")), 1);
    // The record at 2 takes the new amount and the one at 0 keeps its own, and nothing is added,
    // so the count stays 4.
    window.state().memorized.remember({"5", "bag", "pears", "", "Produce"});
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.at(2).amount, QStringLiteral("5"));
    QCOMPARE(list.at(0).amount, QStringLiteral("2"));
}

void TestMainWindowStartup::classicMemoryKeepsEveryRecord() {
    // "Memory" as the classic format writes it: inner quotes as they are, so an item ending in
    // an inch mark is followed by two quotes. No record may be lost or shifted, or shut-down
    // would write the damage back for good.
    const QList<QStringList> memory = {{"1", "", "Screen 27\"", "", "Electronics"},
                                       {"2", "lb", "apples", "green", "Produce"},
                                       {"3", "", "Pipe 3/4\" copper", "12\"", "Hardware"},
                                       {"", "", "\"", "", ""},
                                       {"1", "bag", "tea", "", "Drinks"}};
    const QByteArray bytes = records(memory);
    // Makes sure that the bytes really are in the undoubled form, so the test cannot pass on an
    // easier file if record() is ever changed to double the quotes.
    QVERIFY(bytes.contains("\"Screen 27\"\",\"\",\"Electronics\"\r\n"));
    MainWindow& window = loadedWindow({{"Memory", bytes}});
    const MemorizedList& list = window.state().memorized;
    QCOMPARE(list.count(), memory.size());
    for (int j = 0; j < list.count(); ++j) {
        const MemorizedRecord& r = list.at(j);
        QCOMPARE(QStringList({r.amount, r.unit, r.item, r.note, r.category}), memory[j]);
    }
    QCOMPARE(list.lookup(QStringLiteral("Screen 27\"")), 0);
    // Finding the last record at its own index shows that none before it was split or merged.
    QCOMPARE(list.lookup(QStringLiteral("tea")), 4);
}

void TestMainWindowStartup::labelsFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("damaged"); // reported, and the bytes kept as they were
    QTest::newRow("one record") << record({"kitchen.unt", "trip.nts"}) << "kitchen.unt"
                                << "trip.nts" << false;
    // Each complete record overwrites both names, so the last one counts.
    QTest::newRow("second record wins")
        << records({{"kitchen.unt", "trip.nts"}, {"camp.unt", "camp.nts"}}) << "camp.unt"
        << "camp.nts" << false;
    // The second record has one field where two are needed. It is dropped as a whole: taking its
    // first text alone would pair "camp.unt" with "trip.nts".
    QTest::newRow("short second record adds nothing")
        << records({{"kitchen.unt", "trip.nts"}, {"camp.unt"}}) << "kitchen.unt"
        << "trip.nts" << true;
    QTest::newRow("empty texts") << record({"", ""}) << ""
                                 << "" << false;
    QTest::newRow("empty file") << QByteArray() << ""
                                << "" << false;
}

void TestMainWindowStartup::labelsFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, units);
    QFETCH(QString, notes);
    QFETCH(bool, damaged);
    if (damaged)
        m_fake->messages.expect(MessageAnswer::Ok);
    MainWindow& window =
        loadedWindow({{"Labels", bytes}, {"Memory", records({{"1", "", "tea", "", "Drinks"}})}});
    if (damaged)
        checkDamageKept(*m_fake, m_dir->path(), QStringLiteral("Labels"), bytes);
    else
        QCOMPARE(m_fake->messages.requests.size(), 0);
    QCOMPARE(window.state().UnitsFileLabel, units);
    QCOMPARE(window.state().NotesFileLabel, notes);
    // "Memory" comes after "Labels" and is read whatever "Labels" held.
    QCOMPARE(window.state().memorized.count(), 1);
}

// QTEST_MAIN builds the application object that the widgets need. The test class is declared in a
// source file and not in a header, so its moc output has to be included below.
QTEST_MAIN(TestMainWindowStartup)
#include "tst_main_window_startup.moc"
