#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QPointer>

#include "windows/check_off_window.h"

namespace tallyvan {

class YourListCommands;

// Tools > Check off: opens the check-off window beside the main window, and removes the checked
// entries from Your List when it asks.
class CheckOffCommands : public QObject {
    Q_OBJECT

public:
    CheckOffCommands(MainContext& ctx, YourListCommands& yourList, QObject* parent = nullptr);
    ~CheckOffCommands() override;

    void show();
    // All checked entries out of Your List as one step.
    void removeChecked();
    // The shop order changed: the groups follow it.
    void shopOrderChanged();
    // Your List's commands are off while the category view shows; so is Remove checked.
    void setCategoryViewShown(bool shown);

    CheckOffWindow* window() const { return m_window; }

private:
    MainContext& m_ctx;
    YourListCommands& m_yourList;
    QPointer<CheckOffWindow> m_window;
    bool m_categoryViewShown = false;
};

} // namespace tallyvan
