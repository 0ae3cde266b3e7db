#include "platform/plain_text_box.h"

#include <QInputMethodEvent>
#include <QMimeData>

namespace tallyvan {

namespace {
// Drops go through canInsertFromMimeData() first, so refusing here keeps them out as well.
bool holdsText(const QMimeData* source) {
    return source && source->hasText();
}
} // namespace

PlainTextBox::PlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    // A paste reaches here without asking canInsertFromMimeData().
    if (holdsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}

void PlainTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!(textInteractionFlags() & Qt::TextEditable)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace tallyvan
