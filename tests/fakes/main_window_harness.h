#pragma once

#include "fakes/fake_services.h"
#include "main_window/entry_editor.h"
#include "main_window/item_adder.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tallyvan {

// A shown, active main window on an empty data directory with scripted services. Pump points
// always pump, so a test sees every point where queued events may run.
class MainWindowHarness {
public:
    MainWindowHarness() : window(fake.services(), dir.path()) {
        window.load();
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        window.entryEditor().pump().setIntervalMs(0);
        window.itemAdder().pump().setIntervalMs(0);
        fake.clearRecords();
    }

    const MainWindowControls& ui() { return window.context().ui; }
    MainWindowState& state() { return window.state(); }
    YourList& yourList() { return window.state().yourList; }
    MemorizedList& memorized() { return window.state().memorized; }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QStringList cues() const { return fake.sounds.names(); }

    QTemporaryDir dir;
    FakeServices fake;
    MainWindow window;
    bool active = false;
};

// A loaded main window that is never shown, on an empty data directory with scripted services:
// for the commands that need no active window.
struct LoadedMainWindow {
    LoadedMainWindow() : window(std::make_unique<MainWindow>(fake.services(), dir.path())) {
        window->load();
        fake.clearRecords();
    }
    MainContext& ctx() { return window->context(); }
    const MainWindowControls& ui() { return window->context().ui; }
    MainWindowState& state() { return window->context().state; }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<MainWindow> window;
};

} // namespace tallyvan
