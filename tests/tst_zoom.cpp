// The windows' looks, widget by widget: every window of ours is dumped (places, fonts, texts) and
// compared with the dump kept in tests/data, so a change of any place or size shows. Then the
// zoom: every window at each step is its 100 % self times the step, nothing cut off; it comes
// back after a restart, steps too large for the screen are out of reach, printing ignores it.
#include "core/zoom_setting.h"
#include "fakes/cut_off.h"
#include "fakes/every_window.h"
#include "fakes/list_entries.h"
#include "fakes/print_options_driver.h"
#include "fakes/window_dump.h"
#include "main_window/category_view.h"
#include "main_window/check_off_commands.h"
#include "main_window/menus.h"
#include "main_window/zoom_commands.h"
#include "platform/list_box.h"
#include "platform/window_zoom.h"
#include "printing/def_font_file.h"
#include "windows/check_off_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace tallyvan;

namespace {

const QString kDumpFile = QStringLiteral(TALLYVAN_SOURCE_DIR "/tests/data/window_dump_100.txt");

// A window of `make` over a main window with filled lists; windows the main window keeps (the
// main window itself, the check-off window) are not the caller's.
struct Opened {
    explicit Opened(const WindowMaker& make, int percentBefore = kActualSize) {
        h.window.zoomCommands().setPercent(percentBefore);
        fillWordLists(h);
        h.yourList().appendMany(
            {entryOf(QStringLiteral("2"), QStringLiteral("kg"), QStringLiteral("apples"),
                     QStringLiteral("ripe"), QStringLiteral("fruit")),
             entryOf({}, {}, QStringLiteral("milk"), {}, QStringLiteral("dairy"))});
        window = make(h);
        if (window != &h.window && window->parent() == &h.window)
            owned.reset(window);
        window->show();
        QCoreApplication::processEvents();
    }
    MainWindowHarness h;
    QWidget* window = nullptr;
    std::unique_ptr<QWidget> owned;
};

// Every window of ours, the main window twice: as it opens and with its category view shown.
QList<QPair<const char*, WindowMaker>> windowsOfOurs() {
    QList<QPair<const char*, WindowMaker>> windows = everyWindow();
    windows.insert(1, {"main window, category view", [](MainWindowHarness& h) -> QWidget* {
                           h.window.categoryView().run();
                           return &h.window;
                       }});
    windows.append({"check-off", [](MainWindowHarness& h) -> QWidget* {
                        h.window.menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
                        return h.window.checkOffCommands().window();
                    }});
    return windows;
}

QStringList dumpOfEveryWindow() {
    QStringList dump;
    for (const auto& [name, make] : windowsOfOurs()) {
        Opened opened(make);
        dump << QStringLiteral("== %1").arg(QString::fromLatin1(name));
        dump << dumpText(opened.window);
    }
    return dump;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The widgets the program placed and named itself (Qt's own parts of a control, such as a list's
// scroll bars, follow their control), by their place in the dump.
bool isOurs(const WidgetLine& line) {
    const QStringList parts = line.path.split(QLatin1Char(' '));
    return parts.size() == 3 && parts[2] != QLatin1String("-") &&
           !parts[2].startsWith(QLatin1String("qt_"));
}

// What a size of `actual` pixels at 100 % may be at `percent`: the size times the step, give or
// take the pixel each edge rounds to on its own.
bool isScaled(int actual, int zoomed, int percent, double slack = 1.0) {
    return qAbs(actual * percent / 100.0 - zoomed) <= slack;
}

// A layout sizes a line of text by the height of its font, which grows by whole pixels and not
// quite in step with the points (Liberation Sans: 13 pixels at 8 points, 24 at 16), and shares
// out what is left among its stretches: a control a layout places may be off by a few pixels.
double slackOf(const WidgetLine& line, int size, int percent) {
    return line.inLayout ? size * percent / 100.0 * 0.03 + 2.0 : 1.0;
}

// Every difference between a window at 100 % and at `percent` beyond the step itself. Under a
// menu bar, places and the window's height follow the menu bar, whose height is the style's
// margins around its font: they are left to clientHeight().
QStringList notScaled(const QList<WidgetLine>& actual, const QList<WidgetLine>& zoomed, int percent,
                      bool menuBar) {
    if (actual.size() != zoomed.size()) {
        QStringList paths;
        for (const WidgetLine& line : zoomed)
            paths << line.path;
        return {QStringLiteral("%1 widgets at 100 %, %2 zoomed: %3")
                    .arg(actual.size())
                    .arg(zoomed.size())
                    .arg(paths.join(QLatin1String(", ")))};
    }
    QStringList wrong;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const WidgetLine& a = actual[i];
        const WidgetLine& z = zoomed[i];
        if (a.path != z.path) {
            wrong << a.path + QStringLiteral(" became ") + z.path;
            continue;
        }
        // A caption may give up to a point to show whole (see keepCaptionWhole).
        const double points = a.points * percent / 100.0;
        const double give = a.path.contains(QLatin1String("Label")) ? 1.0 : 0.0;
        if (z.points > points + 0.01 || z.points < points - give - 0.01)
            wrong << QStringLiteral("%1: %2 points, %3 zoomed")
                         .arg(a.path)
                         .arg(a.points)
                         .arg(z.points);
        const bool isWindow = a.path == QLatin1String("window");
        // A control not on screen is laid out when it is shown (a tab's page when its tab is
        // chosen, the phone part of the check-off window when it is turned on).
        // The status bar places its panels with spacing of its own, in pixels, that does not
        // grow, and a tab widget's pages take what its tab bar, drawn by the style, leaves:
        // those are checked as a whole below.
        if (!isWindow && (!isOurs(a) || !a.visible || a.inStatusBar || a.inQtPart))
            continue;
        const bool isMenuBar = a.path.contains(QLatin1String("QMenuBar"));
        const bool belowMenuBar =
            menuBar && (isWindow || isMenuBar || a.path.endsWith(QLatin1String(" client")) ||
                        a.path.contains(QLatin1String("QStatusBar")));
        const QRect& g = a.geometry;
        const QRect& h = z.geometry;
        const bool placeOk =
            belowMenuBar || (isScaled(g.x(), h.x(), percent, slackOf(a, g.x(), percent)) &&
                             isScaled(g.y(), h.y(), percent, slackOf(a, g.y(), percent)));
        const bool sizeOk =
            isScaled(g.width(), h.width(), percent, slackOf(a, g.width(), percent)) &&
            ((menuBar && (isWindow || isMenuBar)) ||
             isScaled(g.height(), h.height(), percent, slackOf(a, g.height(), percent)));
        if (!placeOk || !sizeOk)
            wrong << QStringLiteral("%1: %2,%3 %4x%5 became %6,%7 %8x%9")
                         .arg(a.path)
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(h.x())
                         .arg(h.y())
                         .arg(h.width())
                         .arg(h.height());
    }
    return wrong;
}

// The main window's client area and status bar: the window's height is theirs and the menu bar's.
int clientHeight(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    return main ? main->centralWidget()->height() + main->statusBar()->height() : window->height();
}

void writeZoomFileBytes(const QString& dir, const QByteArray& bytes) {
    QFile file(QDir(dir).filePath(kZoomFileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void everyWindowLooksAsKept();
    void everyWindowScalesWithTheStep_data();
    void everyWindowScalesWithTheStep();
    void zoomComesBackAfterARestart();
    void oddZoomFileGivesActualSize_data();
    void oddZoomFileGivesActualSize();
    void viewMenuSitsBetweenEditAndToolsWithItsKeys();
    void viewMenuStaysInReachUnderTheCategoryView();
    void stepsTooLargeForTheScreenAreGreyed();
    void fitRule_data();
    void fitRule();
    void screenReaderHearsTheNewSize();
    void printingIsNotZoomed();
};

// To take a new dump after a deliberate change of looks, run the suite with
// TALLYVAN_WRITE_WINDOW_DUMP=1 and read the difference before committing it.
void TestZoom::everyWindowLooksAsKept() {
    const QStringList live = dumpOfEveryWindow();
    if (qEnvironmentVariableIsSet("TALLYVAN_WRITE_WINDOW_DUMP")) {
        QFile file(kDumpFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((live.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    const QStringList kept = readLines(kDumpFile);
    QVERIFY2(!kept.isEmpty(), qPrintable(kDumpFile));
    for (qsizetype i = 0; i < qMin(live.size(), kept.size()); ++i)
        QCOMPARE(live[i], kept[i]);
    QCOMPARE(live.size(), kept.size());
}

void TestZoom::everyWindowScalesWithTheStep_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("openedZoomed");
    for (const auto& [name, make] : windowsOfOurs())
        for (int percent : kZoomSteps)
            for (bool openedZoomed : {false, true})
                if (percent != kActualSize)
                    QTest::addRow("%s at %d %%, %s", name, percent,
                                  openedZoomed ? "opened zoomed" : "zoomed while open")
                        << make << percent << openedZoomed;
}

// Zoomed while open or opened zoomed, a window is its 100 % self times the step: every place,
// size and font, with no caption cut off that shows whole at 100 %; back at 100 % it is exactly
// what it was.
void TestZoom::everyWindowScalesWithTheStep() {
    QFETCH(WindowMaker, make);
    QFETCH(int, percent);
    QFETCH(bool, openedZoomed);

    // A combo box makes the parts of its list when it is first asked for them, or when its font
    // changes: made at once, they are in both dumps.
    const WindowMaker makeWhole = [make](MainWindowHarness& h) {
        QWidget* window = make(h);
        for (QComboBox* box : window->findChildren<QComboBox*>())
            box->view();
        return window;
    };
    QList<WidgetLine> actual;
    QStringList actualText;
    QStringList actualCutOff;
    int actualClientHeight = 0;
    {
        Opened atActualSize(makeWhole);
        actual = dumpLines(atActualSize.window);
        actualText = dumpText(atActualSize.window);
        actualCutOff = cutOff(atActualSize.window);
        actualClientHeight = clientHeight(atActualSize.window);
    }

    Opened opened(makeWhole, openedZoomed ? percent : kActualSize);
    if (!openedZoomed)
        opened.h.window.zoomCommands().setPercent(percent);
    QCOMPARE(WindowZoom::percentOf(opened.window), percent);
    QCoreApplication::processEvents();

    const QList<WidgetLine> zoomed = dumpLines(opened.window);
    const bool menuBar = qobject_cast<QMainWindow*>(opened.window) != nullptr;
    const QStringList wrong = notScaled(actual, zoomed, percent, menuBar);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    const WidgetLine& window = actual.first();
    QVERIFY(isScaled(actualClientHeight, clientHeight(opened.window), percent,
                     slackOf(window, actualClientHeight, percent)));
    if (auto* main = qobject_cast<QMainWindow*>(opened.window)) {
        for (QLabel* panel : main->statusBar()->findChildren<QLabel*>())
            if (panel->isVisible())
                QVERIFY2(main->statusBar()->rect().contains(panel->geometry()),
                         qPrintable(panel->objectName()));
    }
    QStringList cut = cutOff(opened.window);
    for (const QString& already : actualCutOff)
        cut.removeAll(already);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // Back at 100 %, what shows is exactly what showed before. (Qt lays out the parts of a
    // hidden control, such as a list's viewport on a tab not chosen, when it is shown.)
    opened.h.window.zoomCommands().setPercent(kActualSize);
    opened.h.ui().statusBar->clearMessage(); // the notice "Zoom 100 %" has had its time
    QCoreApplication::processEvents();
    QStringList shownBefore;
    QStringList shownAfter;
    for (const WidgetLine& line : actual)
        if (line.visible || (isOurs(line) && !line.inQtPart))
            shownBefore << line.line;
    for (const WidgetLine& line : dumpLines(opened.window))
        if (line.visible || (isOurs(line) && !line.inQtPart))
            shownAfter << line.line;
    QCOMPARE(shownAfter, shownBefore);
}

void TestZoom::zoomComesBackAfterARestart() {
    QTemporaryDir dir;
    int clientWidth = 0;
    {
        FakeServices fake;
        MainWindow window(fake.services(), dir.path());
        window.load();
        window.show();
        clientWidth = window.centralWidget()->width();
        window.menus().actions().zoomIn->trigger();
        window.menus().actions().zoomIn->trigger();
        QCOMPARE(window.zoomCommands().percent(), 150);
    }
    FakeServices fake;
    MainWindow window(fake.services(), dir.path());
    window.load();
    QCOMPARE(window.zoomCommands().percent(), 150);
    window.show();
    QCOMPARE(window.centralWidget()->width(), qRound(clientWidth * 1.5));
    QCOMPARE(window.ui().masterListBox->font().pointSizeF(), 9.75 * 1.5);
}

void TestZoom::oddZoomFileGivesActualSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("percent");
    QTest::newRow("each step as written") << QByteArray("175\r\n") << 175;
    QTest::newRow("the largest step") << QByteArray("200\r\n") << 200;
    QTest::newRow("not a step") << QByteArray("160\r\n") << 100;
    QTest::newRow("beyond the steps") << QByteArray("400\r\n") << 100;
    QTest::newRow("below the steps") << QByteArray("50\r\n") << 100;
    QTest::newRow("a fraction of a step") << QByteArray("150.5\r\n") << 100;
    QTest::newRow("a text") << QByteArray("\"150\"\r\n") << 100;
    QTest::newRow("a second field") << QByteArray("150,200\r\n") << 100;
    QTest::newRow("a Boolean") << QByteArray("#TRUE#\r\n") << 100;
    QTest::newRow("empty") << QByteArray() << 100;
    QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\x00\x01") << 100;
}

void TestZoom::oddZoomFileGivesActualSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, percent);
    QTemporaryDir dir;
    writeZoomFileBytes(dir.path(), bytes);
    QCOMPARE(readZoomFile(dir.path()), percent);
    FakeServices fake;
    MainWindow window(fake.services(), dir.path());
    window.load();
    window.show();
    QCOMPARE(WindowZoom::percentOf(&window), percent);
}

void TestZoom::viewMenuSitsBetweenEditAndToolsWithItsKeys() {
    MainWindowHarness h;
    QStringList titles;
    for (QAction* action : h.window.menuBar()->actions())
        titles << action->objectName();
    QCOMPARE(titles.indexOf(QStringLiteral("mnuView")),
             titles.indexOf(QStringLiteral("mnuEdit")) + 1);
    QCOMPARE(titles.indexOf(QStringLiteral("mnuTools")),
             titles.indexOf(QStringLiteral("mnuView")) + 1);
    QCOMPARE(h.window.menus().viewMenu()->title(), QStringLiteral("&View"));

    const struct {
        QKeyCombination key;
        int percent;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Plus, 125},  {Qt::CTRL | Qt::Key_Equal, 150},
        {Qt::CTRL | Qt::Key_Equal, 175}, {Qt::CTRL | Qt::Key_Plus, 200},
        {Qt::CTRL | Qt::Key_Plus, 200},  {Qt::CTRL | Qt::Key_Minus, 175},
        {Qt::CTRL | Qt::Key_0, 100},     {Qt::CTRL | Qt::Key_Minus, 100},
    };
    for (const auto& press : presses) {
        QTest::keyClick(&h.window, press.key.key(), press.key.keyboardModifiers());
        QCOMPARE(h.window.zoomCommands().percent(), press.percent);
    }
}

void TestZoom::viewMenuStaysInReachUnderTheCategoryView() {
    MainWindowHarness h;
    h.yourList().appendMany({entryOf({}, {}, QStringLiteral("milk"))});
    h.window.categoryView().run();
    QVERIFY(h.window.categoryView().isShown());
    QVERIFY(h.window.menus().viewMenu()->menuAction()->isEnabled());
    QTest::keyClick(&h.window, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(h.window.zoomCommands().percent(), 125);
    QVERIFY(h.ui().categoryViewBox->isVisible());
    QCOMPARE(h.ui().categoryViewBox->font().pointSizeF(), 9.75 * 1.25);
}

// The test's second screen is 800 x 600: the main window fits there at 125 %, not at 150 %.
void TestZoom::stepsTooLargeForTheScreenAreGreyed() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    MainWindowHarness h;
    const MainWindowActions& actions = h.window.menus().actions();
    h.window.windowHandle()->setScreen(screens[1]);
    h.window.move(screens[1]->geometry().topLeft() + QPoint(10, 10));
    QCOMPARE(h.window.screen(), screens[1]);
    h.window.zoomCommands().updateEntries();
    QVERIFY(actions.zoomIn->isEnabled());
    QVERIFY(!actions.zoomOut->isEnabled());
    actions.zoomIn->trigger();
    QCOMPARE(h.window.zoomCommands().percent(), 125);
    QVERIFY(!actions.zoomIn->isEnabled());
    QVERIFY(actions.zoomOut->isEnabled());
    // The key cannot go past the grey entry either.
    QTest::keyClick(&h.window, Qt::Key_Equal, Qt::ControlModifier);
    h.window.zoomCommands().zoomIn();
    QCOMPARE(h.window.zoomCommands().percent(), 125);
    QVERIFY(h.window.frameGeometry().width() <= screens[1]->availableGeometry().width());

    // Back on the large screen every step is in reach again.
    h.window.windowHandle()->setScreen(screens[0]);
    h.window.move(screens[0]->geometry().topLeft() + QPoint(10, 10));
    h.window.zoomCommands().updateEntries();
    QVERIFY(actions.zoomIn->isEnabled());
}

void TestZoom::fitRule_data() {
    QTest::addColumn<QSize>("actual");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("fits");
    const QSize window(620, 401);
    QTest::newRow("125 % on 800 x 600") << window << QSize(0, 0) << 125 << QSize(800, 600) << true;
    QTest::newRow("150 % on 800 x 600") << window << QSize(0, 0) << 150 << QSize(800, 600) << false;
    QTest::newRow("exactly the screen's width")
        << window << QSize(0, 0) << 200 << QSize(1240, 1000) << true;
    QTest::newRow("a pixel too wide") << window << QSize(0, 0) << 200 << QSize(1239, 1000) << false;
    QTest::newRow("a pixel too high") << window << QSize(0, 0) << 200 << QSize(1300, 801) << false;
    QTest::newRow("the frame counts, unzoomed")
        << window << QSize(10, 30) << 200 << QSize(1250, 832) << true;
    QTest::newRow("the frame makes it too large")
        << window << QSize(11, 30) << 200 << QSize(1250, 832) << false;
}

void TestZoom::fitRule() {
    QFETCH(QSize, actual);
    QFETCH(QSize, frame);
    QFETCH(int, percent);
    QFETCH(QSize, available);
    QFETCH(bool, fits);
    QCOMPARE(zoomFits(actual, frame, percent, available), fits);
}

void TestZoom::screenReaderHearsTheNewSize() {
    MainWindowHarness h;
    h.window.menus().actions().zoomIn->trigger();
    QCOMPARE(h.ui().statusBar->currentMessage(), QStringLiteral("Zoom 125 %"));
    QCOMPARE(h.ui().statusBar->accessibleName(), QStringLiteral("Zoom 125 %"));
    h.window.menus().actions().actualSize->trigger();
    QCOMPARE(h.ui().statusBar->accessibleName(), QStringLiteral("Zoom 100 %"));
}

// The printout is laid out in points on the page: the same lines in the same fonts at any zoom.
void TestZoom::printingIsNotZoomed() {
    QList<QList<PrintedLine>> printouts;
    for (bool withDefFont : {false, true}) {
        for (int percent : {100, 200}) {
            MainWindowHarness h;
            if (withDefFont)
                QVERIFY(writeDefFont(
                    h.dir.path(), PrintFont{QStringLiteral("Liberation Serif"), false, true, 10}));
            h.window.zoomCommands().setPercent(percent);
            h.yourList().appendMany(
                {entryOf(QStringLiteral("2"), QStringLiteral("kg"), QStringLiteral("apples"), {},
                         QStringLiteral("fruit")),
                 entryOf({}, {}, QStringLiteral("milk"), {}, QStringLiteral("dairy"))});
            answerPrintOptions("SSCommand3");
            h.ui().printButton->click();
            QVERIFY(!h.fake.printer.lines.isEmpty());
            printouts.append(h.fake.printer.lines);
        }
        QCOMPARE(printouts[printouts.size() - 1], printouts[printouts.size() - 2]);
    }
}

// A large screen for every step of every window, and a small one beside it for the steps that do
// not fit. The offscreen platform reads its screens from a file.
int main(int argc, char** argv) {
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600},
        {"name": "small", "x": 2560, "y": 0, "width": 800, "height": 600}]})");
    file.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zoom.moc"
