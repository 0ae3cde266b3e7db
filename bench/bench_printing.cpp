// A grouped printout to a real PDF file at two sizes with many categories, and the category view
// of a long Your List against a bare QStringListModel fill of the same rows.
#include "bench.h"

#include "bench_services.h"
#include "bench_window.h"
#include "main_window/category_view.h"
#include "main_window/main_window.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_printer.h"
#include "printing/def_font_file.h"
#include "printing/print_options_window.h"
#include "printing/print_your_list.h"

#include <QApplication>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

// A main window printing into a PDF file in its data directory.
class Window {
public:
    explicit Window(const QList<YourListEntry>& list)
        : m_printer(QtPrinter::PdfOutput{m_dir.filePath(QStringLiteral("out.pdf"))}) {
        Services services;
        services.sounds = &m_sounds;
        services.messages = &m_messages;
        services.cursor = &m_cursor;
        services.pump = &m_pump;
        services.printer = &m_printer;
        m_window = std::make_unique<MainWindow>(services, m_dir.path());
        m_window->load();
        if (!writeDefFont(m_dir.path(),
                          PrintFont{QStringLiteral("Arial"), false, false, 10, false}))
            qFatal("cannot write the print font in %s", qPrintable(m_dir.path()));
        m_window->state().yourList.appendMany(list);
    }
    MainWindow& window() { return *m_window; }

private:
    QTemporaryDir m_dir;
    QuietSounds m_sounds;
    OkMessages m_messages;
    NormalCursor m_cursor;
    QtEventPump m_pump;
    QtPrinter m_printer;
    std::unique_ptr<MainWindow> m_window;
};

double groupedPrintoutMs(int n) {
    std::unique_ptr<Window> window;
    const QList<YourListEntry> list = categorizedEntries(n, 500);
    return bench::bestMs(
        [&] {
            pressPrintWhenShown();
            window->window().printYourList().run();
        },
        3,
        [&] {
            window.reset();
            window = std::make_unique<Window>(list);
        });
}

// The view switched on in a shown window, with the rows laid out and painted.
double categoryViewMs(int n) {
    std::unique_ptr<Window> window;
    const QList<YourListEntry> list = categorizedEntries(n, 500);
    return bench::bestMs(
        [&] {
            window->window().categoryView().run();
            QCoreApplication::processEvents();
        },
        3,
        [&] {
            window.reset();
            window = std::make_unique<Window>(list);
            window->window().show();
            QCoreApplication::processEvents();
        });
}

// The same rows, already in category order, filled into a bare model with nothing grouped,
// sorted or shown: the least any view of them can cost.
double bareModelMs(int n) {
    const QList<YourListEntry> list = categorizedEntries(n, 500);
    QList<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return list[a].category < list[b].category; });
    QStringListModel bare;
    return bench::bestMs([&] {
        QStringList rows;
        rows.reserve(n + 1000);
        const QString* category = nullptr;
        for (int i : order) {
            if (!category || *category != list[i].category) {
                category = &list[i].category;
                rows.append(QStringLiteral(" "));
                rows.append(*category);
            }
            rows.append(QStringLiteral("       ") + list[i].displayLine);
        }
        bare.setStringList(rows);
    });
}

void printing(bench::Table& table) {
    const double at10k = groupedPrintoutMs(10000);
    const double at20k = groupedPrintoutMs(20000);
    table.addRatio(QStringLiteral("grouped printout to PDF, 20,000 vs 10,000 entries (500 "
                                  "categories)"),
                   at20k, at10k, 2.3);
    table.addRatio(QStringLiteral("category view of 100,000 entries vs a bare QStringListModel "
                                  "fill"),
                   categoryViewMs(100000), bareModelMs(100000), 2.0);
}

} // namespace

TALLYVAN_BENCH("printing", printing);
