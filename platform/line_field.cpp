/*
 * While read-only, marks an input method event ignored before QLineEdit sees it; otherwise passes
 * it on.
 */
#include "platform/line_field.h"

#include <QInputMethodEvent>

namespace tallyvan {

LineField::LineField(QWidget* parent) : QLineEdit(parent) {}

void LineField::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace tallyvan
