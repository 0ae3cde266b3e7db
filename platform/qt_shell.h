#pragma once

#include "platform/services.h"

#include <QUrl>

namespace tallyvan {

// Hands a web address or a mailto: link to the desktop. The desktop services of the platform go
// first; where the platform has none (as with the offscreen and minimal platforms), the address
// goes to the freedesktop opener xdg-open found on PATH, the same program Qt's own Unix desktop
// services use. Qt hands an address over encoded (a space in a mail subject becomes %20), as
// desktop handlers expect.
class QtShell : public Shell {
public:
    enum class Route { None, DesktopServices, XdgOpen };

    using Shell::open;
    bool open(const QString& target, Operation operation) override;
    // The browser the desktop names as its own (x-www-browser), else the freedesktop opener,
    // which hands a web address to the desktop's browser.
    bool startWebBrowser(const QString& address) override;

    // How the last open() handed its address over.
    Route lastRoute() const { return m_lastRoute; }

private:
    static bool openWithXdgOpen(const QUrl& url);
    Route m_lastRoute = Route::None;
};

} // namespace tallyvan
