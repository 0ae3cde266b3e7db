#include "status_bar_indicators.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace tallyvan {

namespace {
// X11 key events carry the lock states in their modifier mask; no other platform Qt runs on
// tells them, so elsewhere the panels follow the lock keys pressed while the program runs.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;
constexpr int kLockPollMs = 250;

bool platformReportsLockStates() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
} // namespace

StatusBarIndicators::StatusBarIndicators(const Panels& panels, QObject* parent,
                                         LockReader readLocks)
    : QObject(parent), m_readLocks(std::move(readLocks)), m_panels(panels),
      m_clock(new QTimer(this)) {
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &StatusBarIndicators::refreshClock);
    m_clock->start();
    refreshClock();
    if (!m_readLocks) {
        m_systemLocks = std::make_unique<SystemKeyboardLocks>();
        m_readLocks = [locks = m_systemLocks.get()] { return locks->read(); };
    }
    m_lockStatesFromSystem = readLockStates();
    if (m_lockStatesFromSystem) {
        // The system sends no word when another program toggles a lock, so it is asked often
        // enough for the panels to follow at once as far as the eye can tell.
        m_lockPoll = new QTimer(this);
        m_lockPoll->setInterval(kLockPollMs);
        connect(m_lockPoll, &QTimer::timeout, this, [this] {
            if (readLockStates())
                showKeyStates();
        });
        m_lockPoll->start();
    }
    showKeyStates();
    QCoreApplication::instance()->installEventFilter(this);
}

StatusBarIndicators::~StatusBarIndicators() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool StatusBarIndicators::readLockStates() {
    const std::optional<KeyboardLocks> locks = m_readLocks();
    if (!locks)
        return false;
    m_num = locks->numLock;
    m_caps = locks->capsLock;
    return true;
}

void StatusBarIndicators::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    // Only touch the labels when the text changes, so the status bar is not repainted every second.
    if (m_panels.time && m_panels.time->text() != time)
        m_panels.time->setText(time);
    if (m_panels.date && m_panels.date->text() != date)
        m_panels.date->setText(date);
}

bool StatusBarIndicators::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches its top-level window once, then travels through the widgets; count it
    // at the window so a toggle is never applied twice.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_lockStatesFromSystem) {
            // The system has already applied a lock key when the program hears of it.
            if (key->key() == Qt::Key_Insert && !key->isAutoRepeat())
                m_ins = !m_ins;
            readLockStates();
            showKeyStates();
        } else if (!key->isAutoRepeat()) {
            const bool fromX11 = platformReportsLockStates() && key->nativeModifiers() != 0;
            const bool capsBefore = fromX11 ? (key->nativeModifiers() & kX11LockMask) != 0 : m_caps;
            const bool numBefore =
                fromX11 ? (key->nativeModifiers() & kX11NumLockMask) != 0 : m_num;
            m_caps = key->key() == Qt::Key_CapsLock ? !capsBefore : capsBefore;
            m_num = key->key() == Qt::Key_NumLock ? !numBefore : numBefore;
            if (key->key() == Qt::Key_Insert)
                m_ins = !m_ins;
            showKeyStates();
        }
    }
    return QObject::eventFilter(watched, event);
}

void StatusBarIndicators::showKeyStates() {
    if (m_panels.num)
        m_panels.num->setEnabled(m_num);
    if (m_panels.caps)
        m_panels.caps->setEnabled(m_caps);
    if (m_panels.ins)
        m_panels.ins->setEnabled(m_ins);
}

} // namespace tallyvan
