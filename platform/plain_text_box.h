#pragma once

#include <QPlainTextEdit>

namespace tallyvan {

// The plain text box of every window. It takes text from the clipboard, a drop or an input method,
// and nothing else; while it cannot be edited it takes nothing at all.
//
// Qt's own box crashes inserting clipboard data without a single format, which is what an X11
// clipboard without an owner gives (right after login, or once the program that copied has
// closed), and it lets an input method write into a box that is only there to be read.
class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace tallyvan
