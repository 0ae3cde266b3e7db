// Start-up: the main window's load step from full state files, against plain Qt reading the same
// files into a sorted QStringListModel, and the main window's first paint against an empty
// QMainWindow's.
#include "bench.h"

#include "core/sorted_string_list.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <malloc.h>
#include <memory>

namespace {

using namespace tallyvan;

QByteArray quoted(const QString& text) {
    return '"' + text.toUtf8() + '"';
}

void writeBytes(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(dir).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Item names in no particular order and of mixed case, so loading really sorts.
QString itemName(int i, int n) {
    const qint64 k = (i * 7919LL) % n;
    return (k % 3 == 0 ? QStringLiteral("Item %1") : QStringLiteral("item %1"))
        .arg(k, 7, 10, QLatin1Char('0'));
}

QByteArray oneTextRecords(const QString& prefix, int n) {
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += quoted(prefix + itemName(i, n)) + "\r\n";
    return bytes;
}

// A data directory with "File", its Master List, the three word lists, "Labels" and "Memory".
void prepareState(const QString& dir, int masterItems, int wordItems, int memorized) {
    writeBytes(dir, QStringLiteral("File"), "\"Big\"\r\n");
    writeBytes(dir, QStringLiteral("Big.drl"), oneTextRecords(QString(), masterItems));
    writeBytes(dir, QStringLiteral("UnitY"), oneTextRecords(QStringLiteral("unit "), wordItems));
    writeBytes(dir, QStringLiteral("NoteY"), oneTextRecords(QStringLiteral("note "), wordItems));
    writeBytes(dir, QStringLiteral("CatY"), oneTextRecords(QStringLiteral("cat "), wordItems));
    writeBytes(dir, QStringLiteral("Labels"), "\"kitchen.unt\",\"trip.nts\"\r\n");
    QByteArray memory;
    for (int i = 0; i < memorized; ++i)
        memory += quoted(QString::number(i % 12)) + ',' + quoted(QStringLiteral("lb")) + ',' +
                  quoted(itemName(i, memorized)) + ',' + quoted(QStringLiteral("ripe")) + ',' +
                  quoted(QStringLiteral("Produce")) + "\r\n";
    writeBytes(dir, QStringLiteral("Memory"), memory);
}

// The program loads once, into the fresh memory of a new process. Between repetitions the
// memory the previous run freed is handed back to the system, so no run is sped up or slowed
// down by what the one before left in the allocator; the baseline is measured the same way.
void freshMemory() {
    malloc_trim(0);
}

double loadStepMs(const QString& dir) {
    std::unique_ptr<MainWindow> window;
    return tallyvan::bench::bestMs([&] { window->load(); }, 5,
                                   [&] {
                                       window.reset();
                                       freshMemory();
                                       window = std::make_unique<MainWindow>(Services{}, dir);
                                   });
}

// Plain Qt: read each file whole, cut it into lines and strip the quotes, sort the lists in the
// same alphabetical order as the program and hand them to string list models; the memorized records
// go into five columns.
QStringList plainLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.mid(1, line.size() - 2);
    return lines;
}

double baselineMs(const QString& dir) {
    const QDir d(dir);
    std::unique_ptr<QStringListModel> models[4];
    QStringList memory[5];
    const QCollator collator = alphabeticalCollator();
    return tallyvan::bench::bestMs(
        [&] {
            const QString names[4] = {QStringLiteral("Big.drl"), QStringLiteral("UnitY"),
                                      QStringLiteral("NoteY"), QStringLiteral("CatY")};
            for (int m = 0; m < 4; ++m) {
                QStringList items = plainLines(d.filePath(names[m]));
                std::sort(items.begin(), items.end(), collator);
                models[m]->setStringList(items);
            }
            const QStringList records = plainLines(d.filePath(QStringLiteral("Memory")));
            for (QStringList& column : memory)
                column.reserve(records.size());
            for (const QString& record : records) {
                const QStringList fields = record.split(QStringLiteral("\",\""));
                for (int c = 0; c < 5 && c < fields.size(); ++c)
                    memory[c].append(fields[c]);
            }
        },
        5,
        [&] {
            for (auto& model : models)
                model = std::make_unique<QStringListModel>();
            for (QStringList& column : memory)
                column = QStringList();
            freshMemory();
        });
}

void loadStep(tallyvan::bench::Table& table) {
    QTemporaryDir at100k;
    QTemporaryDir at200k;
    prepareState(at100k.path(), 100000, 1000, 100000);
    prepareState(at200k.path(), 200000, 1000, 200000);

    const double load100k = loadStepMs(at100k.path());
    const double plain100k = baselineMs(at100k.path());
    const double load200k = loadStepMs(at200k.path());
    table.addRatio(QStringLiteral("load step, 100k items + 100k memorized vs plain Qt"), load100k,
                   plain100k, 2.0);
    table.addRatio(QStringLiteral("load step at 200k vs at 100k"), load200k, load100k, 2.3);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// From constructing a window to the end of the event pass that paints it for the first time.
double firstPaintMs(const std::function<QWidget*()>& make) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    };
    std::unique_ptr<QWidget> window;
    PaintSeen watcher;
    return tallyvan::bench::bestMs(
        [&] {
            window.reset(make());
            window->installEventFilter(&watcher);
            window->show();
            while (!watcher.seen)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        },
        5,
        [&] {
            window.reset();
            watcher.seen = false;
            QCoreApplication::processEvents();
        });
}

void firstPaint(tallyvan::bench::Table& table) {
    QTemporaryDir empty;
    const auto mainWindow = [&]() -> QWidget* { return new MainWindow(Services{}, empty.path()); };
    const auto plainWindow = []() -> QWidget* {
        auto* window = new QMainWindow;
        window->resize(620, 383);
        return window;
    };
    firstPaintMs(mainWindow); // the first window of the run also loads fonts and styles
    firstPaintMs(plainWindow);
    const double ours = firstPaintMs(mainWindow);
    const double plain = firstPaintMs(plainWindow);
    // Reported only: an empty window paints in a fraction of a millisecond, so the ratio says
    // more about the baseline than about the main window; its own time is in the detail column.
    table.addReport(QStringLiteral("main window construct to first paint vs empty QMainWindow"),
                    ours, plain);
}

} // namespace

TALLYVAN_BENCH("startup", loadStep);
TALLYVAN_BENCH("startup", firstPaint);
