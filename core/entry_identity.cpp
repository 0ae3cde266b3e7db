#include "entry_identity.h"

#include <QHash>

namespace tallyvan {

EntryIdentity identityOf(const QList<YourListEntry>& entries, int row) {
    const QString& item = entries.at(row).item;
    int occurrence = 0;
    for (int i = 0; i < row; ++i)
        if (entries.at(i).item == item)
            ++occurrence;
    return {item, occurrence};
}

std::optional<int> rowOf(const QList<YourListEntry>& entries, const EntryIdentity& identity) {
    int seen = 0;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries.at(i).item != identity.item)
            continue;
        if (seen++ == identity.occurrence)
            return i;
    }
    return std::nullopt;
}

QList<int> changedEntries(const QList<YourListEntry>& before, const QList<YourListEntry>& after) {
    // Each item's entries in `before`, top to bottom: the n-th one met in `after` is compared
    // with the n-th one here.
    QHash<QString, QList<int>> rowsOfItem;
    rowsOfItem.reserve(before.size());
    for (int i = 0; i < int(before.size()); ++i)
        rowsOfItem[before.at(i).item].append(i);
    QHash<QString, int> seen;
    seen.reserve(after.size());
    QList<int> changed;
    for (int i = 0; i < int(after.size()); ++i) {
        const YourListEntry& entry = after.at(i);
        const int occurrence = seen[entry.item]++;
        const auto rows = rowsOfItem.constFind(entry.item);
        if (rows == rowsOfItem.cend() || occurrence >= rows->size() ||
            before.at(rows->at(occurrence)) != entry)
            changed.append(i);
    }
    return changed;
}

} // namespace tallyvan
