#pragma once

#include "platform/services.h"

#include <QString>

namespace tallyvan {

struct MainContext;

// The Help commands of the main window: the help text and About windows, the home page and the
// support mail handed to the desktop, and the web browser started on the home page.
class HelpCommands {
public:
    explicit HelpCommands(MainContext& ctx) : m_ctx(ctx) {}

    // The product's home page, "https://" put in front when it was set without a scheme.
    static QString homePage();
    static QString webAddress(const QString& address);
    // "MAILTO:" + address + "?Subject=Tallyvan Support", the space left as it is: the desktop
    // hand-off encodes it.
    static QString supportMailLink();
    // "Please visit   <home page>   for online support. ..."
    static QString browserFailedText();
    // The shell's default action for a name ending in "lnk", "Open" for everything else.
    static Shell::Operation shellOperation(const QString& fileName);

    // Hands a name, web address or mail link to the desktop; every failure goes unreported.
    void RunFiles(const QString& xFileName);

    void showUsing();      // the help text window, modal
    void showAbout();      // the About window, modal
    void openHomePage();   // through the desktop, never reports a failure
    void mailSupport();    // through the desktop, never reports a failure
    void browseHomePage(); // starts the web browser, says so when it cannot

private:
    MainContext& m_ctx;
};

} // namespace tallyvan
