/*
 * Shows one entry of Your List across the list box, editor fields, spinner and scroll bar with
 * their signals blocked. The row is brought into range first, then the blockers are set, and only
 * then are the controls written. The blockers lift when the function returns.
 */
#include "quiet_entry_display.h"

#include "entry_editor.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "status_panels.h"

#include <QSignalBlocker>

#include <algorithm>

namespace tallyvan {

void showEntryQuietly(MainContext& ctx, int row) {
    const MainWindowControls& ui = ctx.ui;
    const YourList& list = ctx.state.yourList;
    const int count = list.count();
    // A row past the end falls back to the last entry: with 3 entries, 7 becomes 2.
    row = count == 0 ? -1 : std::clamp(row, -1, count - 1);
    // Every control that would start a handling is quiet while it is set.
    const QSignalBlocker quietList(ui.yourListBox);
    const QSignalBlocker quietItem(ui.itemField);
    const QSignalBlocker quietAmount(ui.amountBox);
    const QSignalBlocker quietSpinner(ui.amountSpinner);
    const QSignalBlocker quietScrollBar(ui.yourListScrollBar);
    const QSignalBlocker quietUnit(ui.unitBox);
    const QSignalBlocker quietNote(ui.noteBox);
    const QSignalBlocker quietCategory(ui.categoryBox);

    ui.yourListBox->setListIndex(row);
    const YourListEntry entry = row >= 0 ? list.at(row) : YourListEntry{};
    ui.amountBox->setText(entry.amount);
    ui.unitBox->setText(entry.unit);
    ui.itemField->setText(entry.item);
    ui.noteBox->setText(entry.note);
    ui.categoryBox->setText(entry.category);
    // The spinner shows the whole number the amount reads as, without writing it back.
    const std::optional<int> whole = entry.amount.isEmpty()
                                         ? std::optional<int>(0)
                                         : EntryEditor::wholeNumberValue(entry.amount);
    // An amount that does not read as a whole number leaves the spinner where it was.
    if (whole)
        ui.amountSpinner->setCurrent(*whole);
    // Rows count from 0, so 3 entries give a maximum of 2.
    ui.yourListScrollBar->setMax(std::max(0, count - 1));
    ui.yourListScrollBar->setCurrent(std::max(0, row));
    showListName(ui, ctx.state.yourListDocument.title());
    showPosition(ui, row, count);
}

} // namespace tallyvan
