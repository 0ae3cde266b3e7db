// Adding a whole Master List with auto-complete on, and selecting an entry, through the real main
// window; measured against itself at another size and against the bare models doing the same
// appends, look-ups and remembers.
#include "bench.h"

#include "bench_services.h"
#include "bench_window.h"
#include "core/memorized_list.h"
#include "core/your_list.h"
#include "main_window/item_adder.h"
#include "main_window/main_window.h"
#include "platform/list_box.h"
#include "platform/qt_event_pump.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

QString itemName(int i) {
    return QStringLiteral("item %1").arg(i, 6, 10, QLatin1Char('0'));
}

MemorizedRecord recordFor(int i) {
    return MemorizedRecord{QString::number(i % 9 + 1), QStringLiteral("kg"), itemName(i),
                           QStringLiteral("note"), QStringLiteral("Food")};
}

// Add all of n Master List items, each with a memorized record, auto-complete on.
double addAllMs(int n) {
    std::unique_ptr<Window> window;
    const auto setup = [&] {
        window.reset();
        window = std::make_unique<Window>();
        MainWindowState& state = (*window)->state();
        QStringList items;
        for (int i = 0; i < n; ++i) {
            items.append(itemName(i));
            state.memorized.appendLoaded(recordFor(i));
        }
        state.masterList.setItems(items);
        (*window)->ui().autoCompleteBox->setChecked(true);
    };
    // Best of five: an add lasts only tens of milliseconds, so one busy moment of a shared
    // machine would weigh heavily on fewer runs.
    return bench::bestMs([&] { (*window)->itemAdder().addAll(); }, 5, setup);
}

// The same work on the models alone: append each entry, look its item up, store and remember.
double bareModelsMs(int n) {
    std::unique_ptr<YourList> list;
    std::unique_ptr<MemorizedList> memorized;
    const auto setup = [&] {
        list = std::make_unique<YourList>();
        memorized = std::make_unique<MemorizedList>();
        for (int i = 0; i < n; ++i)
            memorized->appendLoaded(recordFor(i));
    };
    const auto work = [&] {
        for (int i = 0; i < n; ++i) {
            const QString item = itemName(i);
            list->append(YourListEntry{item, {}, {}, item, {}, uncategorized()});
            const MemorizedRecord record = memorized->at(memorized->lookup(item));
            list->store(
                i, YourListEntry{buildDisplayLine(record.amount, record.unit, item, record.note),
                                 record.amount, record.unit, item, record.note, record.category});
            memorized->remember(record);
        }
    };
    return bench::bestMs(work, 3, setup);
}

// Selecting entries spread over a Your List of n entries, each with a memorized record; the
// time of one selection.
double selectMs(int n) {
    constexpr int selections = 200;
    Window window;
    MainWindowState& state = window->state();
    QList<YourListEntry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString item = itemName(i);
        entries.append(YourListEntry{item, {}, {}, item, {}, uncategorized()});
        state.memorized.appendLoaded(recordFor(i));
    }
    state.yourList.appendMany(entries);
    ListBox* list = window->ui().yourListBox;
    list->setListIndex(0);
    QCoreApplication::processEvents();
    int next = 1;
    const auto work = [&] {
        for (int k = 0; k < selections; ++k) {
            list->setListIndex(next);
            next = (next + n / selections + 1) % n;
        }
    };
    return bench::bestMs(work, 3) / selections;
}

void addItems(bench::Table& table) {
    const double at10k = addAllMs(10000);
    const double at20k = addAllMs(20000);
    const double bare10k = bareModelsMs(10000);
    table.addRatio(QStringLiteral("Add all, 20,000 vs 10,000 items (auto-complete on)"), at20k,
                   at10k, 2.3);
    table.addRatio(QStringLiteral("Add all of 10,000 items vs the bare models"), at10k, bare10k,
                   30);
    table.addRatio(QStringLiteral("select an entry, 100,000 vs 1,000 entries"), selectMs(100000),
                   selectMs(1000), 2.0);
}

} // namespace

TALLYVAN_BENCH("add items", addItems);
