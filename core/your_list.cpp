#include "core/your_list.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tallyvan {

QString categoryShown(const QString& stored) {
    if (stored != uncategorized())
        return stored;
    //: The category of an entry given none, as the category view, the printout, the Shop order
    //: list, the check-off window and the phone show it.
    return QCoreApplication::translate("Category", "Uncategorized");
}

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
    // Storing what the row already holds writes nothing: a write would copy the whole list while
    // a snapshot (an undo step, a recovery copy) still shares it.
    if (m_entries.at(i) != entry) {
        emit entryAboutToChange(i);
        m_entries[i] = entry;
    }
    // Announced even when only a hidden column changed, so observers of the columns refresh too.
    const QModelIndex at = index(i);
    emit dataChanged(at, at);
}

void YourList::replaceRows(int first, int count, const QList<YourListEntry>& entries) {
    if (first < 0 || count < 0 || first > this->count() || count > this->count() - first)
        return;
    const int common = std::min(count, int(entries.size()));
    for (int k = 0; k < common; ++k)
        m_entries[first + k] = entries.at(k);
    if (common > 0)
        emit dataChanged(index(first), index(first + common - 1));
    const int at = first + common;
    if (count > common) {
        beginRemoveRows({}, at, first + count - 1);
        m_entries.remove(at, count - common);
        endRemoveRows();
    } else if (entries.size() > common) {
        const int added = int(entries.size()) - common;
        beginInsertRows({}, at, at + added - 1);
        QList<YourListEntry> tail = m_entries.mid(at);
        m_entries.resize(at);
        m_entries.reserve(at + added + tail.size());
        m_entries.append(entries.mid(common));
        m_entries.append(std::move(tail));
        endInsertRows();
    }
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
