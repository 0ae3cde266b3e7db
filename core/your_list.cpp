#include "core/your_list.h"

#include <utility>

namespace tallyvan {

QString buildDisplayLine(const QString& amount, const QString& unit, const QString& item,
                         const QString& note) {
    QString line;
    line.reserve(amount.size() + unit.size() + item.size() + note.size() + 10);
    for (const QString* part : {&amount, &unit, &item}) {
        if (part->isEmpty())
            continue;
        if (!line.isEmpty())
            line += QLatin1StringView(" - ");
        line += *part;
    }
    if (!note.isEmpty()) {
        line += QLatin1StringView("  (");
        line += note;
        line += u')';
    }
    return line;
}

YourList::YourList(QObject* parent) : QAbstractListModel(parent) {}

int YourList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant YourList::data(const QModelIndex& index, int role) const {
    // Views ask about the invalid index too (a combo box without a current item asks for its
    // icon), which has no data; checkIndex() would warn about every such question.
    if (!index.isValid() || index.parent().isValid() || index.model() != this ||
        index.row() >= m_entries.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_entries.at(index.row()).displayLine;
    return {};
}

void YourList::append(const YourListEntry& entry) {
    const int row = count();
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    endInsertRows();
}

void YourList::appendMany(const QList<YourListEntry>& entries) {
    if (entries.isEmpty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    m_entries.append(entries);
    endInsertRows();
}

void YourList::appendMany(QList<YourListEntry>&& entries) {
    if (entries.isEmpty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    if (m_entries.isEmpty()) {
        m_entries = std::move(entries);
    } else {
        m_entries.reserve(m_entries.size() + entries.size());
        for (YourListEntry& entry : entries)
            m_entries.append(std::move(entry));
    }
    entries.clear();
    endInsertRows();
}

void YourList::store(int i, const YourListEntry& entry) {
    if (i < 0 || i >= count())
        return;
    m_entries[i] = entry;
    // Announced even when only a hidden column changed, so observers of the columns refresh too.
    const QModelIndex at = index(i);
    emit dataChanged(at, at);
}

void YourList::remove(int i) {
    if (i < 0 || i >= count())
        return;
    beginRemoveRows({}, i, i);
    m_entries.removeAt(i);
    endRemoveRows();
}

void YourList::clear() {
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

} // namespace tallyvan
