#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "windows/check_off_window.h"

namespace tallyvan {

class PhoneCheckOff;
class YourListCommands;

// Tools > Check off: opens the check-off window beside the main window, and removes the checked
// entries from Your List when it asks.
class CheckOffCommands : public QObject {
    Q_OBJECT

public:
    // `busy` is true while a command of the main window runs its event pump.
    CheckOffCommands(MainContext& ctx, YourListCommands& yourList, std::function<bool()> busy,
                     QObject* parent = nullptr);
    ~CheckOffCommands() override;

    void show();
    // All checked entries out of Your List as one step.
    void removeChecked();
    // The shop order changed: the groups follow it.
    void shopOrderChanged();
    // Your List's commands are off while the category view shows; so is Remove checked.
    void setCategoryViewShown(bool shown);

    CheckOffWindow* window() const { return m_window; }
    PhoneCheckOff& phone() const { return *m_phone; }

private:
    MainContext& m_ctx;
    YourListCommands& m_yourList;
    QPointer<CheckOffWindow> m_window;
    bool m_categoryViewShown = false;
    std::unique_ptr<PhoneCheckOff> m_phone;
};

} // namespace tallyvan
