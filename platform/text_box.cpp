#include "platform/text_box.h"

namespace tallyvan {

TextBox::TextBox(QWidget* parent) : LineField(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // QString() and "" are the same text here: emptying an empty box is no change.
        if (text == m_last)
            return;
        // Typing over a text not yet shown: what the user sees and typed is the text.
        m_pendingShown = false;
        m_last = text;
        emit changed();
    });
}

TextBox::~TextBox() {
    DisplayDeferral::forget(this);
}

void TextBox::setText(const QString& text) {
    if (text == this->text())
        return;
    if (!DisplayDeferral::active()) {
        m_pendingShown = false;
        QLineEdit::setText(text);
        return;
    }
    m_last = text;
    m_pendingShown = true;
    DisplayDeferral::hold(this);
    emit changed();
}

void TextBox::showPending() {
    if (!m_pendingShown)
        return;
    m_pendingShown = false;
    // Equal to m_last, so the box raises nothing again.
    QLineEdit::setText(m_last);
}

} // namespace tallyvan
