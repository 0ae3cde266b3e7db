#pragma once

#include "platform/deferred_display.h"
#include "platform/line_field.h"

namespace tallyvan {

// A line edit whose changed() fires exactly when its text becomes different, whether the user
// typed or the program called setText().
//
// While a DisplayDeferral is open, setText() changes text() and raises changed() at once but
// leaves the line edit showing its old text until the deferral flushes.
class TextBox : public LineField, public DeferredDisplay {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // The text the handlers see: the one last set or typed, shown or not yet.
    QString text() const { return m_pendingShown ? m_last : QLineEdit::text(); }
    // Setting the text the box already holds is no change: it raises nothing and leaves the
    // box as it is (laying a text out again is the dearest part of a long chain of handlings).
    void setText(const QString& text);

    void showPending() override;

signals:
    void changed();

private:
    QString m_last;
    bool m_pendingShown = false; // m_last is still to be shown
};

} // namespace tallyvan
