#include "entry_editor.h"

#include "status_panels.h"

#include "platform/combo_box.h"
#include "platform/deferred_display.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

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
}

void EntryEditor::connectControls() {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.List2, &ListBox::click, this, &EntryEditor::selectionHandling);
    connect(ui.Text1, &TextBox::changed, this, &EntryEditor::itemFieldChanged);
    connect(ui.HScroll1, &ScrollBar::changed, this, &EntryEditor::spinnerChanged);
    connect(ui.Combo1, &ComboBox::click, this, &EntryEditor::unitBoxClicked);
    connect(ui.Combo2, &ComboBox::click, this, &EntryEditor::noteBoxClicked);
    connect(ui.Combo3, &ComboBox::click, this, &EntryEditor::categoryBoxClicked);
    // The category box's list scrolls silently.
    auto scrollCue = [this] { m_ctx.services.sounds->play(Cue::Scroll); };
    connect(ui.Combo1, &ComboBox::scrolled, this, scrollCue);
    connect(ui.Combo2, &ComboBox::scrolled, this, scrollCue);
    connect(ui.SSCommand12, &QPushButton::clicked, this, &EntryEditor::typedChangesClicked);
    connect(ui.HScroll2, &ScrollBar::changed, this, &EntryEditor::scrollBarChanged);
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
    const int i = m_ctx.ui.List2->listIndex();
    const YourList& list = m_ctx.state.yourList;
    if (i < 0 || i >= list.count())
        return {};
    return list.at(i).*column;
}

bool EntryEditor::itemFieldEmpty() const {
    return m_ctx.ui.Text1->text().isEmpty();
}

void EntryEditor::refuseWithoutItem(ComboBox* box) {
    m_ctx.services.beep->beep();
    DisplayDeferral::setFocus(m_ctx.ui.Text1);
    box->setText({});
}

void EntryEditor::setSpinnerToWholeNumberOfAmount() {
    if (const std::optional<int> value = wholeNumberValue(m_ctx.ui.TextBox2->text()))
        m_ctx.ui.HScroll1->setCurrent(*value);
}

void EntryEditor::selectionHandling() {
    const MainWindowControls& ui = m_ctx.ui;
    const YourList& list = m_ctx.state.yourList;

    showListName(ui);
    showPosition(ui, ui.List2->listIndex(), list.count());
    if (list.count() == 0) {
        DisplayDeferral::setFocus(ui.List2);
        return;
    }
    if (ui.List2->listIndex() < 0)
        return;

    ui.TextBox2->setText({});
    ui.Combo1->setText({});
    ui.Text1->setText({});
    ui.Combo2->setText({});
    ui.Combo3->setText({});

    // Setting the item field may already have stored remembered values into the entry, so each
    // box is filled from the entry as it stands at that moment.
    ui.TextBox2->setText(selectedColumn(&YourListEntry::amount));
    ui.Combo1->setText(selectedColumn(&YourListEntry::unit));
    ui.Text1->setText(selectedColumn(&YourListEntry::item));
    ui.Combo2->setText(selectedColumn(&YourListEntry::note));
    ui.Combo3->setText(selectedColumn(&YourListEntry::category));

    if (!ui.TextBox2->text().isEmpty()) {
        setSpinnerToWholeNumberOfAmount();
    } else {
        ui.HScroll1->setCurrent(0);
        ui.TextBox2->setText({});
    }
    DisplayDeferral::setFocus(ui.TextBox2);

    ui.HScroll2->setMax(list.count() - 1);
    const int selected = ui.List2->listIndex();
    if (selected >= 0)
        ui.HScroll2->setCurrent(selected);
}

void EntryEditor::itemFieldChanged() {
    const MainWindowControls& ui = m_ctx.ui;
    if (ui.Check1->isChecked()) {
        const MemorizedList& memorized = m_ctx.state.memorized;
        const int found = memorized.lookup(ui.Text1->text());
        if (found >= 0) {
            // A copy: the events let through below may change the Memorized list.
            const MemorizedRecord record = memorized.at(found);
            ui.TextBox2->setText(record.amount);
            ui.Combo1->setText(record.unit);
            ui.Combo2->setText(record.note);
            ui.Combo3->setText(record.category);
            m_pump.pump();
            categoryBoxClicked();
        }
    }
    m_ctx.state.YourListSaved = 0;
}

bool EntryEditor::storeEntry() {
    const MainWindowControls& ui = m_ctx.ui;
    YourList& list = m_ctx.state.yourList;
    const int i = ui.List2->listIndex();
    if (i < 0 || i >= list.count())
        return false;

    YourListEntry entry;
    entry.amount = ui.TextBox2->text();
    entry.unit = ui.Combo1->text();
    entry.item = ui.Text1->text();
    entry.note = ui.Combo2->text();
    entry.displayLine = buildDisplayLine(entry.amount, entry.unit, entry.item, entry.note);
    if (ui.Combo3->text().isEmpty())
        ui.Combo3->setText(uncategorized());
    entry.category = ui.Combo3->text();
    list.store(i, entry);

    m_ctx.state.memorized.remember(
        MemorizedRecord{entry.amount, entry.unit, entry.item, entry.note, entry.category});
    return true;
}

void EntryEditor::unitBoxClicked() {
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.Combo1);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    storeEntry();
}

void EntryEditor::noteBoxClicked() {
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.Combo2);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    storeEntry();
}

void EntryEditor::categoryBoxClicked() {
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.Combo3);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    if (!storeEntry())
        return;
    if (!m_ctx.ui.TextBox2->text().isEmpty())
        setSpinnerToWholeNumberOfAmount();
}

void EntryEditor::typedChangesClicked() {
    if (itemFieldEmpty()) {
        refuseWithoutItem(m_ctx.ui.Combo2);
        return;
    }
    m_ctx.services.sounds->play(Cue::Redo);
    if (!storeEntry())
        return;
    DisplayDeferral::setFocus(m_ctx.ui.List2);
}

void EntryEditor::spinnerChanged() {
    const MainWindowControls& ui = m_ctx.ui;
    if (itemFieldEmpty()) {
        DisplayDeferral::setFocus(ui.Text1);
        return;
    }
    const int value = ui.HScroll1->current();
    if (value != 0) {
        ui.TextBox2->setText(QString::number(value));
        m_ctx.services.sounds->play(Cue::Scroll);
    }
    storeEntry();
}

void EntryEditor::scrollBarChanged() {
    const MainWindowControls& ui = m_ctx.ui;
    const YourList& list = m_ctx.state.yourList;
    ui.HScroll2->setMax(list.count() - 1);
    if (list.count() > 0) {
        m_ctx.services.sounds->play(Cue::Scroll);
        // Taken before selecting entry 0, which moves the scroll bar back to 0: the entry to
        // end on is the one the user moved the scroll bar to.
        const int target = ui.HScroll2->current();
        if (ui.List2->listIndex() < 0)
            ui.List2->setListIndex(0);
        if (target >= 0 && target < list.count())
            ui.List2->setListIndex(target);
    }
    DisplayDeferral::setFocus(ui.List2);
}

} // namespace tallyvan
