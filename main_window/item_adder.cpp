#include "item_adder.h"

#include "main_window_text.h"
#include "platform/combo_box.h"
#include "platform/deferred_display.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "undo_history.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace tallyvan {

namespace {

constexpr int kResponsiveIntervalMs = 16;

QString nothingToAddText() {
    return MainWindowText::tr("There are no items to add. Open or create a list first.");
}

YourListEntry newEntry(const QString& item) {
    return YourListEntry{item, QString(), QString(), item, QString(), uncategorized()};
}

// A new entry as the selection handling sees it before its columns are filled in: only the
// display line, so the editor shows an empty entry.
YourListEntry entryWithoutColumns(const QString& item) {
    YourListEntry entry;
    entry.displayLine = item;
    return entry;
}

// Selecting an entry runs the selection handling, also when that row is already the current one
// (then the list itself raises nothing).
void selectEntry(ListBox* list, int row) {
    if (list->listIndex() != row)
        list->setListIndex(row);
    else
        emit list->click();
}

void emptyEditorBoxes(const MainWindowControls& ui) {
    ui.amountBox->setText({});
    ui.unitBox->setText({});
    ui.noteBox->setText({});
    ui.categoryBox->setText({});
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Holds off user input for as long as it lives. A request to close `window` is held too and
// made again once the add is over, since closing the program can be put off but never refused.
class UserInputBlocker : public QObject {
public:
    explicit UserInputBlocker(QObject* window) : m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputBlocker() override {
        if (m_closeRequested && m_window)
            QMetaObject::invokeMethod(m_window, "close", Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isUserInput(event->type()))
            return true;
        if (event->type() == QEvent::Close && watched == m_window) {
            m_closeRequested = true;
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<QObject> m_window;
    bool m_closeRequested = false;
};

} // namespace

class ItemAdder::AddInProgress {
public:
    explicit AddInProgress(ItemAdder& adder) : m_adder(adder), m_blocker(adder.m_ctx.window) {
        m_adder.m_adding = true;
        m_adder.m_sinceResponsivePump.start();
    }
    ~AddInProgress() { m_adder.m_adding = false; }
    AddInProgress(const AddInProgress&) = delete;
    AddInProgress& operator=(const AddInProgress&) = delete;

private:
    ItemAdder& m_adder;
    UserInputBlocker m_blocker;
    // Only the last of the thousands of texts and focus moves an add sets is ever seen.
    DisplayDeferral m_deferral;
};

ItemAdder::ItemAdder(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_pump(ctx.services.pump) {
    connect(ctx.ui.masterListBox, &ListBox::doubleClick, this, &ItemAdder::masterListDoubleClicked);
    // The keyboard's way to the double-click.
    connect(ctx.ui.masterListBox, &ListBox::returnPressed, this,
            &ItemAdder::masterListDoubleClicked);
    connect(ctx.ui.addAllButton, &QPushButton::clicked, this, &ItemAdder::addAll);
    connect(ctx.ui.addSelectedButton, &QPushButton::clicked, this, &ItemAdder::addSelected);
}

QString ItemAdder::doubleClickStepText() const {
    const QList<int> rows = m_ctx.ui.masterListBox->selectedRows();
    if (rows.size() == 1 && rows.first() < m_ctx.state.masterList.count())
        return MainWindowText::tr("Add \"%1\"").arg(m_ctx.state.masterList.at(rows.first()));
    return MainWindowText::tr("Add %n items", nullptr, int(rows.size()));
}

bool ItemAdder::refuseEmptyMasterList() {
    if (m_ctx.state.masterList.count() > 0)
        return false;
    m_ctx.services.messages->inform(nothingToAddText());
    DisplayDeferral::setFocus(m_ctx.ui.masterListBox);
    return true;
}

bool ItemAdder::listsAsLeft(int masterCount, int yourListCount) const {
    return m_ctx.state.masterList.count() == masterCount &&
           m_ctx.state.yourList.count() == yourListCount;
}

void ItemAdder::keepResponsive() {
    if (m_sinceResponsivePump.elapsed() < kResponsiveIntervalMs)
        return;
    DisplayDeferral::flush();
    m_ctx.services.pump->pump();
    m_sinceResponsivePump.start();
}

// The rows of an add go into Your List in one step before the entries are visited one by one:
// the list view lays out all its rows again after every insertion, and visiting an entry needs
// that layout, so inserting row by row between visits would cost time growing with the square
// of the list. Each entry is still visited, stored and pumped for exactly as a row-by-row add
// would, and the Your List scroll bar gets the maximum such an add would give it at each step.
void ItemAdder::appendRows(const QStringList& items, YourListEntry (*makeEntry)(const QString&)) {
    QList<YourListEntry> rows;
    rows.reserve(items.size());
    for (const QString& item : items)
        rows.append(makeEntry(item));
    m_ctx.state.yourList.appendMany(rows);
}

void ItemAdder::completeColumns(int firstNew, const QStringList& items) {
    YourList& list = m_ctx.state.yourList;
    for (int k = 0; k < items.size() && firstNew + k < list.count(); ++k) {
        if (list.at(firstNew + k) == entryWithoutColumns(items.at(k)))
            list.store(firstNew + k, newEntry(items.at(k)));
    }
}

ItemAdder::SelectedItems ItemAdder::appendSelectedItems() {
    SelectedItems add;
    add.rows = m_ctx.ui.masterListBox->selectedRows();
    add.items.reserve(add.rows.size());
    for (const int row : std::as_const(add.rows))
        add.items.append(m_ctx.state.masterList.at(row));
    add.firstNew = m_ctx.state.yourList.count();
    add.expectedCount = add.firstNew + int(add.items.size());
    appendRows(add.items, entryWithoutColumns);
    return add;
}

bool ItemAdder::cutShort(const SelectedItems& add, int masterCount) {
    if (listsAsLeft(masterCount, add.expectedCount))
        return false;
    completeColumns(add.firstNew, add.items);
    return true;
}

void ItemAdder::masterListDoubleClicked() {
    if (m_adding)
        return;
    const HistoryStep step(m_ctx, HistoryList::YourList, [this] { return doubleClickStepText(); });
    const AddInProgress busy(*this);
    const MainWindowControls& ui = m_ctx.ui;
    YourList& list = m_ctx.state.yourList;

    m_ctx.services.sounds->play(Cue::Insert);
    const int masterCount = m_ctx.state.masterList.count();
    if (masterCount == 0)
        return;

    const SelectedItems add = appendSelectedItems();
    for (int k = 0; k < add.items.size(); ++k) {
        const int index = add.firstNew + k;
        ui.yourListScrollBar->setMax(index + 1);
        m_pump.pump();
        if (cutShort(add, masterCount))
            break;
        selectEntry(ui.yourListBox, index);
        list.store(index, newEntry(add.items.at(k)));
        ui.amountSpinner->setCurrent(0);
        emptyEditorBoxes(ui);
        ui.itemField->setText(add.items.at(k));
    }
    // The item field marks Your List changed; an item name equal to what the field already
    // showed would not, and the new entries must never go unsaved unasked.
    if (!add.items.isEmpty())
        m_ctx.state.yourListDocument.setSavedFlag(0);
}

void ItemAdder::addAll() {
    if (m_adding || refuseEmptyMasterList())
        return;
    const HistoryStep step(m_ctx, HistoryList::YourList,
                           [] { return MainWindowText::tr("Add all"); });
    const AddInProgress busy(*this);
    const MainWindowControls& ui = m_ctx.ui;
    YourList& list = m_ctx.state.yourList;

    m_ctx.services.sounds->play(Cue::Insert);
    const QStringList items = m_ctx.state.masterList.items();
    const int masterCount = int(items.size());
    const int firstNew = list.count();
    appendRows(items, newEntry);
    for (int k = 0; k < masterCount; ++k) {
        const int index = firstNew + k;
        ui.yourListScrollBar->setMax(index + 1);
        m_pump.pump();
        if (!listsAsLeft(masterCount, firstNew + masterCount))
            break;
        if (ui.autoCompleteBox->isChecked())
            selectEntry(ui.yourListBox, index);
    }
    if (!ui.autoCompleteBox->isChecked() && list.count() > 0) {
        selectEntry(ui.yourListBox, 0);
        // An entry 0 that was there before has values of its own, which the selection has
        // just shown: emptying the boxes would show it wrongly and the next storing would wipe
        // its amount, unit and note. A new entry 0 has none, so the editor starts empty.
        if (firstNew == 0)
            emptyEditorBoxes(ui);
        ui.itemField->setText(list.at(0).item);
    }
    DisplayDeferral::setFocus(ui.masterListBox);
    m_ctx.state.yourListDocument.setSavedFlag(0);
}

void ItemAdder::addSelected() {
    if (m_adding || refuseEmptyMasterList())
        return;
    const HistoryStep step(m_ctx, HistoryList::YourList,
                           [] { return MainWindowText::tr("Add selected"); });
    const AddInProgress busy(*this);
    const MainWindowControls& ui = m_ctx.ui;
    YourList& list = m_ctx.state.yourList;

    m_ctx.services.sounds->play(Cue::Insert);
    const int masterCount = m_ctx.state.masterList.count();
    if (ui.masterListBox->selectedRows().isEmpty()) {
        // Nothing selected: nothing added, and the editor and the selection stay as they are.
        DisplayDeferral::setFocus(ui.masterListBox);
        return;
    }
    const SelectedItems add = appendSelectedItems();
    const int firstNew = add.firstNew;
    for (int k = 0; k < add.items.size(); ++k) {
        const int index = firstNew + k;
        selectEntry(ui.yourListBox, index);
        ui.yourListScrollBar->setMax(index + 1);
        list.store(index, newEntry(add.items.at(k)));
        ui.masterListBox->setSelected(add.rows.at(k), false);
        keepResponsive();
        if (cutShort(add, masterCount))
            break;
    }
    const int lastNew = std::min(add.expectedCount, list.count()) - 1;
    if (lastNew < firstNew)
        return;

    if (ui.autoCompleteBox->isChecked()) {
        for (int index = firstNew; index <= lastNew && index < list.count(); ++index) {
            selectEntry(ui.yourListBox, index);
            keepResponsive();
        }
    } else {
        ui.amountSpinner->setCurrent(0);
        emptyEditorBoxes(ui);
        ui.itemField->setText(list.at(lastNew).displayLine);
    }
    DisplayDeferral::setFocus(ui.masterListBox);
    if (!ui.autoCompleteBox->isChecked() && lastNew < list.count())
        selectEntry(ui.yourListBox, lastNew);
    m_ctx.state.yourListDocument.setSavedFlag(0);
}

} // namespace tallyvan
