#pragma once

#include "context/main_context.h"

namespace tallyvan {

// Selects entry `row` of Your List and shows it in the editor exactly as the list holds it,
// without running the selection handling: nothing is auto-completed, no amount is rounded by the
// spinner, nothing is stored and the list is not marked changed. For a list read again because
// its file changed elsewhere: what the user sees is what the other copy wrote. -1, or an empty
// list, leaves the editor empty.
void showEntryQuietly(MainContext& ctx, int row);

} // namespace tallyvan
