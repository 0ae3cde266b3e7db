#include "entry_editor.h"

#include "main_window_text.h"
#include "status_panels.h"
#include "undo_history.h"

#include "platform/combo_box.h"
#include "platform/deferred_display.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace tallyvan {

namespace {

constexpr int kSpinnerMaximum = 32767;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void ThrottledPump::pump() {
    if (m_sinceLastPump.isValid() && m_sinceLastPump.elapsed() < m_intervalMs)
        return;
    // What the window paints now is what the handlings have set so far.
    DisplayDeferral::flush();
    m_pump->pump();
    m_sinceLastPump.start();
}

EntryEditor::EntryEditor(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_pump(ctx.services.pump) {
    connectControls();
    addFieldShortcuts();
}

void EntryEditor::connectControls() {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.yourListBox, &ListBox::click, this, &EntryEditor::selectionHandling);
    connect(ui.itemField, &TextBox::changed, this, &EntryEditor::itemFieldChanged);
    connect(ui.amountSpinner, &ScrollBar::changed, this, &EntryEditor::spinnerChanged);
    connect(ui.unitBox, &ComboBox::click, this, &EntryEditor::unitBoxClicked);
    connect(ui.noteBox, &ComboBox::click, this, &EntryEditor::noteBoxClicked);
    connect(ui.categoryBox, &ComboBox::click, this, &EntryEditor::categoryBoxClicked);
    // The category box's list scrolls silently.
    auto scrollCue = [this] { m_ctx.services.sounds->play(Cue::Scroll); };
    connect(ui.unitBox, &ComboBox::scrolled, this, scrollCue);
    connect(ui.noteBox, &ComboBox::scrolled, this, scrollCue);
    connect(ui.enterTypedChangesButton, &QPushButton::clicked, this,
            &EntryEditor::typedChangesClicked);
    connect(ui.yourListScrollBar, &ScrollBar::changed, this, &EntryEditor::scrollBarChanged);
    // Return on an entry goes on to edit it.
    connect(ui.yourListBox, &ListBox::returnPressed, this,
            [this] { m_ctx.ui.amountBox->setFocus(Qt::ShortcutFocusReason); });
}

void EntryEditor::addFieldShortcuts() {
    const MainWindowControls& ui = m_ctx.ui;
    // The captions keep their text as it is, so the keys are not underlined there; a screen
    // reader finds them in each field's description. The menu bar owns Alt+F, Alt+T, Alt+H and
    // Alt+E.
    const std::pair<QWidget*, Qt::Key> fields[] = {{ui.itemField, Qt::Key_I},
                                                   {ui.amountBox, Qt::Key_A},
                                                   {ui.unitBox, Qt::Key_U},
                                                   {ui.noteBox, Qt::Key_N},
                                                   {ui.categoryBox, Qt::Key_C}};
    for (const auto& [field, key] : fields) {
        const QKeySequence keys(Qt::ALT | key);
        auto* shortcut = new QShortcut(keys, m_ctx.window);
        QWidget* target = field; // a structured binding cannot be captured by every compiler
        connect(shortcut, &QShortcut::activated, target,
                [target] { target->setFocus(Qt::ShortcutFocusReason); });
        field->setAccessibleDescription(keys.toString(QKeySequence::NativeText));
        m_fieldShortcuts.append(shortcut);
    }
}

void EntryEditor::setFieldShortcutsEnabled(bool enabled) {
    for (QShortcut* shortcut : std::as_const(m_fieldShortcuts))
        shortcut->setEnabled(enabled);
}

std::optional<int> EntryEditor::wholeNumberValue(const QString& amount, const QLocale& locale) {
    const qsizetype size = amount.size();
    const QStringView text(amount);
    qsizetype pos = 0;
    bool negative = false;
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    if (pos < size && (amount[pos] == u'+' || amount[pos] == u'-')) {
        negative = amount[pos] == u'-';
        ++pos;
    } else if (!minus.isEmpty() && text.startsWith(minus)) {
        negative = true;
        pos = minus.size();
    } else if (!plus.isEmpty() && text.startsWith(plus)) {
        pos = plus.size();
    }
    const qsizetype wholeStart = pos;
    while (pos < size && isAsciiDigit(amount[pos]))
        ++pos;
    const QStringView wholeDigits = QStringView(amount).mid(wholeStart, pos - wholeStart);
    QStringView fractionDigits;
    const QString decimalPoint = locale.decimalPoint();
    if (!decimalPoint.isEmpty() && text.mid(pos).startsWith(decimalPoint)) {
        pos += decimalPoint.size();
        const qsizetype fractionStart = pos;
        while (pos < size && isAsciiDigit(amount[pos]))
            ++pos;
        fractionDigits = QStringView(amount).mid(fractionStart, pos - fractionStart);
    }
    if (pos != size || (wholeDigits.isEmpty() && fractionDigits.isEmpty()))
        return std::nullopt;

    // Anything beyond the cap is out of range whatever the decimals say, so the exact value
    // need not be kept.
    constexpr qint64 cap = 10 * kSpinnerMaximum;
    qint64 whole = 0;
    for (QChar digit : wholeDigits)
        whole = std::min(cap, whole * 10 + (digit.unicode() - u'0'));

    // Decide the rounding on the decimal digits themselves, so that 2.5000000000000000001
    // rounds up although a double would read it as 2.5.
    if (!fractionDigits.isEmpty()) {
        const int first = fractionDigits[0].unicode() - u'0';
        const bool restNonZero = std::any_of(fractionDigits.begin() + 1, fractionDigits.end(),
                                             [](QChar c) { return c != u'0'; });
        const bool halfway = first == 5 && !restNonZero;
        if (first > 5 || (first == 5 && restNonZero) || (halfway && whole % 2 == 1))
            ++whole;
    }
    if (negative && whole != 0)
        return std::nullopt;
    if (whole > kSpinnerMaximum)
        return std::nullopt;
    return int(whole);
}

QString EntryEditor::selectedColumn(QString YourListEntry::*column) const {
    const int i = m_ctx.ui.yourListBox->listIndex();
    const YourList& list = m_ctx.state.yourList;
    if (i < 0 || i >= list.count())
        return {};
    return list.at(i).*column;
}

QString EntryEditor::editStepText(const QString& format) const {
    return format.arg(m_ctx.ui.itemField->text());
}

// Selecting an entry changes it only by auto-complete, or, with that off, by the spinner
// rewriting its amount as a whole number.
QString EntryEditor::selectionStepText(int i) const {
    const YourList& list = m_ctx.state.yourList;
    const QString item = i >= 0 && i < list.count() ? list.at(i).item : QString();
    return m_ctx.ui.autoCompleteBox->isChecked()
               ? MainWindowText::tr("Auto-complete \"%1\"").arg(item)
               : MainWindowText::tr("Edit amount of \"%1\"").arg(item);
}

bool EntryEditor::itemFieldEmpty() const {
    return m_ctx.ui.itemField->text().isEmpty();
}

void EntryEditor::refuseWithoutItem(ComboBox* box) {
    m_ctx.services.beep->beep();
    DisplayDeferral::setFocus(m_ctx.ui.itemField);
    box->setText({});
}

void EntryEditor::setSpinnerToWholeNumberOfAmount() {
    if (const std::optional<int> value = wholeNumberValue(m_ctx.ui.amountBox->text()))
        m_ctx.ui.amountSpinner->setCurrent(*value);
}

// A step begun here notes the entry just selected, so undoing what auto-complete filled in shows
// that entry.
void EntryEditor::selectionHandling() {
    const HistoryStep step(m_ctx, HistoryList::YourList,
                           [this] { return selectionStepText(m_ctx.ui.yourListBox->listIndex()); });
    const MainWindowControls& ui = m_ctx.ui;
    const YourList& list = m_ctx.state.yourList;

    showListName(ui, m_ctx.state.yourListDocument.title());
    showPosition(ui, ui.yourListBox->listIndex(), list.count());
    if (list.count() == 0) {
        DisplayDeferral::setFocus(ui.yourListBox);
        return;
    }
    if (ui.yourListBox->listIndex() < 0)
        return;

    ui.amountBox->setText({});
    ui.unitBox->setText({});
    ui.itemField->setText({});
    ui.noteBox->setText({});
    ui.categoryBox->setText({});

    // Setting the item field may already have stored remembered values into the entry, so each
    // box is filled from the entry as it stands at that moment.
    ui.amountBox->setText(selectedColumn(&YourListEntry::amount));
    ui.unitBox->setText(selectedColumn(&YourListEntry::unit));
    ui.itemField->setText(selectedColumn(&YourListEntry::item));
    ui.noteBox->setText(selectedColumn(&YourListEntry::note));
    ui.categoryBox->setText(selectedColumn(&YourListEntry::category));

    if (!ui.amountBox->text().isEmpty()) {
        setSpinnerToWholeNumberOfAmount();
    } else {
        ui.amountSpinner->setCurrent(0);
        ui.amountBox->setText({});
    }
    DisplayDeferral::setFocus(ui.amountBox);

    ui.yourListScrollBar->setMax(list.count() - 1);
    const int selected = ui.yourListBox->listIndex();
    if (selected >= 0)
        ui.yourListScrollBar->setCurrent(selected);
}

void EntryEditor::itemFieldChanged() {
    const MainWindowControls& ui = m_ctx.ui;
    if (ui.autoCompleteBox->isChecked()) {
        const MemorizedList& memorized = m_ctx.state.memorized;
        const int found = memorized.lookup(ui.itemField->text());
        if (found >= 0) {
            // A copy: the events let through below may change the Memorized list.
            const MemorizedRecord record = memorized.at(found);
            ui.amountBox->setText(record.amount);
            ui.unitBox->setText(record.unit);
            ui.noteBox->setText(record.note);
            ui.categoryBox->setText(record.category);
            m_pump.pump();
            categoryBoxClicked();
        }
    }
    m_ctx.state.yourListDocument.setSavedFlag(0);
}

bool EntryEditor::storeEntry() {
    const MainWindowControls& ui = m_ctx.ui;
    YourList& list = m_ctx.state.yourList;
    const int i = ui.yourListBox->listIndex();
    if (i < 0 || i >= list.count())
        return false;

    YourListEntry entry;
    entry.amount = ui.amountBox->text();
    entry.unit = ui.unitBox->text();
    entry.item = ui.itemField->text();
    entry.note = ui.noteBox->text();
    entry.displayLine = buildDisplayLine(entry.amount, entry.unit, entry.item, entry.note);
    if (ui.categoryBox->text().isEmpty())
        ui.categoryBox->setText(uncategorized());
    entry.category = ui.categoryBox->text();
    // Selecting marks the list changed, but the entry Open selects is shown as saved: an edit of
    // it must still count, or closing would not ask and a crash would leave no copy of it.
    if (list.at(i) != entry)
        m_ctx.state.yourListDocument.markChanged();
    list.store(i, entry);

    m_ctx.state.memorized.remember(
        MemorizedRecord{entry.amount, entry.unit, entry.item, entry.note, entry.category});
    return true;
}

void EntryEditor::unitBoxClicked() {
    const HistoryStep step(m_ctx, HistoryList::YourList, [this] {
        return editStepText(MainWindowText::tr("Edit unit of \"%1\""));
    });
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.unitBox);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    storeEntry();
}

void EntryEditor::noteBoxClicked() {
    const HistoryStep step(m_ctx, HistoryList::YourList, [this] {
        return editStepText(MainWindowText::tr("Edit note of \"%1\""));
    });
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.noteBox);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    storeEntry();
}

void EntryEditor::categoryBoxClicked() {
    const HistoryStep step(m_ctx, HistoryList::YourList, [this] {
        return editStepText(MainWindowText::tr("Edit category of \"%1\""));
    });
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.categoryBox);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    if (!storeEntry())
        return;
    if (!m_ctx.ui.amountBox->text().isEmpty())
        setSpinnerToWholeNumberOfAmount();
}

void EntryEditor::typedChangesClicked() {
    const HistoryStep step(m_ctx, HistoryList::YourList,
                           [this] { return editStepText(MainWindowText::tr("Edit \"%1\"")); });
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.noteBox);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    if (!storeEntry())
        return;
    DisplayDeferral::setFocus(m_ctx.ui.yourListBox);
}

void EntryEditor::spinnerChanged() {
    const HistoryStep step(m_ctx, HistoryList::YourList, [this] {
        return editStepText(MainWindowText::tr("Edit amount of \"%1\""));
    });
    const MainWindowControls& ui = m_ctx.ui;
    if (itemFieldEmpty()) {
        DisplayDeferral::setFocus(ui.itemField);
        return;
    }
    const int value = ui.amountSpinner->current();
    if (value != 0) {
        ui.amountBox->setText(QString::number(value));
        m_ctx.services.sounds->play(Cue::Scroll);
    }
    storeEntry();
}

void EntryEditor::scrollBarChanged() {
    const MainWindowControls& ui = m_ctx.ui;
    const YourList& list = m_ctx.state.yourList;
    ui.yourListScrollBar->setMax(list.count() - 1);
    if (list.count() > 0) {
        m_ctx.services.sounds->play(Cue::Scroll);
        // Taken before selecting entry 0, which moves the scroll bar back to 0: the entry to
        // end on is the one the user moved the scroll bar to.
        const int target = ui.yourListScrollBar->current();
        if (ui.yourListBox->listIndex() < 0)
            ui.yourListBox->setListIndex(0);
        if (target >= 0 && target < list.count())
            ui.yourListBox->setListIndex(target);
    }
    DisplayDeferral::setFocus(ui.yourListBox);
}

} // namespace tallyvan
