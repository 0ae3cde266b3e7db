#pragma once

#include <QLineEdit>

namespace tallyvan {

// The one-line text field of every window. While it is read-only it takes nothing from an input
// method either: Qt's own field puts an input method's text into a read-only field.
class LineField : public QLineEdit {
    Q_OBJECT
public:
    explicit LineField(QWidget* parent = nullptr);

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace tallyvan
