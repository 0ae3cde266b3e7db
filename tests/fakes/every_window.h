#pragma once

#include "fakes/main_window_harness.h"
#include "platform/qt_printer.h"
#include "printing/print_options_window.h"
#include "tools/categories_window.h"
#include "tools/units_notes_tools_window.h"
#include "windows/about_window.h"
#include "windows/add_in_item_window.h"
#include "windows/help_window.h"
#include "windows/memorized_list_window.h"
#include "windows/send_to_phone_window.h"
#include "windows/shop_order_window.h"
#include "windows/splash_window.h"

#include <QList>
#include <QPair>

#include <functional>
#include <memory>

namespace tallyvan {

// Builds one window of the program over a shown main window, as the program builds it. The main
// window itself is returned as is; every other window is the caller's to delete.
using WindowMaker = std::function<QWidget*(MainWindowHarness&)>;

// Fills the main window's word lists and file names, so that a window built over it shows data
// beside its own texts.
inline void fillWordLists(MainWindowHarness& h) {
    h.state().units.setItems({QStringLiteral("kg"), QStringLiteral("lb")});
    h.state().notes.setItems({QStringLiteral("fresh"), QStringLiteral("ripe")});
    h.state().categories.setItems({QStringLiteral("dairy"), QStringLiteral("fruit")});
    h.state().UnitsFileLabel = QStringLiteral("Metric");
    h.state().NotesFileLabel = QStringLiteral("Picnic");
    h.state().CategoryFileLabel = QStringLiteral("Pantry");
}

// Every window the user can meet, by a short name for test rows.
inline QList<QPair<const char*, WindowMaker>> everyWindow() {
    return {
        {"main window", [](MainWindowHarness& h) -> QWidget* { return &h.window; }},
        {"units/notes tools",
         [](MainWindowHarness& h) -> QWidget* {
             return new UnitsNotesToolsWindow(h.fake.services(), h.dir.path(),
                                              UnitsNotesLists{{&h.state().units, h.ui().unitBox},
                                                              {&h.state().notes, h.ui().noteBox},
                                                              &h.state().UnitsFileLabel,
                                                              &h.state().NotesFileLabel},
                                              &h.window);
         }},
        {"categories",
         [](MainWindowHarness& h) -> QWidget* {
             return new CategoriesWindow(h.fake.services(), h.dir.path(),
                                         CategoryLists{&h.state().categories, h.ui().categoryBox,
                                                       &h.state().CategoryListSaved,
                                                       &h.state().CategoryFileLabel},
                                         &h.window);
         }},
        {"categories, with its Shop order button",
         [](MainWindowHarness& h) -> QWidget* {
             auto* window = new CategoriesWindow(
                 h.fake.services(), h.dir.path(),
                 CategoryLists{&h.state().categories, h.ui().categoryBox,
                               &h.state().CategoryListSaved, &h.state().CategoryFileLabel},
                 &h.window);
             window->setShopOrderCommand([] {});
             return window;
         }},
        {"shop order",
         [](MainWindowHarness& h) -> QWidget* {
             return new ShopOrderWindow({QStringLiteral("Dairy"), QStringLiteral("Fruit")},
                                        {QStringLiteral("Fruit")}, &h.window);
         }},
        {"memorized list",
         [](MainWindowHarness& h) -> QWidget* {
             return new MemorizedListWindow(h.memorized(), &h.window);
         }},
        {"add-in item",
         [](MainWindowHarness& h) -> QWidget* {
             return new AddInItemWindow(
                 h.state().masterList, [&h] { h.state().masterListDocument.markChanged(); },
                 h.dir.filePath(QStringLiteral("Police")), h.fake.messages, &h.window);
         }},
        {"about",
         [](MainWindowHarness& h) -> QWidget* {
             return new AboutWindow(h.fake.sounds, &h.window);
         }},
        {"help", [](MainWindowHarness& h) -> QWidget* { return new HelpWindow(&h.window); }},
        {"splash", [](MainWindowHarness&) -> QWidget* { return new SplashWindow(60000); }},
        {"print options",
         [](MainWindowHarness& h) -> QWidget* {
             return new PrintOptionsWindow(h.window.context(), &h.window);
         }},
        {"print options, no printer",
         [](MainWindowHarness& h) -> QWidget* {
             // The name the real printer gives when the system has none, in the window's language.
             h.fake.printer.noPrinter = true;
             h.fake.printer.name = QtPrinter::noPrinterName();
             return new PrintOptionsWindow(h.window.context(), &h.window);
         }},
        {"print options, a printer with a long name",
         [](MainWindowHarness& h) -> QWidget* {
             // A print queue named as CUPS names them, too long for the field in any language.
             h.fake.printer.name = QStringLiteral("HP_LaserJet_Pro_MFP_M428fdw_Upstairs");
             return new PrintOptionsWindow(h.window.context(), &h.window);
         }},
        {"send to phone",
         [](MainWindowHarness& h) -> QWidget* {
             return new SendToPhoneWindow({QStringLiteral("Untitled (1/2)\napples"),
                                           QStringLiteral("Untitled (2/2)\npears")},
                                          &h.window);
         }},
    };
}

// One window of `make`, shown over a main window whose word lists and file names are filled;
// `prepare` may set up more of the main window first.
struct ShownWindow {
    explicit ShownWindow(const WindowMaker& make,
                         const std::function<void(MainWindowHarness&)>& prepare = {}) {
        fillWordLists(h);
        if (prepare)
            prepare(h);
        window = make(h);
        if (window != &h.window)
            owned.reset(window);
        window->show();
    }

    MainWindowHarness h;
    QWidget* window = nullptr;
    std::unique_ptr<QWidget> owned;
};

} // namespace tallyvan

Q_DECLARE_METATYPE(tallyvan::WindowMaker)
