#pragma once

#include "bench_services.h"
#include "core/your_list.h"
#include "main_window/main_window.h"
#include "platform/qt_event_pump.h"
#include "printing/print_options_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace tallyvan::bench {

// A shown main window on an empty data directory, with silent cues and the real event pump.
class Window {
public:
    Window() {
        Services services;
        services.sounds = &m_sounds;
        services.messages = &m_messages;
        services.beep = &m_beep;
        services.pump = &m_pump;
        m_window = std::make_unique<MainWindow>(services, m_dir.path());
        m_window->load();
        m_window->show();
        QCoreApplication::processEvents();
    }
    MainWindow& operator*() { return *m_window; }
    MainWindow* operator->() { return m_window.get(); }

private:
    QTemporaryDir m_dir;
    QuietSounds m_sounds;
    OkMessages m_messages;
    QuietBeep m_beep;
    QtEventPump m_pump;
    std::unique_ptr<MainWindow> m_window;
};

// The Print Options window answered "Print" as soon as it shows.
inline void pressPrintWhenShown() {
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* options = qobject_cast<PrintOptionsWindow*>(QApplication::activeModalWidget());
        if (!options)
            return;
        poll->stop();
        poll->deleteLater();
        options->findChild<QPushButton*>(QStringLiteral("SSCommand3"))->click();
    });
    poll->start();
}

// n entries of "2 kg item NNNNNN", spread in turn over the given number of categories.
inline QList<YourListEntry> categorizedEntries(int n, int categories) {
    QList<YourListEntry> list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString item = QStringLiteral("item %1").arg(i, 6, 10, QLatin1Char('0'));
        list.append(YourListEntry{
            buildDisplayLine(QStringLiteral("2"), QStringLiteral("kg"), item, QString()),
            QStringLiteral("2"), QStringLiteral("kg"), item, QString(),
            QStringLiteral("category %1").arg(i % categories)});
    }
    return list;
}

} // namespace tallyvan::bench
