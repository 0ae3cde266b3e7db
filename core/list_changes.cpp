#include "core/list_changes.h"

namespace tallyvan {

namespace {

// Row of the last record of `item`, the one remember() overwrites; -1 when there is none. Records
// a step appended sit at the end, so the search is short for them.
int lastRecordOf(const MemorizedList& memorized, const QString& item) {
    for (int j = memorized.count() - 1; j >= 0; --j) {
        if (memorized.at(j).item == item)
            return j;
    }
    return -1;
}

} // namespace

MemorizedChanges MemorizedChanges::between(const QList<MemorizedRecord>& before,
                                           const QList<MemorizedRecord>& after) {
    MemorizedChanges changes;
    if (before.size() == after.size() && before.constData() == after.constData())
        return changes;
    const qsizetype kept = before.size();
    bool onlyRemembered = after.size() >= kept;
    for (qsizetype j = 0; onlyRemembered && j < kept; ++j) {
        const MemorizedRecord& old = before.at(j);
        const MemorizedRecord& now = after.at(j);
        if (old == now)
            continue;
        if (old.item != now.item)
            onlyRemembered = false;
        else
            changes.m_changes.append(Change{old, now});
    }
    if (!onlyRemembered) {
        changes.m_changes.clear();
        changes.m_whole = std::make_shared<const Whole>(Whole{before, after});
        return changes;
    }
    for (qsizetype j = kept; j < after.size(); ++j)
        changes.m_changes.append(Change{std::nullopt, after.at(j)});
    // A history holds thousands of these: room left for growth would outweigh the changes.
    changes.m_changes.squeeze();
    return changes;
}

void MemorizedChanges::undo(MemorizedList& memorized) const {
    if (m_whole) {
        memorized.setLoaded(m_whole->before);
        return;
    }
    // Backwards: the appended records, which come last, go first, so the index the look-ups use
    // is made again once rather than after every removal.
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        if (change->before) {
            if (memorized.lookup(change->after.item) >= 0)
                memorized.remember(*change->before);
        } else if (const int row = lastRecordOf(memorized, change->after.item); row >= 0) {
            memorized.remove(row);
        }
    }
}

void MemorizedChanges::redo(MemorizedList& memorized) const {
    if (m_whole) {
        memorized.setLoaded(m_whole->after);
        return;
    }
    for (const Change& change : m_changes) {
        // An overwrite has nothing to overwrite once the record was removed.
        if (change.before && memorized.lookup(change.after.item) < 0)
            continue;
        memorized.remember(change.after);
    }
}

} // namespace tallyvan
