#pragma once

#include "printing/print_options_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tallyvan {

// Acts on the first modal window of type `Window` once it is shown; `act` runs inside that
// window's own event loop and must end it.
template <typename Window> void whenModalShown(std::function<void(Window&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*window);
    });
    poll->start();
}

// Acts on the Print Options window once it is shown modally: `act` runs inside the window's
// own event loop and must end it (a click on "Print" or "Cancel").
inline void whenPrintOptionsShown(std::function<void(PrintOptionsWindow&)> act) {
    whenModalShown<PrintOptionsWindow>(std::move(act));
}

inline QPushButton* printOptionsButton(PrintOptionsWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks the button of that object name ("Print" or "Cancel") as soon as the window is shown.
inline void answerPrintOptions(const char* buttonName) {
    whenPrintOptionsShown([buttonName](PrintOptionsWindow& window) {
        printOptionsButton(window, buttonName)->click();
    });
}

} // namespace tallyvan
