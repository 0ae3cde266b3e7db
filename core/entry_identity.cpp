#include "entry_identity.h"

#include <QHash>

#include <algorithm>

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
    // A peer's save mostly changes a few entries in place: the stretch both lists open with is
    // the same entries with the same identities, so only the rest is matched by identity.
    const qsizetype common = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < common && before.at(start) == after.at(start))
        ++start;
    // Each item's rows in `before` past the common start, as a chain: `first` holds an item's
    // first row, `next` the row after each. An occurrence counts the same on both sides, since
    // the common start holds the same items.
    QHash<QString, int> cursor;
    cursor.reserve(before.size() - start);
    QList<int> next(before.size() - start, -1);
    for (qsizetype i = before.size() - 1; i >= start; --i) {
        int& first = cursor[before.at(i).item];
        if (first > 0)
            next[i - start] = first - 1;
        first = int(i) + 1; // 0 is "none yet", so rows are kept one up
    }
    QList<int> changed;
    for (qsizetype i = start; i < after.size(); ++i) {
        const YourListEntry& entry = after.at(i);
        const auto found = cursor.find(entry.item);
        const int row = found == cursor.end() ? -1 : *found - 1;
        if (row < 0) {
            changed.append(int(i));
            continue;
        }
        *found = next[row - start] + 1;
        if (before.at(row) != entry)
            changed.append(int(i));
    }
    return changed;
}

} // namespace tallyvan
