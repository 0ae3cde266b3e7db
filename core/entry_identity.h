#pragma once

#include "your_list.h"

#include <QList>
#include <QString>

#include <optional>

namespace tallyvan {

// Your List entries carry no identity in the file: an entry is known by its item and by which
// occurrence of that item it is, counting from the top (the second "apples" is {"apples", 1}).
// Editing an entry's amount, unit, note or category keeps it the same entry; moving it past
// another entry of the same item swaps which one is which.
struct EntryIdentity {
    QString item;
    int occurrence = 0;

    friend bool operator==(const EntryIdentity&, const EntryIdentity&) = default;
};

EntryIdentity identityOf(const QList<YourListEntry>& entries, int row);
// The row of the entry `identity` names, or nullopt when the list holds no such entry.
std::optional<int> rowOf(const QList<YourListEntry>& entries, const EntryIdentity& identity);

// The rows of `after` whose entry is new, or differs from the same entry in `before`.
QList<int> changedEntries(const QList<YourListEntry>& before, const QList<YourListEntry>& after);

} // namespace tallyvan
