#include "core/sorted_string_list.h"

#include <algorithm>

namespace tallyvan {

namespace {
bool lessIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

SortedStringList::SortedStringList(QObject* parent) : QAbstractListModel(parent) {}

int SortedStringList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SortedStringList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_items.at(index.row());
    return {};
}

int SortedStringList::insert(const QString& text) {
    // After every item that sorts equal, so equals keep the order they came in.
    const auto place = std::upper_bound(m_items.cbegin(), m_items.cend(), text, lessIgnoringCase);
    const int row = int(place - m_items.cbegin());
    beginInsertRows({}, row, row);
    m_items.insert(row, text);
    endInsertRows();
    return row;
}

void SortedStringList::setItems(QStringList texts) {
    std::stable_sort(texts.begin(), texts.end(), lessIgnoringCase);
    beginResetModel();
    m_items = std::move(texts);
    endResetModel();
}

void SortedStringList::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void SortedStringList::clear() {
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int SortedStringList::indexOfExact(const QString& text) const {
    // Exact equals sort equal without regard to case, so only that run needs looking at.
    const auto [first, last] =
        std::equal_range(m_items.cbegin(), m_items.cend(), text, lessIgnoringCase);
    for (auto it = first; it != last; ++it) {
        if (*it == text)
            return int(it - m_items.cbegin());
    }
    return -1;
}

} // namespace tallyvan
