// The NUM and CAPS panels against the keyboard's lock states: read from the system where it
// tells them, followed by the keys pressed in the program where it does not.
#include "main_window/status_bar_indicators.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#ifdef TALLYVAN_HAVE_XKB
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

using namespace tallyvan;

namespace {

// The labels are declared after the window they become children of. Members are destroyed in
// reverse order, so each label leaves the window's child list before the window goes. The other
// way round, the window would delete labels that are members and not heap objects.
struct Panels {
    Panels() {
        for (QLabel* label : {&time, &date, &num, &caps, &ins})
            label->setParent(&window);
        window.show();
    }
    StatusBarIndicators::Panels panels() { return {&time, &date, &num, &caps, &ins}; }

    QWidget window;
    QLabel time, date, num, caps, ins;
};

} // namespace

class TestStatusBarIndicators : public QObject {
    Q_OBJECT
private slots:
    void systemLockStatesShownFromTheStart_data();
    void systemLockStatesShownFromTheStart();
    void changesMadeInAnotherProgramAreFollowed();
    void withoutSystemStatesTheLockKeysToggleThePanels();
    void x11LockStatesSetByAnotherClient();
};

void TestStatusBarIndicators::systemLockStatesShownFromTheStart_data() {
    QTest::addColumn<bool>("num");
    QTest::addColumn<bool>("caps");
    QTest::newRow("both off") << false << false;
    QTest::newRow("Num Lock on") << true << false;
    QTest::newRow("Caps Lock on") << false << true;
    QTest::newRow("both on") << true << true;
}

void TestStatusBarIndicators::systemLockStatesShownFromTheStart() {
    QFETCH(bool, num);
    QFETCH(bool, caps);
    Panels p;
    // The third argument stands in for the system's answer. It returns a filled optional, so the
    // panels must take these values at once, without a key press or a turn of the event loop.
    const StatusBarIndicators indicators(p.panels(), nullptr, [&] {
        return std::optional<KeyboardLocks>(KeyboardLocks{num, caps});
    });
    QCOMPARE(p.num.isEnabled(), num);
    QCOMPARE(p.caps.isEnabled(), caps);
    QCOMPARE(indicators.numLock(), num);
    QCOMPARE(indicators.capsLock(), caps);
}

void TestStatusBarIndicators::changesMadeInAnotherProgramAreFollowed() {
    Panels p;
    // Declared before the indicators, because the callback reads it by reference and it has to
    // outlive them.
    KeyboardLocks system{true, false};
    const StatusBarIndicators indicators(p.panels(), nullptr,
                                         [&] { return std::optional<KeyboardLocks>(system); });
    QVERIFY(p.num.isEnabled());
    QVERIFY(!p.caps.isEnabled());
    // No key reaches this program: another one toggled the locks.
    system = KeyboardLocks{false, true};
    // QTRY_VERIFY keeps the event loop running until the panel changes or the time is up. A plain
    // QVERIFY would look before the program had a chance to notice.
    QTRY_VERIFY(p.caps.isEnabled());
    QTRY_VERIFY(!p.num.isEnabled());
}

void TestStatusBarIndicators::withoutSystemStatesTheLockKeysToggleThePanels() {
    Panels p;
    const StatusBarIndicators indicators(p.panels(), nullptr,
                                         [] { return std::optional<KeyboardLocks>(); });
    QVERIFY(!p.caps.isEnabled());
    p.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    // The key goes to the QWindow and not to a widget, so it takes the application's normal input
    // path. The empty optional leaves these presses as the only source: Caps goes off, on, off.
    QTest::keyClick(p.window.windowHandle(), Qt::Key_CapsLock);
    QVERIFY(p.caps.isEnabled());
    QTest::keyClick(p.window.windowHandle(), Qt::Key_NumLock);
    QVERIFY(p.num.isEnabled());
    QTest::keyClick(p.window.windowHandle(), Qt::Key_CapsLock);
    QVERIFY(!p.caps.isEnabled());
}

void TestStatusBarIndicators::x11LockStatesSetByAnotherClient() {
#ifdef TALLYVAN_HAVE_XKB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on an X11 display only (QT_QPA_PLATFORM=xcb)");
    // A second connection makes this a separate client of the default display, so the change does
    // not come through Qt's own connection.
    Display* other = XkbOpenDisplay(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(other);
    const auto setCaps = [other](bool on) {
        // LockMask as the affected mask limits the change to Caps Lock, and the last argument sets
        // or clears it. XSync then waits until the server has handled the request, which could
        // otherwise sit in the output buffer.
        XkbLockModifiers(other, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(other, False);
    };
    setCaps(true);
    Panels p;
    const StatusBarIndicators indicators(p.panels());
    QVERIFY(p.caps.isEnabled()); // from the start
    setCaps(false);
    QTRY_VERIFY(!p.caps.isEnabled()); // changed by another client
    setCaps(true);
    QTRY_VERIFY(p.caps.isEnabled());
    // The lock belongs to the display and would outlast this connection, so it is switched off
    // before closing.
    setCaps(false);
    XCloseDisplay(other);
#else
    QSKIP("built without X11");
#endif
}

QTEST_MAIN(TestStatusBarIndicators)
#include "tst_status_bar_indicators.moc"
