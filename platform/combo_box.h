#pragma once

#include <QComboBox>

namespace tallyvan {

// An editable drop-down box: click() when the user picks an item from its list; scrolled() when
// its drop-down list scrolls; setText() changes the edit text and raises nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);

signals:
    void click();
    void scrolled();

protected:
    void showPopup() override;
    void hidePopup() override;
};

} // namespace tallyvan
