#pragma once

#include <QComboBox>
#include <QPointer>

namespace tallyvan {

// An editable drop-down box: click() when the user picks an item from its list (or steps to one
// with the arrow keys); scrolled() when its drop-down list scrolls while shown; setText() changes
// the edit text and raises nothing. Return in the edit part raises nothing either, and no
// completion rewrites what the user types.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);
    // Changes of the item list (insert, remove, reset, sort) leave the edit text as it was.
    void setModel(QAbstractItemModel* model) override;

    void showPopup() override;
    void hidePopup() override;

signals:
    void click();
    void scrolled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchModel(QAbstractItemModel* itemModel);

    QPointer<QAbstractItemModel> m_watched;
    QString m_keptText;
    int m_listChanging = 0;
    bool m_keptNoItem = true;
    bool m_popupShown = false;
    bool m_returnPressed = false;
};

} // namespace tallyvan
