#pragma once

#include "core/memorized_list.h"

#include <QList>

#include <algorithm>
#include <memory>
#include <optional>

namespace tallyvan {

// The one stretch of rows in which two versions of a list differ: the rows before it and after it
// are the same in both. A step of the user's changes one place of a list, so keeping the stretch
// keeps the step, however long the list is.
template <typename T> struct ChangedStretch {
    int first = 0;
    QList<T> before; // the rows from `first` in the older version
    QList<T> after;  // the rows from `first` in the newer version
};

// Where `before` and `after` differ; nullopt when they hold the same rows. Lists that still share
// their data are known equal without a look at the rows.
template <typename T>
std::optional<ChangedStretch<T>> changedStretch(const QList<T>& before, const QList<T>& after) {
    const qsizetype oldSize = before.size();
    const qsizetype newSize = after.size();
    if (oldSize == newSize && before.constData() == after.constData())
        return std::nullopt;
    const qsizetype shorter = std::min(oldSize, newSize);
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    if (head == shorter && oldSize == newSize)
        return std::nullopt;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(oldSize - 1 - tail) == after.at(newSize - 1 - tail))
        ++tail;
    return ChangedStretch<T>{int(head), before.mid(head, oldSize - head - tail),
                             after.mid(head, newSize - head - tail)};
}

// What a step did to the Memorized list, held by item name rather than by row: between the step
// and its undo the Memorized list window may remove records, which moves every later row.
class MemorizedChanges {
public:
    // Compares the records before and after a step that only remembered (overwrote or appended).
    static MemorizedChanges between(const QList<MemorizedRecord>& before,
                                    const QList<MemorizedRecord>& after);

    bool isEmpty() const { return m_changes.isEmpty() && !m_whole; }
    // Puts back the records as they were before the step: an overwritten record gets its old
    // values, an appended one goes. A record removed since stays removed.
    void undo(MemorizedList& memorized) const;
    // Writes the step's records again.
    void redo(MemorizedList& memorized) const;

private:
    struct Change {
        std::optional<MemorizedRecord> before; // none: the step appended the record
        MemorizedRecord after;
    };
    // Records lost or renamed in place are no remembering: then both versions are kept whole.
    struct Whole {
        QList<MemorizedRecord> before;
        QList<MemorizedRecord> after;
    };

    QList<Change> m_changes;
    std::shared_ptr<const Whole> m_whole; // held apart: it is rare, and a history is long
};

} // namespace tallyvan
