#pragma once

#include "platform/deferred_display.h"

#include <QListView>

namespace tallyvan {

// A list view that raises exactly the list-box events the handlers are written against:
// click() whenever the current row changes, by the user or through setListIndex(), but not when
// rows are inserted or removed by the program; doubleClick() on a double-click anywhere in the
// list; scrolled() when the user scrolls the list; rightMouseDown() for pop-up menus (the right
// button leaves the selection alone); returnPressed() for Return or Enter on the current row. When
// the program removes the current row, the list is left with no current row (-1) and says nothing.
//
// While a DisplayDeferral is open, the list still changes its current row and raises its events
// at once, but brings the row into sight and repaints changed rows only when the deferral
// flushes.
class ListBox : public QListView, public DeferredDisplay {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    void setModel(QAbstractItemModel* model) override;

    int count() const;
    // Current row (the one with the focus rectangle), -1 for none.
    int listIndex() const;
    // Makes `row` current and, in a single-selection list, selected; -1 clears. Raises click()
    // when the current row changes.
    void setListIndex(int row);

    bool isSelected(int row) const;
    void setSelected(int row, bool selected); // raises nothing
    QList<int> selectedRows() const;          // ascending

    void showPending() override;

    // A line drawn in the list while it has no rows (never a row: nothing selects or reads it as
    // an item), and added to the list's accessible description for as long, so a screen reader
    // hears it too. Empty for none.
    void setEmptyHint(const QString& hint);
    const QString& emptyHint() const { return m_emptyHint; }

signals:
    void click();
    void doubleClick();
    void scrolled();
    void rightMouseDown(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    void returnPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void connectSelectionModel();
    void beginProgramChange();
    void endProgramChange();
    void currentRowMoved();
    void repaintAtFlush();
    QRect firstRowRect() const;
    void describeEmptiness();

    int m_rowsChanging = 0;        // > 0 while the program inserts, removes or resets rows
    bool m_currentRemoved = false; // the current row is among the rows being removed
    int m_lastIndex = -1;
    int m_rowToShow = -1;          // to bring into sight at the next flush
    bool m_repaintPending = false; // rows changed since the last flush
    QString m_emptyHint;
    QString m_description;        // the accessible description without the hint
    bool m_hintDescribed = false; // m_description taken
};

} // namespace tallyvan
