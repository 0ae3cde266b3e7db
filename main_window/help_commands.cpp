#include "help_commands.h"

#include "context/main_context.h"
#include "main_window_text.h"
#include "windows/about_window.h"
#include "windows/help_window.h"

namespace tallyvan {

QString HelpCommands::homePage() {
    return webAddress(QStringLiteral(TALLYVAN_HOME_PAGE));
}

// An address set as "www.example.org" is still a web page: the desktop and the browser take only
// whole addresses, so it would open nothing.
QString HelpCommands::webAddress(const QString& address) {
    if (address.isEmpty() || address.contains(QLatin1String("://")) ||
        address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return address;
    return QStringLiteral("https://") + address;
}

// The subject goes into the mail to the makers, so it is never translated.
QString HelpCommands::supportMailLink() {
    return QStringLiteral("MAILTO:") + QStringLiteral(TALLYVAN_SUPPORT_MAIL) +
           QStringLiteral("?Subject=") + QStringLiteral("Tallyvan Support");
}

QString HelpCommands::browserFailedText() {
    //: Said when no web browser could be started; %1 is the home page's address.
    return MainWindowText::tr("Please visit   %1   for online support. Installing Microsoft "
                              "Internet Explorer will make this Help item automatic.")
        .arg(homePage());
}

Shell::Operation HelpCommands::shellOperation(const QString& fileName) {
    // The last three characters, trimmed of spaces; letter case counts.
    return fileName.right(3).trimmed() == QLatin1String("lnk") ? Shell::Operation::Default
                                                               : Shell::Operation::Open;
}

void HelpCommands::RunFiles(const QString& xFileName) {
    // Whatever the desktop answers, the program carries on and says nothing.
    (void)m_ctx.services.shell->open(xFileName, shellOperation(xFileName));
}

void HelpCommands::showUsing() {
    HelpWindow window(m_ctx.window);
    window.exec();
}

void HelpCommands::showAbout() {
    AboutWindow window(*m_ctx.services.sounds, m_ctx.window);
    window.exec();
}

void HelpCommands::openHomePage() {
    RunFiles(homePage());
}

void HelpCommands::mailSupport() {
    RunFiles(supportMailLink());
}

void HelpCommands::browseHomePage() {
    if (!m_ctx.services.shell->startWebBrowser(homePage()))
        m_ctx.services.messages->inform(browserFailedText());
}

} // namespace tallyvan
