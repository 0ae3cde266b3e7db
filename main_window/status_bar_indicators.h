#pragma once

#include "platform/keyboard_locks.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace tallyvan {

// Keeps the status bar's own panels current: the time and date panels tick with the clock, and
// the NUM, CAPS and INS panels are drawn enabled while their key state is on. NUM and CAPS show
// the system's lock states from the start and follow them when another program changes them,
// where the system tells them; elsewhere they follow the lock keys pressed in this program.
class StatusBarIndicators : public QObject {
    Q_OBJECT
public:
    struct Panels {
        QLabel* time = nullptr;
        QLabel* date = nullptr;
        QLabel* num = nullptr;
        QLabel* caps = nullptr;
        QLabel* ins = nullptr;
    };
    // Where the lock states are read from; nullopt when the system cannot tell them.
    using LockReader = std::function<std::optional<KeyboardLocks>()>;
    // Without a reader, the system's own lock states are read.
    explicit StatusBarIndicators(const Panels& panels, QObject* parent = nullptr,
                                 LockReader readLocks = {});
    ~StatusBarIndicators() override;

    void refreshClock();
    bool numLock() const { return m_num; }
    bool capsLock() const { return m_caps; }
    bool insertMode() const { return m_ins; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showKeyStates();
    // Takes the system's lock states; false when it cannot tell them.
    bool readLockStates();

    std::unique_ptr<SystemKeyboardLocks> m_systemLocks;
    LockReader m_readLocks;
    QTimer* m_lockPoll = nullptr;
    bool m_lockStatesFromSystem = false;
    Panels m_panels;
    QTimer* m_clock = nullptr;
    bool m_num = false;
    bool m_caps = false;
    bool m_ins = false;
};

} // namespace tallyvan
