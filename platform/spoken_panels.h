#pragma once

#include <QFrame>
#include <QLabel>

namespace tallyvan {

// A label that shows a value which changes on its own, such as the time: a screen reader knows
// it by a fixed name and reads what it shows as its value. Qt's own label speaks its text as its
// name, so every new value would be announced as a new name.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    ValueLabel(const QString& spokenName, QWidget* parent = nullptr);
};

// A raised panel that holds a row of buttons. Qt presents a plain frame with the role screen
// readers give a window's frame; this one is a tool bar.
class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    explicit ToolbarPanel(QWidget* parent = nullptr);
};

} // namespace tallyvan
