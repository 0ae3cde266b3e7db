#pragma once

#include "fakes/fake_services.h"
#include "main_window/check_off_commands.h"
#include "main_window/main_window.h"
#include "main_window/menus.h"
#include "main_window/phone_check_off.h"
#include "platform/qt_phone_server.h"
#include "windows/check_off_window.h"
#include "windows/phone_section.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace tallyvan {

// A run of the program whose phone server is real and may listen on the loopback address, with
// the check-off window open on `entries`.
struct PhoneRun {
    explicit PhoneRun(const QList<YourListEntry>& entries) {
        Services services = fake.services();
        services.phone = &server;
        window = std::make_unique<MainWindow>(services, dir.path());
        window->load();
        window->state().yourList.appendMany(entries);
        window->menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
        checkOff = window->checkOffCommands().window();
        phone = checkOff->phoneSection();
    }
    CheckMarks& checks() { return window->state().yourListChecks; }
    QString start() {
        phone->startButton()->click();
        return window->checkOffCommands().phone().url();
    }

    QTemporaryDir dir;
    FakeServices fake;
    QtPhoneServer server{AddressAllowance::LoopbackToo};
    std::unique_ptr<MainWindow> window;
    CheckOffWindow* checkOff = nullptr;
    PhoneSection* phone = nullptr;
};

} // namespace tallyvan
