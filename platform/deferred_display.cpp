/*
 * Collects what controls, labels and focus requests would show while a DisplayDeferral is open,
 * and shows it at flush(). The state is shared by all deferrals and has no lock, so it belongs to
 * the GUI thread. A flush goes through controls, then labels, then the focus, and leaves the count
 * of open deferrals as it is.
 */
#include "platform/deferred_display.h"

#include <QLabel>
#include <QList>

#include <utility>

namespace tallyvan {

namespace {

// Deferrals nest: with two open, closing the inner one leaves 1 and shows nothing; closing the
// outer one reaches 0 and flushes.
int g_openDeferrals = 0;
// Plain pointers, so a control must call forget() before it is destroyed.
QList<DeferredDisplay*> g_held;
QPointer<QWidget> g_focusTarget;
// Kept apart from the target, which turns null by itself when its widget is deleted.
bool g_focusHeld = false;
QList<std::pair<QPointer<QLabel>, QString>> g_labelTexts;

} // namespace

DisplayDeferral::DisplayDeferral() {
    ++g_openDeferrals;
}

DisplayDeferral::~DisplayDeferral() {
    if (--g_openDeferrals == 0)
        flush();
}

bool DisplayDeferral::active() {
    return g_openDeferrals > 0;
}

void DisplayDeferral::flush() {
    // Showing a control can make another one hold something (a box re-filled by its item
    // list), so the list is taken whole each time round.
    while (!g_held.isEmpty()) {
        const QList<DeferredDisplay*> held = std::exchange(g_held, {});
        for (DeferredDisplay* control : held)
            control->showPending();
    }
    for (const auto& [label, text] : std::exchange(g_labelTexts, {})) {
        if (label)
            label->setText(text);
    }
    if (g_focusHeld) {
        g_focusHeld = false;
        if (g_focusTarget)
            g_focusTarget->setFocus();
        g_focusTarget = nullptr;
    }
}

void DisplayDeferral::hold(DeferredDisplay* control) {
    if (!g_held.contains(control))
        g_held.append(control);
}

void DisplayDeferral::forget(DeferredDisplay* control) {
    g_held.removeAll(control);
}

void DisplayDeferral::setFocus(QWidget* widget) {
    if (!active()) {
        widget->setFocus();
        return;
    }
    g_focusTarget = widget;
    g_focusHeld = true;
}

} // namespace tallyvan

namespace tallyvan {

void DisplayDeferral::setText(QLabel* label, const QString& text) {
    if (!active()) {
        label->setText(text);
        return;
    }
    // One entry per label, so only the last text set is shown.
    for (auto& held : g_labelTexts) {
        if (held.first == label) {
            held.second = text;
            return;
        }
    }
    g_labelTexts.append({label, text});
}

} // namespace tallyvan
