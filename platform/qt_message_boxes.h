#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;

namespace tallyvan {

// Modal QMessageBox over the main window: the text, the caption, OK / Yes-No / Yes-No-Cancel,
// the question icon or none, and the default button. Escape answers No to a Yes/No question.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}

    MessageAnswer show(const MessageRequest& request) override;

    // Sets up `box` for `request` (the part of show() that does not wait for the user).
    static void prepare(QMessageBox& box, const MessageRequest& request);

    // The window the dialog is shown over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QPointer<QWidget> m_parent;
};

} // namespace tallyvan
