#include "core/memorized_list.h"

namespace tallyvan {

void MemorizedList::remember(const MemorizedRecord& record) {
    // One hash look-up either way: a new item's slot is made here and filled below.
    FirstLast& slot = m_index[record.item];
    if (slot.first >= 0) {
        // The item is the key, so overwriting keeps the index right.
        m_records[slot.last] = record;
        return;
    }
    const int row = count();
    slot = FirstLast{row, row};
    m_records.append(record);
}

int MemorizedList::lookup(const QString& item) const {
    const auto found = m_index.constFind(item);
    return found == m_index.cend() ? -1 : found->first;
}

void MemorizedList::appendLoaded(const MemorizedRecord& record) {
    const int row = count();
    m_records.append(record);
    indexRow(row);
}

void MemorizedList::setLoaded(QList<MemorizedRecord> records) {
    m_records = std::move(records);
    rebuildIndex();
}

void MemorizedList::remove(int j) {
    if (j < 0 || j >= count())
        return;
    // Only the removed item's own entry may need a scan; every other entry just follows its rows
    // up by one, which is far cheaper than hashing every item again.
    const auto removed = m_index.find(m_records.at(j).item);
    Q_ASSERT(removed != m_index.end());
    FirstLast& slot = removed.value();
    if (slot.first == j && slot.last == j) {
        m_index.erase(removed);
    } else if (slot.first == j) {
        slot.first = nextRowOf(removed.key(), j + 1);
    } else if (slot.last == j) {
        slot.last = previousRowOf(removed.key(), j - 1);
    }
    m_records.removeAt(j);
    for (FirstLast& rows : m_index) {
        if (rows.first > j)
            --rows.first;
        if (rows.last > j)
            --rows.last;
    }
}

void MemorizedList::clear() {
    m_records.clear();
    m_index.clear();
}

void MemorizedList::indexRow(int row) {
    FirstLast& slot = m_index[m_records.at(row).item];
    if (slot.first < 0)
        slot.first = row;
    slot.last = row;
}

int MemorizedList::nextRowOf(const QString& item, int from) const {
    for (int row = from; row < count(); ++row) {
        if (m_records.at(row).item == item)
            return row;
    }
    return -1;
}

int MemorizedList::previousRowOf(const QString& item, int from) const {
    for (int row = from; row >= 0; --row) {
        if (m_records.at(row).item == item)
            return row;
    }
    return -1;
}

void MemorizedList::rebuildIndex() {
    m_index.clear();
    m_index.reserve(m_records.size());
    for (int row = 0; row < count(); ++row)
        indexRow(row);
}

} // namespace tallyvan
