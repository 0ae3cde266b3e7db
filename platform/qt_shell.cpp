#include "platform/qt_shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace tallyvan {

namespace {

// Platforms whose plugin cannot open addresses at all; asking them only prints a warning.
bool platformOpensUrls() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

bool QtShell::open(const QString& target) {
    m_lastRoute = Route::None;
    const QUrl url(target, QUrl::TolerantMode);
    // Only complete web and mail addresses go out; nothing else is handed to another program.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto")))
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

} // namespace tallyvan
