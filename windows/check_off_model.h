#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

namespace tallyvan {

class CheckMarks;
class YourList;

// Your List as a shopper walks it: the categories in the shop order (the grouping of the
// category view and the printout), each entry under its category with a check box, the checked
// ones at the end of their group. Checking here checks the entry in CheckMarks; the list itself
// is never changed.
class CheckOffModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // True for a checked entry, so a view can draw it struck through and greyed.
    static constexpr int CheckedRole = Qt::UserRole + 1;
    // An entry's row in Your List; -1 for a category.
    static constexpr int ListRowRole = Qt::UserRole + 2;

    CheckOffModel(const YourList& list, CheckMarks& checks, std::function<QStringList()> shopOrder,
                  QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The index showing Your List row `listRow`; invalid when there is none.
    QModelIndex indexOfListRow(int listRow) const;

    // Builds the groups again, as after any change of the list, its checks or the shop order.
    void rebuild();

private:
    struct Group {
        QString category;
        QList<int> rows; // Your List rows: the unchecked ones first, each part in list order
    };

    const YourList& m_list;
    CheckMarks& m_checks;
    std::function<QStringList()> m_shopOrder;
    // Moves the entry of Your List row `listRow` to where its check puts it in its group, among
    // the entries that are not `unsettled` (whose checks changed too and move after it).
    void moveToItsPlace(int listRow, const QSet<int>& unsettled);
    void settle();

    QList<Group> m_groups;
    QList<int> m_groupOfRow; // each Your List row's group
    QList<int> m_movedRows;  // rows whose check changed since the groups were last settled
    bool m_settleDue = false;
};

} // namespace tallyvan
