// Undo through the real main window: taking back an Add all of a long Master List against the add
// itself, and the heap a long history of single edits holds.
#include "bench.h"

#include "bench_services.h"
#include "bench_window.h"
#include "core/memorized_list.h"
#include "core/your_list.h"
#include "main_window/item_adder.h"
#include "main_window/main_window.h"
#include "main_window/undo_history.h"
#include "platform/list_box.h"
#include "platform/qt_event_pump.h"
#include "platform/scroll_bar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

QString itemName(int i) {
    return QStringLiteral("item %1").arg(i, 6, 10, QLatin1Char('0'));
}

// Add all of 100,000 items, each with a memorized record, auto-complete on; then its undo. Both
// are timed in the same window, best of three fresh windows.
void undoAddAll(bench::Table& table) {
    constexpr int n = 100000;
    double bestAdd = -1;
    double bestUndo = -1;
    for (int round = 0; round < 3; ++round) {
        Window window;
        MainWindowState& state = window->state();
        QStringList items;
        QList<MemorizedRecord> records;
        for (int i = 0; i < n; ++i) {
            items.append(itemName(i));
            records.append(MemorizedRecord{QString::number(i % 9 + 1), QStringLiteral("kg"),
                                           itemName(i), QString(), QStringLiteral("Food")});
        }
        state.masterList.setItems(items);
        state.memorized.setLoaded(records);
        window->ui().autoCompleteBox->setChecked(true);
        const double add = bench::bestMs([&] { window->itemAdder().addAll(); }, 1);
        const double undo = bench::bestMs([&] { window->histories().undo(); }, 1);
        if (state.yourList.count() != 0 || state.yourListDocument.history().count() != 1) {
            table.add(QStringLiteral("undo of an Add all of 100,000 items vs the add"), 1e9, 2.0,
                      QStringLiteral("the undo did not give back the empty list"));
            return;
        }
        bestAdd = bestAdd < 0 ? add : std::min(bestAdd, add);
        bestUndo = bestUndo < 0 ? undo : std::min(bestUndo, undo);
    }
    table.addRatio(QStringLiteral("undo of an Add all of 100,000 items vs the add"), bestUndo,
                   bestAdd, 2.0);
}

// 10,000 amount edits spread over a Your List of 100 entries whose memorized records match them,
// so selecting an entry changes nothing and each edit is one step. The heap the history holds is
// what dropping it gives back.
void historyMemory(bench::Table& table) {
    constexpr int entries = 100;
    constexpr int edits = 10000;
    Window window;
    MainWindowState& state = window->state();
    QList<YourListEntry> rows;
    QList<MemorizedRecord> records;
    for (int i = 0; i < entries; ++i) {
        const QString item = itemName(i);
        const QString amount = QStringLiteral("1");
        rows.append(YourListEntry{
            buildDisplayLine(amount, {}, item, {}), amount, {}, item, {}, uncategorized()});
        records.append(MemorizedRecord{amount, {}, item, {}, uncategorized()});
    }
    state.yourList.appendMany(rows);
    state.memorized.setLoaded(records);
    window->ui().autoCompleteBox->setChecked(true);
    ListBox* list = window->ui().yourListBox;
    ScrollBar* spinner = window->ui().amountSpinner;
    for (int k = 0; k < edits; ++k) {
        list->setListIndex(k % entries);
        // Never the amount the entry has: every edit changes it.
        spinner->setCurrent(spinner->current() % 50 + 2);
    }
    const int steps = state.yourListDocument.history().count();
    const size_t held = mallinfo2().uordblks;
    state.yourListDocument.history().clear();
    const size_t freed = held - std::min(held, mallinfo2().uordblks);
    const double mb = double(freed) / (1024.0 * 1024.0);
    table.add(QStringLiteral("history of 10,000 single edits, MB held"), steps == edits ? mb : 1e9,
              10.0,
              QStringLiteral("%1 bytes for %2 steps, %3 bytes a step")
                  .arg(freed)
                  .arg(steps)
                  .arg(steps > 0 ? double(freed) / steps : 0, 0, 'f', 0));
}

void undo(bench::Table& table) {
    undoAddAll(table);
    historyMemory(table);
}

} // namespace

TALLYVAN_BENCH("undo", undo);
