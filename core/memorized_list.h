#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tallyvan {

struct MemorizedRecord {
    QString amount;
    QString unit;
    QString item;
    QString note;
    QString category;

    friend bool operator==(const MemorizedRecord&, const MemorizedRecord&) = default;
};

} // namespace tallyvan

// Five QStrings move as plain bytes, so a growing list of records is moved, not copied.
Q_DECLARE_TYPEINFO(tallyvan::MemorizedRecord, Q_RELOCATABLE_TYPE);

namespace tallyvan {

// What the user last gave each item. Records keep the order they were first added in; an
// item normally has one record, but a "Memory" file may bring several: look-up then sees the
// first and remember overwrites the last. Both are constant-time on average; the first of them
// after removals makes the index again.
class MemorizedList {
public:
    // Overwrites the last record whose item equals record.item exactly, or appends.
    void remember(const MemorizedRecord& record);
    // Index of the first record whose item equals `item` exactly, or -1.
    int lookup(const QString& item) const;
    // Overwrites the record look-up finds for record.item (the first), or appends: what
    // auto-complete fills in for that item from now on.
    void rememberForLookup(const MemorizedRecord& record);
    // Appends without looking for an equal item (loading "Memory").
    void appendLoaded(const MemorizedRecord& record);
    // Replaces every record with `records`, in their order, as if each were appendLoaded().
    void setLoaded(QList<MemorizedRecord> records);
    void remove(int j);
    void clear();

    int count() const { return int(m_records.size()); }
    const MemorizedRecord& at(int j) const { return m_records.at(j); }
    const QList<MemorizedRecord>& records() const { return m_records; }

private:
    void ensureIndex() const;
    void rebuildIndex() const;
    // Records `row` in the index: its item's first row if it has none yet, and its last row.
    void indexRow(int row) const;

    QList<MemorizedRecord> m_records;
    // -1 in a slot the index has only just made for a new item.
    struct FirstLast {
        int first = -1;
        int last = -1;
    };
    // Made again on demand after removals, so look-ups stay const.
    mutable QHash<QString, FirstLast> m_index;
    mutable bool m_indexStale = false;
};

} // namespace tallyvan
