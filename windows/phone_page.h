#pragma once

#include "platform/phone_server.h"

#include <QString>

namespace tallyvan {

// The phone page: our own file (resources/phone/page.html) with the page's texts in the
// program's language put in as data, and a Content-Security-Policy that lets run exactly the
// style and script the file holds (by their hashes) and fetch only from the page's own origin.
PhonePage buildPhonePage();

} // namespace tallyvan
