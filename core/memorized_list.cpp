#include "core/memorized_list.h"

namespace tallyvan {

void MemorizedList::remember(const MemorizedRecord& record) {
    const auto found = m_index.constFind(record.item);
    if (found != m_index.cend()) {
        // The item is the key, so overwriting keeps the index right.
        m_records[found->last] = record;
        return;
    }
    const int row = count();
    m_records.append(record);
    m_index.insert(record.item, FirstLast{row, row});
}

int MemorizedList::lookup(const QString& item) const {
    const auto found = m_index.constFind(item);
    return found == m_index.cend() ? -1 : found->first;
}

void MemorizedList::appendLoaded(const MemorizedRecord& record) {
    const int row = count();
    m_records.append(record);
    auto found = m_index.find(record.item);
    if (found != m_index.end())
        found->last = row;
    else
        m_index.insert(record.item, FirstLast{row, row});
}

void MemorizedList::setLoaded(QList<MemorizedRecord> records) {
    m_records = std::move(records);
    rebuildIndex();
}

void MemorizedList::remove(int j) {
    if (j < 0 || j >= count())
        return;
    m_records.removeAt(j);
    // Every later row moves up by one; removal is rare next to look-ups, so start over.
    rebuildIndex();
}

void MemorizedList::clear() {
    m_records.clear();
    m_index.clear();
}

void MemorizedList::rebuildIndex() {
    m_index.clear();
    m_index.reserve(m_records.size());
    for (int row = 0; row < count(); ++row) {
        auto found = m_index.find(m_records.at(row).item);
        if (found != m_index.end())
            found->last = row;
        else
            m_index.insert(m_records.at(row).item, FirstLast{row, row});
    }
}

} // namespace tallyvan
