#include "core/memorized_list.h"

namespace tallyvan {

void MemorizedList::remember(const MemorizedRecord& record) {
    ensureIndex();
    // One hash look-up either way: a new item's slot is made here and filled below.
    FirstLast& slot = m_index[record.item];
    if (slot.first >= 0) {
        // Unchanged: no write, so a snapshot sharing the records is not copied.
        if (m_records.at(slot.last) == record)
            return;
        // The item is the key, so overwriting keeps the index right.
        m_records[slot.last] = record;
        return;
    }
    const int row = count();
    slot = FirstLast{row, row};
    m_records.append(record);
}

void MemorizedList::rememberForLookup(const MemorizedRecord& record) {
    const int first = lookup(record.item);
    if (first < 0) {
        remember(record);
        return;
    }
    if (m_records.at(first) != record)
        m_records[first] = record;
}

int MemorizedList::lookup(const QString& item) const {
    ensureIndex();
    const auto found = m_index.constFind(item);
    return found == m_index.cend() ? -1 : found->first;
}

void MemorizedList::appendLoaded(const MemorizedRecord& record) {
    const int row = count();
    m_records.append(record);
    if (!m_indexStale)
        indexRow(row);
}

void MemorizedList::setLoaded(QList<MemorizedRecord> records) {
    m_records = std::move(records);
    rebuildIndex();
}

void MemorizedList::remove(int j) {
    if (j < 0 || j >= count())
        return;
    m_records.removeAt(j);
    // Every later row moves up by one. Removals come in runs from the Memorized list window while
    // nothing looks items up, so the index is made again once, at the next look-up.
    m_indexStale = true;
}

void MemorizedList::clear() {
    m_records.clear();
    m_index.clear();
    m_indexStale = false;
}

void MemorizedList::indexRow(int row) const {
    FirstLast& slot = m_index[m_records.at(row).item];
    if (slot.first < 0)
        slot.first = row;
    slot.last = row;
}

void MemorizedList::ensureIndex() const {
    if (m_indexStale)
        rebuildIndex();
}

void MemorizedList::rebuildIndex() const {
    m_indexStale = false;
    m_index.clear();
    m_index.reserve(m_records.size());
    for (int row = 0; row < count(); ++row)
        indexRow(row);
}

} // namespace tallyvan
