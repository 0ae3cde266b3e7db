// The check-off window of a long Your List with many categories against the category view of the
// same list: both group the same entries in the shop order and show them in a shown window.
#include "bench.h"

#include "bench_window.h"
#include "main_window/category_view.h"
#include "main_window/check_off_commands.h"
#include "main_window/menus.h"
#include "windows/check_off_model.h"

#include <QAction>

#include <memory>

namespace {

using namespace tallyvan;

void checkOffWindow(bench::Table& table) {
    const QList<YourListEntry> list = bench::categorizedEntries(10000, 500);
    std::unique_ptr<bench::Window> checkOff;
    std::unique_ptr<bench::Window> categories;
    // Every run starts from a shown main window holding the list, the window or view not yet
    // built; the building, the layout and the first paint are timed.
    const auto fresh = [&list](std::unique_ptr<bench::Window>& window) {
        window.reset();
        window = std::make_unique<bench::Window>();
        (*window)->state().yourList.appendMany(list);
        QCoreApplication::processEvents();
    };
    const bench::BestPair best = bench::bestInTurns(
        [&] {
            (*checkOff)->menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
            QCoreApplication::processEvents();
        },
        [&] {
            (*categories)->categoryView().run();
            QCoreApplication::processEvents();
        },
        3, [&] { fresh(checkOff); }, [&] { fresh(categories); });
    const int groups = (*checkOff)->checkOffCommands().window()
                           ? (*checkOff)->checkOffCommands().window()->model()->rowCount()
                           : 0;
    table.addRatio(QStringLiteral("check-off window of 10,000 entries in %1 categories vs the "
                                  "category view")
                       .arg(groups),
                   best.first, best.second, 1.5);
}

} // namespace

TALLYVAN_BENCH("check off", checkOffWindow);
