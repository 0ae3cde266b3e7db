// Opening word lists in the units/notes tools window and loading and pruning the Memorized list
// window, against plain Qt reading and model filling of the same texts.
#include "bench.h"

#include "bench_services.h"
#include "core/list_files.h"
#include "main_window/main_window.h"
#include "platform/list_box.h"
#include "tools/file_list_box.h"
#include "tools/units_notes_tools_window.h"
#include "windows/memorized_list_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

// Gives the plain OK answer to a notice and No to every other set of buttons, so no message waits
// for a user and no question is agreed to.
struct NoMessages : MessageBoxes {
    MessageAnswer show(const MessageRequest& request) override {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};
// Both dialogs return an empty optional, which means no file was chosen, and nothing opens on the
// screen.
struct NoFileDialogs : FileDialogs {
    std::optional<FileChoice> getOpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileChoice> getSaveFile(const FileDialogRequest&) override { return {}; }
};
struct NoCursor : WaitCursor {
    void setWaiting(bool) override {}
};
struct Pump : EventPump {
    void pump() override { QCoreApplication::processEvents(); }
};

// Multiplying by the prime 7919 modulo n visits each number below n once, as long as n is not a
// multiple of 7919. With n = 100,000 the first names carry 0, 7919 and 15838, and i = 13 wraps
// round to 2947. The LL keeps the product in 64 bits, and padding to seven digits makes text order
// the same as number order.
QStringList unitNames(int n) {
    QStringList items;
    items.reserve(n);
    // Not in sorted order, so every open really sorts.
    for (int i = 0; i < n; ++i)
        items.append(QStringLiteral("unit %1").arg((i * 7919LL) % n, 7, 10, QLatin1Char('0')));
    return items;
}

// The main window and its tools window over a data directory holding one units file of n items,
// picked in the file list.
struct UnitsOpenCase {
    // The services hold the addresses of this object's own members, so a case must stay where it
    // was built and not be copied or moved. They are filled in before either window is made from
    // them. The units file is also written first, so that it is there for the file list to show
    // and for index 0 to pick.
    explicit UnitsOpenCase(int n) {
        services.sounds = &sounds;
        services.messages = &messages;
        services.files = &files;
        services.beep = &beep;
        services.cursor = &cursor;
        services.pump = &pump;
        path = dir.filePath(QStringLiteral("Big.unt"));
        bench::writeQuotedLinesWithTextStream(path, unitNames(n));
        main = std::make_unique<MainWindow>(services, dir.path());
        main->load();
        MainWindowState& state = main->state();
        // The tools window is handed pointers to the main window's state and boxes, so the main
        // window has to exist before it and outlive it.
        tools = std::make_unique<UnitsNotesToolsWindow>(
            services, dir.path(),
            UnitsNotesLists{{&state.units, main->ui().unitBox},
                            {&state.notes, main->ui().noteBox},
                            &state.UnitsFileLabel,
                            &state.NotesFileLabel},
            main.get());
        tools->findChild<FileListBox*>(QStringLiteral("File1"))->setListIndex(0);
    }
    // The pick made in the constructor stays, so each call opens the same file again.
    void work() { tools->units().open(); }

    QTemporaryDir dir;
    QString path;
    QuietSounds sounds;
    NoMessages messages;
    NoFileDialogs files;
    QuietBeep beep;
    NoCursor cursor;
    Pump pump;
    Services services;
    // Members are destroyed in reverse order: the tools window goes first, then the main window
    // whose lists it points to, and only then the services and the directory.
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<UnitsNotesToolsWindow> tools;
};

// The limit of 2.3 tells sorting cost from something worse. Doubling n from 50,000 to 100,000
// makes n log n work about 2.13 times as long, while quadratic work would take 4 times as long.
void unitsFileOpen(bench::Table& table) {
    UnitsOpenCase small(50000);
    UnitsOpenCase large(100000);
    const bench::BestPair growth =
        bench::bestInTurns([&] { large.work(); }, [&] { small.work(); }, 9);
    table.addRatio(QStringLiteral("open a units file in the tools window: 100,000 vs 50,000"),
                   growth.first, growth.second, 2.3);

    QStringListModel model;
    // The first member of the pair belongs to the first function, so the tools window is the
    // measured side and the plain Qt reading the baseline. Both read the very same file.
    const bench::BestPair plain = bench::bestInTurns(
        [&] { small.work(); }, [&] { model.setStringList(bench::readPlainSorted(small.path)); }, 5);
    table.addRatio(QStringLiteral("open a 50,000-item units file vs read + sort + model"),
                   plain.first, plain.second, 2.0);
}

// Only the item differs from record to record. The items come in the shuffled order of unitNames,
// so the records are not sorted by item.
QList<MemorizedRecord> memorizedRecords(int n) {
    QList<MemorizedRecord> records;
    records.reserve(n);
    const QStringList items = unitNames(n);
    for (const QString& item : items)
        records.append(MemorizedRecord{QStringLiteral("2"), QStringLiteral("lb"), item,
                                       QStringLiteral("ripe"), QStringLiteral("Fruit")});
    return records;
}

void memorizedListLoad(bench::Table& table) {
    MemorizedList memorized;
    memorized.setLoaded(memorizedRecords(100000));
    QStringListModel model;
    // The window is a local of the timed function, so its destruction is measured along with its
    // construction and filling.
    const bench::BestPair best =
        bench::bestInTurns([&] { MemorizedListWindow window(memorized); },
                           [&] {
                               // Collecting the items is part of the baseline's time, since the
                               // window also starts from records and not from a ready list of
                               // strings.
                               QStringList items;
                               items.reserve(memorized.count());
                               for (const MemorizedRecord& r : memorized.records())
                                   items.append(r.item);
                               model.setStringList(items);
                           },
                           7);
    table.addRatio(QStringLiteral("load the Memorized list window, 100,000 records vs model fill"),
                   best.first, best.second, 2.0);
}

// A Memorized list window over n records with the middle one picked before each removal.
struct RemoveCase {
    // The window works on the memorized list of this same object, so the list is filled before the
    // window is made. It is also declared before it, and so destroyed after it.
    explicit RemoveCase(int n) {
        memorized.setLoaded(memorizedRecords(n));
        window = std::make_unique<MemorizedListWindow>(memorized);
    }
    // The count is read anew each time, so the pick stays in the middle as the list gets shorter.
    // For 100,000 records it is index 50,000, with about as many rows before it as after.
    void setup() { window->itemList()->setListIndex(memorized.count() / 2); }
    void work() { window->removeClicked(); }
    MemorizedList memorized;
    std::unique_ptr<MemorizedListWindow> window;
};

void memorizedListRemove(bench::Table& table) {
    RemoveCase small(100000);
    RemoveCase large(200000);
    // Tens of milliseconds each on a busy machine: more runs keep the best clear of the noise.
    const bench::BestPair best =
        bench::bestInTurns([&] { large.work(); }, [&] { small.work(); }, 21, [&] { large.setup(); },
                           [&] { small.setup(); });
    table.addRatio(QStringLiteral("remove one memorized record: 200,000 vs 100,000"), best.first,
                   best.second, 2.3);
}

} // namespace

// The three cases share one group name, so an argument such as "tools" runs them all.
TALLYVAN_BENCH("tools windows", unitsFileOpen);
TALLYVAN_BENCH("tools windows", memorizedListLoad);
TALLYVAN_BENCH("tools windows", memorizedListRemove);
