#pragma once

#include "core/your_list.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace tallyvan {

// Your List's entries under their categories: the one grouping behind the category view, the
// grouped printout and every other grouped form of the list.
struct CategoryGroups {
    // Each category once, in the order it first occurs in the list. Letter case counts.
    QStringList distinct;
    // The rows of the entries that carry each category, in list order.
    QHash<QString, QList<int>> rowsOf;
};

// One pass over the list, so a long list with many categories is never scanned once per
// category.
CategoryGroups groupByCategory(const QList<YourListEntry>& entries);
inline CategoryGroups groupByCategory(const YourList& list) {
    return groupByCategory(list.entries());
}

// The order the groups are shown in: `alphabetical` as it is when `shopOrder` is empty;
// otherwise the categories `shopOrder` names, in its order, then the others alphabetically.
// Names in `shopOrder` that are not among the categories are passed over.
QStringList inShopOrder(const QStringList& alphabetical, const QStringList& shopOrder);

// The shop order after the user arranged the categories of the list in force as `arranged`.
// Names of `previous` that were not among them stay, each right after the name it followed in
// `previous` (first when it followed none): a category list opened later finds its categories
// where the user put them.
QStringList rearrangedShopOrder(const QStringList& arranged, const QStringList& previous);

} // namespace tallyvan
