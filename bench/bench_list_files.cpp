// Opening, saving and pruning Master Lists and Your Lists through the real commands of the main
// window, against plain Qt reading and writing of the same texts.
#include "bench.h"

#include "bench_services.h"
#include "core/sorted_string_list.h"
#include "core/your_list.h"
#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/your_list_commands.h"
#include "platform/list_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

// Quiet stand-ins: every file dialog picks `chosen`, every question is answered Yes.
struct YesMessages : MessageBoxes {
    MessageAnswer show(const MessageRequest& request) override {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};
struct FixedFileDialogs : FileDialogs {
    std::optional<FileChoice> getOpenFile(const FileDialogRequest&) override { return choice(); }
    std::optional<FileChoice> getSaveFile(const FileDialogRequest&) override { return choice(); }
    FileChoice choice() const { return FileChoice{chosen, QFileInfo(chosen).fileName()}; }
    QString chosen;
};
struct NoCursor : WaitCursor {
    void setWaiting(bool) override {}
};
struct Pump : EventPump {
    void pump() override { QCoreApplication::processEvents(); }
};

struct Bench {
    Bench() {
        services.sounds = &sounds;
        services.messages = &messages;
        services.files = &files;
        services.beep = &beep;
        services.cursor = &cursor;
        services.pump = &pump;
        window = std::make_unique<MainWindow>(services, dir.path());
        window->load();
    }
    MainWindowState& state() { return window->context().state; }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QuietSounds sounds;
    YesMessages messages;
    FixedFileDialogs files;
    QuietBeep beep;
    NoCursor cursor;
    Pump pump;
    Services services;
    std::unique_ptr<MainWindow> window;
};

QStringList itemNames(int n) {
    QStringList items;
    items.reserve(n);
    // Not in sorted order, so every open really sorts.
    for (int i = 0; i < n; ++i)
        items.append(QStringLiteral("item %1").arg((i * 7919LL) % n, 7, 10, QLatin1Char('0')));
    return items;
}

// A save that failed would be timed as if it had written the list.
void saveOrStop(bool saved) {
    if (!saved)
        qFatal("a list could not be saved in the benchmark's folder");
}

void masterListOpenAndSave(bench::Table& table) {
    const int n = 100000;
    Bench b;
    const QStringList items = itemNames(n);
    const QString drl = b.path(QStringLiteral("Huge.drl"));
    bench::writeQuotedLinesWithTextStream(drl, items);

    QStringListModel model;
    b.files.chosen = drl;
    const bench::BestPair open =
        bench::bestInTurns([&] { b.window->masterListCommands().open(); },
                           [&] { model.setStringList(bench::readPlainSorted(drl)); }, 3);
    table.addRatio(QStringLiteral("open a 100,000-item Master List vs read + sort + model"),
                   open.first, open.second, 2.0);

    const QString plain = b.path(QStringLiteral("plain.drl"));
    b.files.chosen = b.path(QStringLiteral("Saved.drl"));
    // Some ten milliseconds each: more runs keep the best clear of scheduling noise.
    // Both make the same promise: the file and its name are on the disk when the save returns.
    const bench::BestPair save =
        bench::bestInTurns([&] { saveOrStop(b.window->masterListCommands().saveAs()); },
                           [&] { saveOrStop(bench::saveQuotedLinesDurably(plain, items)); }, 11);
    table.addRatio(QStringLiteral("save a 100,000-item Master List vs synced QSaveFile + folder"),
                   save.first, save.second, 1.2);
}

// A Master List of n items with the middle one current before each delete.
struct DeleteCase {
    explicit DeleteCase(int n) { b.state().masterList.setItems(itemNames(n)); }
    void work() { b.window->masterListCommands().deleteItem(); }
    void setup() {
        b.window->context().ui.masterListBox->setListIndex(b.state().masterList.count() / 2);
    }
    Bench b;
};

void masterListDelete(bench::Table& table) {
    DeleteCase small(100000);
    DeleteCase large(200000);
    // A few milliseconds each: more runs keep the best clear of scheduling noise.
    const bench::BestPair best =
        bench::bestInTurns([&] { large.work(); }, [&] { small.work(); }, 11, [&] { large.setup(); },
                           [&] { small.setup(); });
    table.addRatio(QStringLiteral("delete one item + \"Police\": 200,000 vs 100,000 items"),
                   best.first, best.second, 2.3);
}

// Your List of n entries, saved once so that every open finds its file.
struct OpenAndSaveCase {
    explicit OpenAndSaveCase(int n) {
        QList<YourListEntry> entries;
        entries.reserve(n);
        const QStringList items = itemNames(n);
        for (const QString& item : items)
            entries.append(YourListEntry{QStringLiteral("2 - lb - ") + item, QStringLiteral("2"),
                                         QStringLiteral("lb"), item, QString(),
                                         QStringLiteral("Fruit")});
        b.state().yourList.appendMany(entries);
        b.files.chosen = b.path(QStringLiteral("Trip.yrl"));
        saveOrStop(b.window->yourListCommands().saveAs());
    }
    void work() {
        b.window->yourListCommands().open();
        saveOrStop(b.window->yourListCommands().saveAs());
    }
    Bench b;
};

void yourListOpenAndSave(bench::Table& table) {
    OpenAndSaveCase small(100000);
    OpenAndSaveCase large(200000);
    const bench::BestPair best =
        bench::bestInTurns([&] { large.work(); }, [&] { small.work(); }, 5);
    table.addRatio(QStringLiteral("open + save a Your List: 200,000 vs 100,000 entries"),
                   best.first, best.second, 2.3);
}

// The watcher's reload of a 100,000-entry Your List whose file another copy changed (one entry
// differs each time, the same entry stays selected) against opening the same files.
void yourListReload(bench::Table& table) {
    constexpr int n = 100000;
    OpenAndSaveCase c(n);
    const QString first = c.b.path(QStringLiteral("Trip.yrl"));
    const QString second = c.b.path(QStringLiteral("Trip 2.yrl"));
    QList<YourListEntry> entries = c.b.state().yourList.entries();
    entries[n / 2].amount = QStringLiteral("2.5");
    entries[n / 2].displayLine =
        buildDisplayLine(QStringLiteral("2.5"), entries[n / 2].unit, entries[n / 2].item, {});
    c.b.state().yourList.clear();
    c.b.state().yourList.appendMany(entries);
    c.b.files.chosen = second;
    saveOrStop(c.b.window->yourListCommands().saveAs());
    c.b.window->context().ui.yourListBox->setListIndex(n / 3);

    bool toSecond = true;
    const auto next = [&] {
        toSecond = !toSecond;
        return toSecond ? second : first;
    };
    const bench::BestPair best = bench::bestInTurns(
        [&] {
            if (!c.b.window->yourListCommands().reloadFrom(next()))
                qFatal("a reload did not read its file whole");
        },
        [&] {
            c.b.files.chosen = next();
            c.b.window->yourListCommands().open();
        },
        5, {}, [&] { c.b.state().yourListDocument.markSaved(); });
    table.addRatio(QStringLiteral("reload a changed 100,000-entry Your List vs open it"),
                   best.first, best.second, 1.5);
}

} // namespace

TALLYVAN_BENCH("list files", masterListOpenAndSave);
TALLYVAN_BENCH("list files", masterListDelete);
TALLYVAN_BENCH("list files", yourListOpenAndSave);
TALLYVAN_BENCH("list files", yourListReload);
