#pragma once

#include "context/main_context.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QObject>

#include <optional>

class QShortcut;

namespace tallyvan {

// Lets queued window events run at a pump point, but no more often than once per interval: a
// single user action always pumps, while a run of thousands of pump points (adding a whole
// Master List) keeps the window responsive without paying a full event-loop pass per entry.
class ThrottledPump {
public:
    explicit ThrottledPump(EventPump* pump) : m_pump(pump) {}

    void pump();
    // 0 pumps at every pump point.
    void setIntervalMs(int ms) { m_intervalMs = ms; }
    int intervalMs() const { return m_intervalMs; }

private:
    EventPump* m_pump;
    QElapsedTimer m_sinceLastPump;
    int m_intervalMs = 16;
};

// The fields above Your List that show and store the selected entry, and the Your List scroll
// bar. Connects itself to the controls' events.
//
// The handlers call one another through the controls' events, exactly as the controls raise
// them: selecting an entry sets the item field (item-field change rule), which may store the
// entry and move the spinner (spinner handling), and so on. Every step re-reads the selection
// and the boxes instead of holding on to them, because the item-field change rule lets queued
// events run in the middle of the chain.
class EntryEditor : public QObject {
    Q_OBJECT
public:
    explicit EntryEditor(MainContext& ctx, QObject* parent = nullptr);

    // The amount read as a plain decimal number in the user's regional format (ASCII digits, an
    // optional sign, an optional decimal separator of `locale` with decimals; no spaces, no
    // thousands separators, no exponent) and rounded half to even; nullopt when it is not such a
    // number or the result lies outside 0 .. 32767. The default locale is the system's unless the
    // program set another.
    static std::optional<int> wholeNumberValue(const QString& amount,
                                               const QLocale& locale = QLocale());

    void selectionHandling(); // Click of yourListBox
    void itemFieldChanged();  // Change of itemField
    // Puts the editor's texts into the selected entry and remembers them for its item. False,
    // with nothing changed, when no entry is selected.
    bool storeEntry();
    void unitBoxClicked();      // Click of unitBox
    void noteBoxClicked();      // Click of noteBox
    void categoryBoxClicked();  // Click of categoryBox
    void typedChangesClicked(); // Click of enterTypedChangesButton
    void spinnerChanged();      // Change of amountSpinner
    void scrollBarChanged();    // Change of yourListScrollBar

    // How often the item-field change rule may let queued events run (tests use 0).
    ThrottledPump& pump() { return m_pump; }

    // Alt+I, Alt+A, Alt+U, Alt+N and Alt+C move the focus to the item field, the amount box and
    // the unit, note and category boxes; off while the fields lie out of sight.
    void setFieldShortcutsEnabled(bool enabled);

private:
    void connectControls();
    void addFieldShortcuts();
    bool itemFieldEmpty() const;
    // The names of the steps the handlings record for the Edit menu; `format` is a translated
    // text with %1 where the item in the item field goes.
    QString editStepText(const QString& format) const;
    QString selectionStepText(int entry) const;
    // The storing handlings without an item to store: beep, focus the item field, empty `box`.
    void refuseWithoutItem(ComboBox* box);
    void setSpinnerToWholeNumberOfAmount();
    // A column of the selected entry; empty when none is selected.
    QString selectedColumn(QString YourListEntry::*column) const;

    MainContext& m_ctx;
    ThrottledPump m_pump;
    QList<QShortcut*> m_fieldShortcuts; // children of the window
};

} // namespace tallyvan
