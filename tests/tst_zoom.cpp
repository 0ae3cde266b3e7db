// The windows' looks, widget by widget: every window of ours is dumped (places, fonts, texts) and
// compared with the dump kept in tests/data, so a change of any place or size shows.
#include "fakes/every_window.h"
#include "fakes/list_entries.h"
#include "fakes/window_dump.h"
#include "main_window/category_view.h"
#include "main_window/check_off_commands.h"
#include "main_window/menus.h"
#include "windows/check_off_window.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <memory>

using namespace tallyvan;

namespace {

const QString kDumpFile = QStringLiteral(TALLYVAN_SOURCE_DIR "/tests/data/window_dump_100.txt");

// A window of `make` over a main window with filled lists; windows the main window keeps (the
// main window itself, the check-off window) are not the caller's.
struct Opened {
    explicit Opened(const WindowMaker& make) {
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

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void everyWindowLooksAsKept();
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

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
