#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace tallyvan {

// A control that can hold what the program sets on it and show it later.
class DeferredDisplay {
public:
    virtual ~DeferredDisplay() = default;
    // Puts the held state on screen; raises none of the control's events.
    virtual void showPending() = 0;
};

// During a long run of handlings (adding thousands of items) the controls would lay out texts
// and move the focus many times between two paints, and only the last of each is ever seen.
// While a deferral is open, the control adapters keep their value where the handlers read it,
// raise their events exactly as usual, and put it on screen only at flush(): at the run's pump
// points and when the last deferral closes.
class DisplayDeferral {
public:
    DisplayDeferral();
    ~DisplayDeferral();
    DisplayDeferral(const DisplayDeferral&) = delete;
    DisplayDeferral& operator=(const DisplayDeferral&) = delete;

    static bool active();
    static void flush();
    // `control` has something to show at the next flush.
    static void hold(DeferredDisplay* control);
    // A control going away has nothing more to show.
    static void forget(DeferredDisplay* control);
    // Gives `widget` the focus now, or at the next flush while a deferral is open.
    static void setFocus(QWidget* widget);
    // Sets the text of `label` now, or at the next flush while a deferral is open.
    static void setText(QLabel* label, const QString& text);
};

} // namespace tallyvan
