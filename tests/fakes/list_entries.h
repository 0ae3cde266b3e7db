#pragma once

#include "core/your_list.h"

namespace tallyvan {

// A Your List entry as the entry editor stores it: the display line is built from its parts.
inline YourListEntry entryOf(const QString& amount, const QString& unit, const QString& item,
                             const QString& note = {}, const QString& category = uncategorized()) {
    return {buildDisplayLine(amount, unit, item, note), amount, unit, item, note, category};
}

} // namespace tallyvan
