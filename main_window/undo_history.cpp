#include "undo_history.h"

#include "core/list_changes.h"
#include "core/list_files.h"
#include "core/state_files.h"
#include "main_window_text.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "save_target.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace tallyvan {

namespace {

int index(HistoryList list) {
    return list == HistoryList::YourList ? 0 : 1;
}

// A title or a selection the step did not change is not put back: between the step and its
// undo, opening a Master List may have renamed Your List, for one.
struct TitleChange {
    QString before;
    QString after;
};

} // namespace

struct ListHistories::YourListMark {
    QString text;
    // The list as the step found it, taken only once the step inserts or removes rows. Until
    // then the old values of the rows it stores are journalled, so an edit of one entry never
    // copies a long list.
    QList<YourListEntry> entries;
    bool entriesTaken = false;
    QHash<int, YourListEntry> oldRows;
    QList<MemorizedRecord> memorized;
    qint16 saved = -1;
    QString title;
    int selected = -1;
};

struct ListHistories::MasterListMark {
    QString text;
    QStringList items;
    qint16 saved = -1;
    QString title;
    int current = -1;
    bool writesScratchCopy = false;
    FiledMark file;
};

// A step pushed once its command has done it: the first redo() is the push itself, so only the
// later ones apply it.
// The moments (by ListHistories' clock) a step was last done and last undone: Undo takes back the
// step done last in either list, Redo does again the step undone last.
class TimedStep : public QUndoCommand {
public:
    // Times, not contents: the stack hands its steps out const.
    mutable quint64 doneAt = 0;
    mutable quint64 undoneAt = 0;
};

template <class Step> class DoneStepCommand : public TimedStep {
public:
    DoneStepCommand(ListHistories& histories, const QString& text) : m_histories(histories) {
        setText(text);
    }
    void undo() override { m_histories.apply(static_cast<Step&>(*this), false); }
    void redo() override {
        if (m_done)
            m_histories.apply(static_cast<Step&>(*this), true);
        m_done = true;
    }

private:
    ListHistories& m_histories;
    bool m_done = false;
};

namespace {
const TimedStep* stepAt(const QUndoStack& stack, int index) {
    return index >= 0 && index < stack.count() ? static_cast<const TimedStep*>(stack.command(index))
                                               : nullptr;
}
} // namespace

class YourListStepCommand : public DoneStepCommand<YourListStepCommand> {
public:
    using DoneStepCommand::DoneStepCommand;

    // The rows of the version not in the list: the older one until the step is undone, then
    // the newer one. Undo and redo swap them with the rows in the list, so a step holds one
    // version of what it changed, not two.
    bool changedRows = false;
    int first = 0;
    int liveCount = 0;
    QList<YourListEntry> otherRows;
    MemorizedChanges memorized;
    std::unique_ptr<TitleChange> title;
    qint16 savedBefore = -1;
    qint16 savedAfter = -1;
    int selectedBefore = -1;
    int selectedAfter = -1;
};

class MasterListStepCommand : public DoneStepCommand<MasterListStepCommand> {
public:
    using DoneStepCommand::DoneStepCommand;

    ChangedStretch<QString> items;
    std::unique_ptr<TitleChange> title;
    qint16 savedBefore = -1;
    qint16 savedAfter = -1;
    bool writesScratchCopy = false;
    // Undoing a step that cut the list loose from its file (Clear, a sample) ties it again, so
    // Save and the file watch follow the list that came back.
    std::unique_ptr<std::pair<FiledMark, FiledMark>> tie;
};

ListHistories::ListHistories(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {
    for (QWidget* field : std::initializer_list<QWidget*>{ctx.ui.amountBox, ctx.ui.unitBox,
                                                          ctx.ui.noteBox, ctx.ui.categoryBox})
        watchTextField(field);
    watchYourList();
    for (QUndoStack* stack :
         {&ctx.state.yourListDocument.history(), &ctx.state.masterListDocument.history()})
        connect(stack, &QUndoStack::indexChanged, this, &ListHistories::updateActions);
}

void ListHistories::watchYourList() {
    const YourList& list = m_ctx.state.yourList;
    connect(&list, &YourList::entryAboutToChange, this, [this](int row) {
        if (m_replaying || !m_yourMark || m_yourMark->entriesTaken ||
            m_yourMark->oldRows.contains(row))
            return;
        m_yourMark->oldRows.insert(row, m_ctx.state.yourList.at(row));
    });
    // Rows about to come or go: the list as the step found it is the list now with the stored
    // rows given back their old values.
    const auto takeEntries = [this] {
        if (m_replaying || !m_yourMark || m_yourMark->entriesTaken)
            return;
        QList<YourListEntry> entries = m_ctx.state.yourList.entries();
        for (auto it = m_yourMark->oldRows.cbegin(); it != m_yourMark->oldRows.cend(); ++it)
            entries[it.key()] = it.value();
        m_yourMark->entries = std::move(entries);
        m_yourMark->oldRows.clear();
        m_yourMark->entriesTaken = true;
    };
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this, takeEntries);
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this, takeEntries);
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this, takeEntries);
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, takeEntries);
    connect(&list, &QAbstractItemModel::layoutAboutToBeChanged, this, takeEntries);
}

ListHistories::~ListHistories() {
    delete m_yourMark;
    delete m_masterMark;
}

QUndoStack& ListHistories::history(HistoryList list) {
    return list == HistoryList::YourList ? m_ctx.state.yourListDocument.history()
                                         : m_ctx.state.masterListDocument.history();
}

const QUndoStack& ListHistories::history(HistoryList list) const {
    return list == HistoryList::YourList ? m_ctx.state.yourListDocument.history()
                                         : m_ctx.state.masterListDocument.history();
}

bool ListHistories::startsStep(HistoryList list) const {
    return !m_replaying && m_depth[index(list)] == 0;
}

void ListHistories::beginStep(HistoryList list, const QString& text) {
    if (m_replaying)
        return;
    if (m_depth[index(list)]++ > 0)
        return;
    const MainWindowState& state = m_ctx.state;
    if (list == HistoryList::YourList) {
        delete m_yourMark;
        // Shared copies: they cost nothing until the step changes the lists.
        m_yourMark = new YourListMark{text,
                                      {},
                                      false,
                                      {},
                                      state.memorized.records(),
                                      state.yourListDocument.savedFlag(),
                                      state.yourListDocument.title(),
                                      m_ctx.ui.yourListBox->listIndex()};
    } else {
        delete m_masterMark;
        m_masterMark = new MasterListMark{text,
                                          state.masterList.items(),
                                          state.masterListDocument.savedFlag(),
                                          state.masterListDocument.title(),
                                          m_ctx.ui.masterListBox->listIndex(),
                                          false,
                                          state.masterListDocument.file()};
    }
}

void ListHistories::setStepText(HistoryList list, const QString& text) {
    if (m_replaying)
        return;
    if (list == HistoryList::YourList && m_yourMark)
        m_yourMark->text = text;
    else if (list == HistoryList::MasterList && m_masterMark)
        m_masterMark->text = text;
}

void ListHistories::markStepWritesScratchCopy() {
    if (!m_replaying && m_masterMark)
        m_masterMark->writesScratchCopy = true;
}

void ListHistories::endStep(HistoryList list) {
    if (m_replaying)
        return;
    int& depth = m_depth[index(list)];
    if (depth == 0 || --depth > 0)
        return;
    if (list == HistoryList::YourList)
        endYourListStep();
    else
        endMasterListStep();
}

void ListHistories::endYourListStep() {
    std::unique_ptr<YourListMark> mark(std::exchange(m_yourMark, nullptr));
    if (!mark)
        return;
    const MainWindowState& state = m_ctx.state;
    auto step = std::make_unique<YourListStepCommand>(*this, mark->text);
    std::optional<ChangedStretch<YourListEntry>> rows;
    if (mark->entriesTaken) {
        rows = changedStretch(mark->entries, state.yourList.entries());
    } else if (!mark->oldRows.isEmpty()) {
        // Only stores: compare just the stretch between the first and the last row stored.
        const QList<int> stored = mark->oldRows.keys();
        const int first = *std::min_element(stored.cbegin(), stored.cend());
        const int last = *std::max_element(stored.cbegin(), stored.cend());
        const QList<YourListEntry> after = state.yourList.entries().mid(first, last - first + 1);
        QList<YourListEntry> before = after;
        for (auto it = mark->oldRows.cbegin(); it != mark->oldRows.cend(); ++it)
            before[it.key() - first] = it.value();
        rows = changedStretch(before, after);
        if (rows)
            rows->first += first;
    }
    if (rows) {
        step->changedRows = true;
        step->first = rows->first;
        step->liveCount = int(rows->after.size());
        step->otherRows = std::move(rows->before);
    }
    // The marks go before the records are compared, so the lists no longer share with them.
    mark->entries.clear();
    step->memorized = MemorizedChanges::between(mark->memorized, state.memorized.records());
    mark->memorized.clear();
    const QString title = m_ctx.state.yourListDocument.title();
    if (title != mark->title)
        step->title = std::make_unique<TitleChange>(TitleChange{mark->title, title});
    if (!step->changedRows && step->memorized.isEmpty() && !step->title)
        return;
    step->savedBefore = mark->saved;
    step->savedAfter = state.yourListDocument.savedFlag();
    step->selectedBefore = mark->selected;
    step->selectedAfter = m_ctx.ui.yourListBox->listIndex();
    step->doneAt = ++m_clock;
    m_ctx.state.yourListDocument.history().push(step.release());
}

void ListHistories::endMasterListStep() {
    std::unique_ptr<MasterListMark> mark(std::exchange(m_masterMark, nullptr));
    if (!mark)
        return;
    const MainWindowState& state = m_ctx.state;
    std::optional<ChangedStretch<QString>> items =
        changedStretch(mark->items, state.masterList.items());
    mark->items.clear();
    const QString title = m_ctx.state.masterListDocument.title();
    if (!items && title == mark->title)
        return;
    auto step = std::make_unique<MasterListStepCommand>(*this, mark->text);
    if (items)
        step->items = std::move(*items);
    if (title != mark->title)
        step->title = std::make_unique<TitleChange>(TitleChange{mark->title, title});
    step->savedBefore = mark->saved;
    step->savedAfter = state.masterListDocument.savedFlag();
    step->writesScratchCopy = mark->writesScratchCopy;
    if (state.masterListDocument.file() != mark->file)
        step->tie = std::make_unique<std::pair<FiledMark, FiledMark>>(
            mark->file, state.masterListDocument.file());
    step->doneAt = ++m_clock;
    m_ctx.state.masterListDocument.history().push(step.release());
}

void ListHistories::clear(HistoryList list) {
    history(list).clear();
    updateActions();
}

// The list whose next step (the one Undo would take back, or the one Redo would do again) was
// done or undone last.
std::optional<HistoryList> ListHistories::latest(bool undoing) const {
    std::optional<HistoryList> next;
    quint64 latest = 0;
    for (const HistoryList list : {HistoryList::YourList, HistoryList::MasterList}) {
        const QUndoStack& stack = history(list);
        const TimedStep* step = stepAt(stack, undoing ? stack.index() - 1 : stack.index());
        if (!step)
            continue;
        const quint64 when = undoing ? step->doneAt : step->undoneAt;
        if (!next || when > latest) {
            next = list;
            latest = when;
        }
    }
    return next;
}

void ListHistories::undo() {
    replayNext(true);
}

void ListHistories::redo() {
    replayNext(false);
}

void ListHistories::replayNext(bool undoing) {
    if (m_depth[0] > 0 || m_depth[1] > 0 || m_replaying || m_suspended)
        return;
    const std::optional<HistoryList> list = latest(undoing);
    if (!list)
        return;
    QUndoStack& stack = history(*list);
    const TimedStep* step = stepAt(stack, undoing ? stack.index() - 1 : stack.index());
    if (undoing) {
        step->undoneAt = ++m_clock;
        stack.undo();
    } else {
        step->doneAt = ++m_clock;
        stack.redo();
    }
}

void ListHistories::apply(YourListStepCommand& step, bool forward) {
    m_replaying = true;
    MainWindowState& state = m_ctx.state;
    int row = forward ? step.selectedAfter : step.selectedBefore;
    if (step.changedRows) {
        QList<YourListEntry> live = state.yourList.entries().mid(step.first, step.liveCount);
        state.yourList.replaceRows(step.first, step.liveCount, step.otherRows);
        step.liveCount = int(step.otherRows.size());
        step.otherRows = std::move(live);
        if (row < 0)
            row = step.first;
    }
    if (forward)
        step.memorized.redo(state.memorized);
    else
        step.memorized.undo(state.memorized);
    if (step.title)
        state.yourListDocument.setTitle(forward ? step.title->after : step.title->before);
    showYourList(row);
    state.yourListDocument.setSavedFlag(forward ? step.savedAfter : step.savedBefore);
    m_replaying = false;
}

void ListHistories::showYourList(int row) {
    const MainWindowControls& ui = m_ctx.ui;
    MainWindowState& state = m_ctx.state;
    YourList& list = state.yourList;
    if (list.count() == 0) {
        // As Clear leaves the editor: empty, the spinner where it was.
        ui.unitBox->setText({});
        ui.noteBox->setText({});
        ui.categoryBox->setText({});
        ui.itemField->setText({});
        ui.amountBox->setText({});
        // The selection handling writes the empty list's panels.
        if (ui.yourListBox->listIndex() != -1)
            ui.yourListBox->setListIndex(-1);
        else
            emit ui.yourListBox->click();
        ui.yourListScrollBar->setMax(0);
        ui.yourListBox->setFocus();
        return;
    }
    row = std::clamp(row, 0, list.count() - 1);
    // The selection handling shows the entry and moves the panels and scroll bars. Auto-complete
    // is held off meanwhile, and what the chain stores is put back, so the entry shows exactly as
    // the step left it.
    const YourListEntry entry = list.at(row);
    const QList<MemorizedRecord> records = state.memorized.records();
    const bool autoComplete = ui.autoCompleteBox->isChecked();
    ui.autoCompleteBox->setChecked(false);
    {
        // Lowering the scroll bar's maximum below its value would select the entry it lands on
        // through the scroll-bar handling; it is put where the selection handling sets it.
        const QSignalBlocker quiet(ui.yourListScrollBar);
        ui.yourListScrollBar->setMax(list.count() - 1);
        ui.yourListScrollBar->setCurrent(row);
    }
    if (ui.yourListBox->listIndex() == row)
        emit ui.yourListBox->click();
    else
        ui.yourListBox->setListIndex(row);
    ui.autoCompleteBox->setChecked(autoComplete);
    if (list.at(row) != entry)
        list.store(row, entry);
    if (state.memorized.records().constData() != records.constData())
        state.memorized.setLoaded(records);
    ui.yourListBox->setFocus();
}

void ListHistories::apply(const MasterListStepCommand& step, bool forward) {
    m_replaying = true;
    MainWindowState& state = m_ctx.state;
    SortedStringList& master = state.masterList;
    const ChangedStretch<QString>& items = step.items;
    const QStringList& from = forward ? items.before : items.after;
    const QStringList& to = forward ? items.after : items.before;
    // A few items go in at their sorted places, the list keeping its selection and scroll
    // position; a whole list is sorted in once.
    constexpr int fewItems = 64;
    if (from.size() + to.size() <= fewItems) {
        for (qsizetype k = 0; k < from.size(); ++k)
            master.removeAt(items.first);
        for (const QString& item : to)
            master.insert(item);
    } else {
        QStringList rebuilt = master.items().mid(0, items.first);
        rebuilt.append(to);
        rebuilt.append(master.items().mid(items.first + from.size()));
        master.setItems(std::move(rebuilt));
    }
    if (step.title)
        state.masterListDocument.setTitle(forward ? step.title->after : step.title->before);
    if (step.writesScratchCopy)
        writeScratchCopy(*m_ctx.services.messages, QDir(state.dataDir).filePath(statefile::Police),
                         master.items(), state.policeFailureTold);
    showMasterList(to.isEmpty() ? items.first : master.indexOfExact(to.first()));
    if (step.tie)
        state.masterListDocument.tieTo(forward ? step.tie->second : step.tie->first);
    state.masterListDocument.setSavedFlag(forward ? step.savedAfter : step.savedBefore);
    m_replaying = false;
}

void ListHistories::showMasterList(int row) {
    ListBox* box = m_ctx.ui.masterListBox;
    const int count = m_ctx.state.masterList.count();
    if (count > 0)
        box->setListIndex(std::clamp(row, 0, count - 1));
    box->setFocus();
}

void ListHistories::attachActions(QAction* undo, QAction* redo) {
    m_undoAction = undo;
    m_redoAction = redo;
    connect(undo, &QAction::triggered, this, &ListHistories::undo);
    connect(redo, &QAction::triggered, this, &ListHistories::redo);
    updateActions();
}

void ListHistories::setSuspended(bool suspended) {
    m_suspended = suspended;
    updateActions();
}

void ListHistories::updateActions() {
    if (!m_undoAction || !m_redoAction)
        return;
    // An item name is shown as it is: an "&" in it marks no access key.
    const auto caption = [](const QString& plain, const QString& withStep, const QString& step) {
        if (step.isEmpty())
            return plain;
        return withStep.arg(menuText(step));
    };
    const std::optional<HistoryList> undoList = nextUndo();
    const std::optional<HistoryList> redoList = nextRedo();
    const bool canUndo = undoList.has_value();
    const bool canRedo = redoList.has_value();
    // One sentence per list: other languages place the list's name differently.
    const QString undoFormat =
        undoList == HistoryList::MasterList
            //: The Edit menu's Undo entry for a step of the Master List; %1 names the step, e.g.
            //: Delete "pears".
            ? MainWindowText::tr("&Undo %1 in Master List")
            //: The Edit menu's Undo entry for a step of Your List; %1 names the step.
            : MainWindowText::tr("&Undo %1 in Your List");
    const QString redoFormat =
        redoList == HistoryList::MasterList
            //: The Edit menu's Redo entry for a step of the Master List; %1 names the step.
            ? MainWindowText::tr("&Redo %1 in Master List")
            //: The Edit menu's Redo entry for a step of Your List; %1 names the step.
            : MainWindowText::tr("&Redo %1 in Your List");
    m_undoAction->setText(caption(MainWindowText::tr("&Undo"), undoFormat,
                                  canUndo ? history(*undoList).undoText() : QString()));
    m_redoAction->setText(caption(MainWindowText::tr("&Redo"), redoFormat,
                                  canRedo ? history(*redoList).redoText() : QString()));
    m_undoAction->setEnabled(canUndo && !m_suspended);
    m_redoAction->setEnabled(canRedo && !m_suspended);
}

void ListHistories::watchTextField(QWidget* field) {
    field->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool ListHistories::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    QLineEdit* field = qobject_cast<QLineEdit*>(watched);
    if (auto* combo = qobject_cast<QComboBox*>(watched))
        field = combo->lineEdit();
    if (!field || field->isReadOnly())
        return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination pressed = key->keyCombination();
    const bool undoKey = pressed == QKeyCombination(Qt::CTRL | Qt::Key_Z);
    const bool redoKey = pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
                         pressed == QKeyCombination(Qt::CTRL | Qt::Key_Y);
    if (!undoKey && !redoKey)
        return QObject::eventFilter(watched, event);

    // The field undoes its own typing first; with none left, the keys reach the list's steps.
    const bool fieldHasIt = undoKey ? field->isUndoAvailable() : field->isRedoAvailable();
    if (type == QEvent::ShortcutOverride) {
        if (fieldHasIt)
            event->accept();
        else
            event->ignore();
        return true;
    }
    if (!fieldHasIt)
        return QObject::eventFilter(watched, event);
    if (undoKey)
        field->undo();
    else
        field->redo();
    return true;
}

} // namespace tallyvan
