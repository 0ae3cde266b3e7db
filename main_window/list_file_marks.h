#pragma once

#include "context/list_document.h"
#include "core/filed_mark.h"
#include "platform/services.h"

namespace tallyvan {

// Before a list is written over `path`: when that is the file the list was read from or last
// saved to and someone else has changed it since, asks whether to overwrite it. True when the
// save may go on.
bool confirmOverwriteChanged(const Services& services, const FiledMark& mark, const QString& path);

// After a write that did not make `path` the list's file: a write over the file it already is
// must not look like someone else's change.
void remarkIfSame(ListDocument& document, const QString& path);

} // namespace tallyvan
