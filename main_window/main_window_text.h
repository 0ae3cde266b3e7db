#pragma once

#include <QCoreApplication>
#include <QString>

namespace tallyvan {

// Everything the main window shows - its captions, tooltips, menus and status bar, and the
// messages and prompts of its commands - is translated in the one context "MainWindow", whatever
// class of the window's code shows it. Use MainWindowText::tr() there, never a class's own tr().
class MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A name shown in a menu entry (a file, an item): an ampersand in it is text, not an access key.
inline QString menuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace tallyvan
