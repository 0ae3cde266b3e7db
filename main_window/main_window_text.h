#pragma once

#include <QCoreApplication>

namespace tallyvan {

// Everything the main window shows - its captions, tooltips, menus and status bar, and the
// messages and prompts of its commands - is translated in the one context "MainWindow", whatever
// class of the window's code shows it. Use MainWindowText::tr() there, never a class's own tr().
class MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace tallyvan
