// The category view and the grouped printout of a long Your List under a shop order that places
// every category, each against the same work in alphabetical order.
#include "bench.h"

#include "bench_services.h"
#include "bench_window.h"
#include "main_window/category_view.h"
#include "main_window/main_window.h"
#include "platform/qt_event_pump.h"
#include "printing/print_options_window.h"
#include "printing/print_your_list.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

constexpr int kEntries = 100000;
constexpr int kCategories = 500;

// Takes every line and keeps none, so the printout's own work is what is measured.
struct NullPrinter : Printer {
    QString deviceName() const override { return QStringLiteral("null"); }
    void setFont(const PrintFont&) override {}
    void printLine(const QString& text) override { characters += text.size(); }
    bool endDocument() override { return true; }
    qsizetype characters = 0;
};

// Every category placed, in an order far from the alphabetical one, with names of another list
// among them.
QStringList shopOrder() {
    QStringList order;
    for (int c = kCategories - 1; c >= 0; --c) {
        order.append(QStringLiteral("category %1").arg((c * 7) % kCategories));
        if (c % 50 == 0)
            order.append(QStringLiteral("elsewhere %1").arg(c));
    }
    order.removeDuplicates();
    return order;
}

double viewBuildMs(const YourList& list, const QStringList& order) {
    SortedStringList scratch;
    return bench::bestMs([&] { CategoryView::buildRows(list, scratch, order); }, 5);
}

// The Print Options window answered at once, the lines taken by a printer that keeps nothing.
double groupedPrintoutMs(const QList<YourListEntry>& list, const QStringList& order) {
    QTemporaryDir dir;
    QuietSounds sounds;
    OkMessages messages;
    NormalCursor cursor;
    QtEventPump pump;
    NullPrinter printer;
    Services services;
    services.sounds = &sounds;
    services.messages = &messages;
    services.cursor = &cursor;
    services.pump = &pump;
    services.printer = &printer;
    MainWindow window(services, dir.path());
    window.load();
    window.state().yourList.appendMany(list);
    window.state().shopOrder = order;
    return bench::bestMs(
        [&] {
            pressPrintWhenShown();
            window.printYourList().run();
        },
        5);
}

void shopOrderCases(bench::Table& table) {
    const QList<YourListEntry> list = categorizedEntries(kEntries, kCategories);
    YourList yourList;
    yourList.appendMany(list);
    const QStringList order = shopOrder();

    const double alphabeticalView = viewBuildMs(yourList, {});
    const double orderedView = viewBuildMs(yourList, order);
    table.addRatio(QStringLiteral("shop-ordered category view of 100,000 entries in 500 "
                                  "categories vs the alphabetical one"),
                   orderedView, alphabeticalView, 1.2);

    const double plainPrintout = groupedPrintoutMs(list, {});
    const double orderedPrintout = groupedPrintoutMs(list, order);
    table.addRatio(QStringLiteral("grouped printout of 100,000 entries under a shop order vs "
                                  "without"),
                   orderedPrintout, plainPrintout, 1.2);
}

} // namespace

TALLYVAN_BENCH("shop order", shopOrderCases);
