#pragma once

#include <QListView>

namespace tallyvan {

// A list view that raises exactly the list-box events the handlers are written against:
// click() whenever the current row changes, by the user or through setListIndex(), but not when
// rows are inserted or removed by the program; doubleClick() on a double-click of a row;
// scrolled() when the list scrolls; rightMouseDown() for pop-up menus.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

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

signals:
    void click();
    void doubleClick();
    void scrolled();
    void rightMouseDown(const QPoint& pos, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void connectSelectionModel();
    bool m_rowsChanging = false;
    bool m_settingByProgram = false;
    int m_lastIndex = -1;
};

} // namespace tallyvan
