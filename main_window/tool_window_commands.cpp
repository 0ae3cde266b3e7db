/*
 * Runs the modal tool windows of the main window, from its buttons and from calls made elsewhere.
 * Each run follows one path: gather pointers or values from the shared state in the context, run
 * the window in a block of its own, then settle the keyboard focus once the window is gone. The
 * units, notes and category windows are handed the state's own lists, while the shop order comes
 * back as a copy that is put in force, announced and written to its file only when it was accepted
 * and differs.
 */
#include "tool_window_commands.h"

#include "core/state_files.h"
#include "main_window_text.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "tools/categories_window.h"
#include "tools/units_notes_tools_window.h"
#include "windows/memorized_list_window.h"
#include "windows/shop_order_window.h"

#include <QDir>

#include <QPushButton>

namespace tallyvan {

ToolWindowCommands::ToolWindowCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.openUnitsButton, &QPushButton::clicked, this, &ToolWindowCommands::openUnitsClicked);
    connect(ui.editUnitsButton, &QPushButton::clicked, this, &ToolWindowCommands::editUnitsClicked);
    connect(ui.openNotesButton, &QPushButton::clicked, this, &ToolWindowCommands::openNotesClicked);
    connect(ui.editNotesButton, &QPushButton::clicked, this, &ToolWindowCommands::editNotesClicked);
    connect(ui.editCategoriesButton, &QPushButton::clicked, this,
            &ToolWindowCommands::editCategoriesClicked);
    connect(ui.openCategoriesButton, &QPushButton::clicked, this,
            &ToolWindowCommands::openCategoriesClicked);
}

// `focusAfter` may be null: the focus then moves only if the category view is showing.
void ToolWindowCommands::runUnitsNotesTools(int tab, QWidget* focusAfter) {
    MainWindowState& state = m_ctx.state;
    const UnitsNotesLists lists{{&state.units, m_ctx.ui.unitBox},
                                {&state.notes, m_ctx.ui.noteBox},
                                &state.UnitsFileLabel,
                                &state.NotesFileLabel};
    {
        // The block destroys the window before the focus is set, so a dialog still being torn down
        // cannot disturb it.
        UnitsNotesToolsWindow window(m_ctx.services, state.dataDir, lists, m_ctx.window);
        window.showTab(tab);
        window.exec();
    }
    focusAfterToolWindow(focusAfter);
}

// isHidden() tells whether the view itself is hidden, whatever its parent windows do, so the
// choice does not depend on the main window being on screen.
void ToolWindowCommands::focusAfterToolWindow(QWidget* box) {
    // The Tools menu stays open while Your List is shown by categories; the boxes then lie under
    // the view, and the focus goes to what the user sees.
    if (!m_ctx.ui.categoryViewBox->isHidden())
        m_ctx.ui.categoryViewBox->setFocus();
    else if (box)
        box->setFocus();
}

void ToolWindowCommands::openUnitsClicked() {
    m_ctx.services.sounds->play(Cue::Click);
    runUnitsNotesTools(UnitsNotesToolsWindow::UnitsOpenSave, m_ctx.ui.unitBox);
}

void ToolWindowCommands::editUnitsClicked() {
    m_ctx.services.sounds->play(Cue::Click);
    runUnitsNotesTools(UnitsNotesToolsWindow::UnitsAddRemove, m_ctx.ui.unitBox);
}

void ToolWindowCommands::openNotesClicked() {
    m_ctx.services.sounds->play(Cue::Click);
    runUnitsNotesTools(UnitsNotesToolsWindow::NotesOpenSave, m_ctx.ui.noteBox);
}

void ToolWindowCommands::editNotesClicked() {
    m_ctx.services.sounds->play(Cue::Click);
    runUnitsNotesTools(UnitsNotesToolsWindow::NotesAddRemove, m_ctx.ui.noteBox);
}

void ToolWindowCommands::openUnitsNotesTools() {
    runUnitsNotesTools(UnitsNotesToolsWindow::UnitsOpenSave, nullptr);
}

void ToolWindowCommands::runCategories() {
    MainWindowState& state = m_ctx.state;
    const CategoryLists lists{&state.categories, m_ctx.ui.categoryBox, &state.CategoryListSaved,
                              &state.CategoryFileLabel};
    {
        CategoriesWindow window(m_ctx.services, state.dataDir, lists, m_ctx.window);
        // Capturing the local window by reference holds because the command can only run while
        // exec() does. Passing it on makes it the parent of the Shop order window and keeps
        // showShopOrder() from moving the focus.
        window.setShopOrderCommand([this, &window] { showShopOrder(&window); });
        window.exec();
    }
    focusAfterToolWindow(nullptr);
}

void ToolWindowCommands::editCategoriesClicked() {
    runCategories();
}

void ToolWindowCommands::openCategoriesClicked() {
    runCategories();
}

void ToolWindowCommands::showMemorizedList() {
    {
        MemorizedListWindow window(m_ctx.state.memorized, m_ctx.window);
        window.exec();
    }
    // Sent on every close, whether or not a record went, so receivers must cope with an unchanged
    // list.
    emit memorizedListClosed();
    focusAfterToolWindow(nullptr);
}

void ToolWindowCommands::showShopOrder(QWidget* over) {
    changeShopOrder(over);
    // From the Tools menu the focus goes to what the user can see; over the Categories window
    // it goes back to that window.
    if (!over)
        focusAfterToolWindow(nullptr);
}

void ToolWindowCommands::changeShopOrder(QWidget* over) {
    MainWindowState& state = m_ctx.state;
    QStringList order;
    {
        ShopOrderWindow window(state.categories.items(), state.shopOrder,
                               over ? over : m_ctx.window);
        if (window.exec() != QDialog::Accepted)
            return;
        order = window.order();
    }
    // OK on an unchanged order ends here: no signal and no file write.
    if (order == state.shopOrder)
        return;
    // Stored before the signal, so directly connected slots already read the new order from the
    // state.
    state.shopOrder = order;
    emit shopOrderChanged();
    // The order stays in force for this run even when it cannot be kept for the next.
    QString error;
    // The two-argument arg() fills both places in one pass, so a "%2" within the path stays as it
    // is and is not replaced by the error text.
    if (!writeShopOrderFile(state.dataDir, state.shopOrder, &error))
        m_ctx.services.messages->inform(
            MainWindowText::tr("The shop order could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(QDir(state.dataDir).filePath(statefile::ShopOrder)),
                     error));
}

} // namespace tallyvan
