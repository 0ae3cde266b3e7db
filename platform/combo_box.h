#pragma once

#include "platform/deferred_display.h"

#include <QComboBox>
#include <QPointer>

namespace tallyvan {

// An editable drop-down box: click() when the user picks an item from its list (or steps to one
// with the arrow keys, or turns the wheel over the box while it has the focus); scrolled() when its
// drop-down list scrolls while shown; setText() changes the edit text and raises nothing. Return in
// the edit part raises nothing either, and no completion rewrites what the user types. While a
// DisplayDeferral is open, setText() changes text() at once and the edit part shows it when the
// deferral flushes.
class ComboBox : public QComboBox, public DeferredDisplay {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    QString text() const { return m_pendingShown ? m_pending : currentText(); }
    void setText(const QString& text);
    void showPending() override;
    // Changes of the item list (insert, remove, reset, sort) leave the edit text as it was.
    void setModel(QAbstractItemModel* model) override;

    void showPopup() override;
    void hidePopup() override;

    // The edit part and the drop-down list speak the box's own name (or its buddy label's text)
    // to a screen reader.
    void nameParts();

signals:
    void click();
    void scrolled();

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchModel(QAbstractItemModel* itemModel);

    QPointer<QAbstractItemModel> m_watched;
    QString m_keptText;
    QString m_pending;
    bool m_pendingShown = false; // m_pending is still to be shown
    bool m_showing = false;      // the program itself is changing the edit text
    int m_listChanging = 0;
    bool m_keptNoItem = true;
    bool m_popupShown = false;
    bool m_returnPressed = false;
};

} // namespace tallyvan
