/*
 * Collects list rows under their categories in one pass, then settles the order the groups are
 * shown in. The two ordering functions are counterparts: inShopOrder applies an earlier order to
 * the categories at hand, while rearrangedShopOrder folds a new arrangement back into that order.
 * Both compare names exactly.
 */
#include "core/category_groups.h"

#include <QSet>

namespace tallyvan {

CategoryGroups groupByCategory(const QList<YourListEntry>& entries) {
    CategoryGroups groups;
    for (int i = 0; i < int(entries.size()); ++i) {
        const QString& category = entries.at(i).category;
        auto found = groups.rowsOf.find(category);
        if (found == groups.rowsOf.end()) {
            // A first sighting enters both containers, so distinct and the keys of rowsOf hold the
            // same categories.
            groups.distinct.append(category);
            found = groups.rowsOf.insert(category, {});
        }
        found->append(i);
    }
    return groups;
}

QStringList inShopOrder(const QStringList& alphabetical, const QStringList& shopOrder) {
    if (shopOrder.isEmpty())
        return alphabetical;
    const QSet<QString> present(alphabetical.cbegin(), alphabetical.cend());
    QStringList ordered;
    ordered.reserve(alphabetical.size());
    QSet<QString> placed;
    for (const QString& category : shopOrder) {
        // Marking names as placed keeps a repeated one in shopOrder from showing twice, and leaves
        // the second loop just the rest.
        if (present.contains(category) && !placed.contains(category)) {
            ordered.append(category);
            placed.insert(category);
        }
    }
    for (const QString& category : alphabetical) {
        if (!placed.contains(category))
            ordered.append(category);
    }
    return ordered;
}

QStringList rearrangedShopOrder(const QStringList& arranged, const QStringList& previous) {
    const QSet<QString> shown(arranged.cbegin(), arranged.cend());
    QSet<QString> kept;
    QStringList first;
    QHash<QString, QStringList> following;
    const QString* anchor = nullptr;
    // Names not shown hang on the last shown name before them: previous A, X, B, Y arranged as B,
    // A gives B, Y, A, X.
    for (const QString& name : previous) {
        if (shown.contains(name)) {
            anchor = &name;
            continue;
        }
        // A file edited by hand may name a category twice; its first place counts.
        if (kept.contains(name))
            continue;
        kept.insert(name);
        (anchor ? following[*anchor] : first).append(name);
    }
    QStringList order = first;
    order.reserve(arranged.size() + kept.size());
    for (const QString& name : arranged) {
        order.append(name);
        order.append(following.value(name));
    }
    return order;
}

} // namespace tallyvan
