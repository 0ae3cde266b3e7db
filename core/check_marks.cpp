/*
 * Mirrors the rows of a list in two parallel arrays, a check flag and the last seen item per row,
 * kept in step through the list model's signals. m_checkedCount must equal the number of true
 * flags: setRow maintains it flag by flag, while row removal and reset adjust it themselves. Where
 * several rows flip, checkChanged goes out per row and changed once at the end. Identities are
 * worked out from the mirrored items, not from the list.
 */
#include "core/check_marks.h"

namespace tallyvan {

CheckMarks::CheckMarks(const YourList& list, QObject* parent) : QObject(parent), m_list(list) {
    reset();
    connect(&list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsAboutToBeRemoved(first, last); });
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                entriesChanged(top.row(), bottom.row());
            });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        const bool hadChecks = m_checkedCount > 0;
        reset();
        if (hadChecks)
            emit changed();
    });
    // After a layout change a row number may stand for another entry, so all checks are dropped
    // rather than left on the wrong rows.
    connect(&list, &QAbstractItemModel::layoutChanged, this, [this] {
        reset();
        emit changed();
    });
}

bool CheckMarks::isChecked(int row) const {
    return row >= 0 && row < m_checked.size() && m_checked.at(row);
}

void CheckMarks::setChecked(int row, bool checked) {
    if (row < 0 || row >= m_checked.size() || m_checked.at(row) == checked)
        return;
    setRow(row, checked);
    emit changed();
}

void CheckMarks::uncheckAll() {
    if (m_checkedCount == 0)
        return;
    for (int row = 0; row < m_checked.size(); ++row) {
        if (m_checked.at(row))
            setRow(row, false);
    }
    emit changed();
}

QList<int> CheckMarks::checkedRows() const {
    QList<int> rows;
    rows.reserve(m_checkedCount);
    for (int row = 0; row < m_checked.size(); ++row) {
        if (m_checked.at(row))
            rows.append(row);
    }
    return rows;
}

QList<EntryIdentity> CheckMarks::checkedIdentities() const {
    QList<EntryIdentity> identities;
    identities.reserve(m_checkedCount);
    // One pass: each item's occurrences counted as the rows go by.
    QHash<QString, int> seen;
    for (int row = 0; row < m_checked.size(); ++row) {
        // Unchecked rows are counted too: with apples, milk, apples and only row 2 checked, the
        // result is {"apples", 1}.
        const int occurrence = seen[m_items.at(row)]++;
        if (m_checked.at(row))
            identities.append({m_items.at(row), occurrence});
    }
    return identities;
}

void CheckMarks::setCheckedIdentities(const QList<EntryIdentity>& identities) {
    QHash<QString, QList<int>> rowsOfItem;
    for (int row = 0; row < m_items.size(); ++row)
        rowsOfItem[m_items.at(row)].append(row);
    QList<bool> wanted(m_checked.size(), false);
    // Each item's rows are in list order, so the occurrence is an index into them: apples at rows
    // 0 and 2 turn {"apples", 1} into row 2. A repeated identity sets the same flag again.
    for (const EntryIdentity& identity : identities) {
        const auto rows = rowsOfItem.constFind(identity.item);
        if (rows != rowsOfItem.cend() && identity.occurrence >= 0 &&
            identity.occurrence < rows->size())
            wanted[rows->at(identity.occurrence)] = true;
    }
    if (wanted == m_checked)
        return;
    for (int row = 0; row < m_checked.size(); ++row) {
        if (m_checked.at(row) != wanted.at(row))
            setRow(row, wanted.at(row));
    }
    emit changed();
}

void CheckMarks::rowsInserted(int first, int last) {
    const int added = last - first + 1;
    m_checked.insert(first, added, false);
    QStringList items;
    items.reserve(added);
    // The new rows are already in the list when this signal comes, so their items can be read from
    // it.
    for (int row = first; row <= last; ++row)
        items.append(m_list.at(row).item);
    m_items.insert(first, added, QString());
    for (int k = 0; k < added; ++k)
        m_items[first + k] = items.at(k);
    // The rows below moved: their identities may have changed though no check did.
    if (m_checkedCount > 0)
        emit changed();
}

// Runs while the list still holds the rows but changes the mirror at once, so a receiver of
// changed() that asks for checkedIdentities() gets the state after the removal.
void CheckMarks::rowsAboutToBeRemoved(int first, int last) {
    int removedChecks = 0;
    for (int row = first; row <= last; ++row)
        removedChecks += m_checked.at(row) ? 1 : 0;
    m_checked.remove(first, last - first + 1);
    m_items.remove(first, last - first + 1);
    m_checkedCount -= removedChecks;
    // Checks that remain may get another identity: with apples at rows 0 and 2 and row 2 checked,
    // deleting row 0 turns {"apples", 1} into {"apples", 0}.
    if (removedChecks > 0 || m_checkedCount > 0)
        emit changed();
}

void CheckMarks::entriesChanged(int top, int bottom) {
    bool any = false;
    for (int row = std::max(top, 0); row <= bottom && row < m_items.size(); ++row) {
        const QString& item = m_list.at(row).item;
        if (m_items.at(row) == item)
            continue;
        // Another item in this row is another entry: the check was the old one's.
        m_items[row] = item;
        if (m_checked.at(row)) {
            setRow(row, false);
            any = true;
        }
    }
    if (any)
        emit changed();
}

void CheckMarks::reset() {
    m_checked = QList<bool>(m_list.count(), false);
    m_items.clear();
    m_items.reserve(m_list.count());
    for (const YourListEntry& entry : m_list.entries())
        m_items.append(entry.item);
    m_checkedCount = 0;
}

// The new value must differ from the present one, or the count drifts from the flags; callers
// compare first. Both fields are set before the signal, so a slot finds them in agreement.
void CheckMarks::setRow(int row, bool checked) {
    m_checked[row] = checked;
    m_checkedCount += checked ? 1 : -1;
    emit checkChanged(row);
}

} // namespace tallyvan
