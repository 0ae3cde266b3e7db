#include "platform/text_box.h"

namespace tallyvan {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // QString() and "" are the same text here: emptying an empty box is no change.
        if (text == m_last)
            return;
        m_last = text;
        emit changed();
    });
}

void TextBox::setText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
}

} // namespace tallyvan
