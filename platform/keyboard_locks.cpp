/*
 * Reads the Caps Lock and Num Lock states from the X server through XKB. The constructor opens a
 * connection only when Qt runs on xcb, and read() asks the server anew at each call. Without a
 * connection or XKB support, read() returns nullopt, which means unknown rather than off.
 */
#include "platform/keyboard_locks.h"

#include <QGuiApplication>

#ifdef TALLYVAN_HAVE_XKB
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace tallyvan {

#ifdef TALLYVAN_HAVE_XKB
// A connection of its own, so reading the lock states never disturbs the toolkit's.
struct SystemKeyboardLocks::X11Connection {
    Display* display = nullptr;
    unsigned int numLockMask = 0;

    ~X11Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

SystemKeyboardLocks::SystemKeyboardLocks() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display* display = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
    if (!display)
        return;
    m_x11 = std::make_unique<X11Connection>();
    m_x11->display = display;
    // Num Lock sits on whichever modifier the keymap gives it (usually Mod2).
    m_x11->numLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
}

std::optional<KeyboardLocks> SystemKeyboardLocks::read() const {
    if (!m_x11)
        return std::nullopt;
    XkbStateRec state{};
    if (XkbGetState(m_x11->display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    KeyboardLocks locks;
    // locked_mods is a bit mask: with Num Lock on Mod2 (16) and Caps Lock as LockMask (2), 18
    // means both are on.
    locks.capsLock = (state.locked_mods & LockMask) != 0;
    // A zero mask means no modifier carries Num Lock, which is reported as off.
    locks.numLock = m_x11->numLockMask != 0 && (state.locked_mods & m_x11->numLockMask) != 0;
    return locks;
}
#else
struct SystemKeyboardLocks::X11Connection {};

SystemKeyboardLocks::SystemKeyboardLocks() = default;

std::optional<KeyboardLocks> SystemKeyboardLocks::read() const {
    return std::nullopt;
}
#endif

SystemKeyboardLocks::~SystemKeyboardLocks() = default;

} // namespace tallyvan
