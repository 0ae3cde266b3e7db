#pragma once

#include <memory>
#include <optional>

namespace tallyvan {

struct KeyboardLocks {
    bool numLock = false;
    bool capsLock = false;
    friend bool operator==(const KeyboardLocks&, const KeyboardLocks&) = default;
};

// The keyboard's Num Lock and Caps Lock as the windowing system holds them, whichever program
// toggled them last. Only X11 tells them to any client (its keyboard extension's lock state);
// offscreen, on Wayland, or in a build without X11, read() gives nullopt.
class SystemKeyboardLocks {
public:
    SystemKeyboardLocks();
    ~SystemKeyboardLocks();
    SystemKeyboardLocks(const SystemKeyboardLocks&) = delete;
    SystemKeyboardLocks& operator=(const SystemKeyboardLocks&) = delete;

    std::optional<KeyboardLocks> read() const;

private:
    struct X11Connection;
    std::unique_ptr<X11Connection> m_x11;
};

} // namespace tallyvan
