#include "platform/qt_shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <initializer_list>

namespace tallyvan {

namespace {

// Platforms whose plugin cannot open addresses at all; asking them only prints a warning.
bool platformOpensUrls() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool hasScheme(const QUrl& url, std::initializer_list<QString> schemes) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

} // namespace

bool QtShell::open(const QString& target, Operation) {
    m_lastRoute = Route::None;
    const QUrl url(target, QUrl::TolerantMode);
    // Only complete web and mail addresses go out; nothing else is handed to another program.
    if (!hasScheme(url,
                   {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")}))
        return false;
    if (platformOpensUrls() && QDesktopServices::openUrl(url)) {
        m_lastRoute = Route::DesktopServices;
        return true;
    }
    if (openWithXdgOpen(url)) {
        m_lastRoute = Route::XdgOpen;
        return true;
    }
    return false;
}

bool QtShell::openWithXdgOpen(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    // One argument, no shell in between: the address cannot turn into a command.
    return QProcess::startDetached(opener, {QString::fromLatin1(url.toEncoded())});
}

bool QtShell::startWebBrowser(const QString& address) {
    const QUrl url(address, QUrl::TolerantMode);
    // A browser is only ever started on a web address.
    if (!hasScheme(url, {QStringLiteral("http"), QStringLiteral("https")}))
        return false;
    for (const char* name : {"x-www-browser", "xdg-open"}) {
        const QString browser = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // One argument, no shell in between; the browser runs on its own.
        if (!browser.isEmpty() &&
            QProcess::startDetached(browser, {QString::fromLatin1(url.toEncoded())}))
            return true;
    }
    return false;
}

} // namespace tallyvan
