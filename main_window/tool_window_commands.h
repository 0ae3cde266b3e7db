#pragma once

#include "context/main_context.h"

#include <QObject>

namespace tallyvan {

// Opens the units/notes tools window, the Categories window, the Memorized list window and the
// Shop order window. The
// buttons' click handlers are the entry points the menus run too.
class ToolWindowCommands : public QObject {
    Q_OBJECT
public:
    explicit ToolWindowCommands(MainContext& ctx, QObject* parent = nullptr);

    void openUnitsClicked(); // openUnitsButton "Open" beside the unit box
    void editUnitsClicked(); // editUnitsButton "Edit units" (and the Tools menu's Units)
    void openNotesClicked(); // openNotesButton "Open" beside the note box
    void editNotesClicked(); // editNotesButton "Edit notes" (and the Tools menu's Notes)
    void
    editCategoriesClicked(); // editCategoriesButton "Edit cat." (and the Tools menu's Categories)
    void openCategoriesClicked(); // openCategoriesButton "Open" beside the category box

    // The File menu's and Your List pop-up's way in: the first tab, no cue, and the focus left
    // where it was.
    void openUnitsNotesTools();
    // The Tools menu's Memorized list.
    void showMemorizedList();
    // The Tools menu's Shop order and the Categories window's button, over `over` (the main
    // window when null). An order changed by OK is kept in "ShopOrder" at once.
    void showShopOrder(QWidget* over = nullptr);

signals:
    // The Memorized list window closed: it may have removed records, which no model announces.
    void memorizedListClosed();
    // The shop order in force changed: grouped forms of the list follow it.
    void shopOrderChanged();

private:
    // Shows the tools window modally on `tab`; the box, if any, takes the focus afterwards.
    void runUnitsNotesTools(int tab, QWidget* focusAfter);
    void runCategories();
    // After a tools window: `box` (if any) takes the focus, unless the category view covers it.
    void focusAfterToolWindow(QWidget* box);
    void changeShopOrder(QWidget* over);

    MainContext& m_ctx;
};

} // namespace tallyvan
