#include "windows/check_off_model.h"

#include "core/category_groups.h"
#include "core/check_marks.h"
#include "core/sorted_string_list.h"
#include "core/your_list.h"

#include <QFont>
#include <QSet>

#include <algorithm>
#include <utility>

namespace tallyvan {

namespace {
// An entry's index carries its group's number plus one; a category's carries 0.
constexpr quintptr kCategory = 0;
constexpr qsizetype kMovesBeforeRebuild = 32;
} // namespace

CheckOffModel::CheckOffModel(const YourList& list, CheckMarks& checks,
                             std::function<QStringList()> shopOrder, QObject* parent)
    : QAbstractItemModel(parent), m_list(list), m_checks(checks),
      m_shopOrder(std::move(shopOrder)) {
    const auto again = [this] { rebuild(); };
    connect(&list, &QAbstractItemModel::rowsInserted, this, again);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, again);
    connect(&list, &QAbstractItemModel::dataChanged, this, again);
    connect(&list, &QAbstractItemModel::modelReset, this, again);
    connect(&list, &QAbstractItemModel::layoutChanged, this, again);
    // A check comes in while a view is still handling the key or click that made it: its entry
    // moves once that is over, never under the view's feet.
    connect(&checks, &CheckMarks::checkChanged, this, [this](int row) { m_movedRows.append(row); });
    connect(&checks, &CheckMarks::changed, this, [this] {
        if (!m_settleDue) {
            m_settleDue = true;
            QMetaObject::invokeMethod(this, &CheckOffModel::settle, Qt::QueuedConnection);
        }
    });
    rebuild();
}

void CheckOffModel::settle() {
    m_settleDue = false;
    // Every other change of the list has built the groups again already. A few checks move
    // their entries, so a view keeps its place and the phone's taps cost little; many (Uncheck
    // all) are cheaper built anew.
    if (m_movedRows.size() > kMovesBeforeRebuild) {
        rebuild();
        return;
    }
    QList<int> rows = std::exchange(m_movedRows, {});
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The entries not yet moved may stand anywhere; each one moved goes among the rest.
    QSet<int> unsettled(rows.cbegin(), rows.cend());
    for (int row : rows) {
        unsettled.remove(row);
        moveToItsPlace(row, unsettled);
    }
}

void CheckOffModel::moveToItsPlace(int listRow, const QSet<int>& unsettled) {
    if (listRow < 0 || listRow >= m_groupOfRow.size())
        return;
    const int g = m_groupOfRow.at(listRow);
    QList<int>& rows = m_groups[g].rows;
    const int from = int(rows.indexOf(listRow));
    if (from < 0)
        return;
    // The unchecked entries first, then the checked, each part in list order: it goes before
    // the first settled entry that comes after it.
    const auto key = [this](int row) { return std::pair(m_checks.isChecked(row), row); };
    QList<int> others = rows;
    others.remove(from);
    int to = int(others.size());
    for (int i = 0; i < others.size(); ++i) {
        if (!unsettled.contains(others.at(i)) && key(listRow) < key(others.at(i))) {
            to = i;
            break;
        }
    }
    const QModelIndex group = index(g, 0);
    if (to != from) {
        beginMoveRows(group, from, from, group, to > from ? to + 1 : to);
        rows = std::move(others);
        rows.insert(to, listRow);
        endMoveRows();
    }
    const QModelIndex moved = index(to, 0, group);
    emit dataChanged(moved, moved);
}

void CheckOffModel::rebuild() {
    m_movedRows.clear();
    beginResetModel();
    m_groups.clear();
    m_groupOfRow = QList<int>(m_list.count(), -1);
    const CategoryGroups groups = groupByCategory(m_list);
    SortedStringList sorted;
    sorted.setItems(groups.distinct);
    const QStringList order =
        inShopOrder(sorted.items(), m_shopOrder ? m_shopOrder() : QStringList());
    m_groups.reserve(order.size());
    for (const QString& category : order) {
        Group group{category, {}};
        const QList<int> rows = groups.rowsOf.value(category);
        group.rows.reserve(rows.size());
        for (int row : rows) {
            m_groupOfRow[row] = int(m_groups.size());
            if (!m_checks.isChecked(row))
                group.rows.append(row);
        }
        for (int row : rows) {
            if (m_checks.isChecked(row))
                group.rows.append(row);
        }
        m_groups.append(std::move(group));
    }
    endResetModel();
}

QModelIndex CheckOffModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_groups.size() ? createIndex(row, 0, kCategory) : QModelIndex();
    if (parent.internalId() != kCategory || parent.row() >= m_groups.size())
        return {};
    if (row >= m_groups.at(parent.row()).rows.size())
        return {};
    return createIndex(row, 0, quintptr(parent.row()) + 1);
}

QModelIndex CheckOffModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kCategory)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kCategory);
}

int CheckOffModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_groups.size());
    if (parent.internalId() == kCategory && parent.row() < m_groups.size())
        return int(m_groups.at(parent.row()).rows.size());
    return 0;
}

int CheckOffModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant CheckOffModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (index.internalId() == kCategory) {
        const Group& group = m_groups.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return categoryShown(group.category);
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        case ListRowRole:
            return -1;
        default:
            return {};
        }
    }
    const int listRow = m_groups.at(int(index.internalId() - 1)).rows.at(index.row());
    if (listRow >= m_list.count())
        return {};
    const bool checked = m_checks.isChecked(listRow);
    switch (role) {
    case Qt::DisplayRole:
        return m_list.at(listRow).displayLine;
    case Qt::CheckStateRole:
        return checked ? Qt::Checked : Qt::Unchecked;
    case CheckedRole:
        return checked;
    case ListRowRole:
        return listRow;
    default:
        return {};
    }
}

bool CheckOffModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.internalId() == kCategory)
        return false;
    const int listRow = m_groups.at(int(index.internalId() - 1)).rows.at(index.row());
    // The checks announce the change; the groups are built again from it.
    m_checks.setChecked(listRow, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckOffModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kCategory)
        return Qt::ItemIsEnabled;
    // Said outright, or a view expanding everything keeps every entry as an expanded index too.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

QModelIndex CheckOffModel::indexOfListRow(int listRow) const {
    for (int g = 0; g < m_groups.size(); ++g) {
        const qsizetype at = m_groups.at(g).rows.indexOf(listRow);
        if (at >= 0)
            return createIndex(int(at), 0, quintptr(g) + 1);
    }
    return {};
}

} // namespace tallyvan
