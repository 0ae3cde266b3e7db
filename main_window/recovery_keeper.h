#pragma once

#include "context/main_context.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace tallyvan {

// Keeps a recovery copy of the lists with unsaved changes, and of the state the shut-down would
// write, a moment after the last change; removes it once nothing is unsaved; offers the copies
// of runs that ended without closing at the next start.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;
    static constexpr int kFlagCheckMs = 500;

    explicit RecoveryKeeper(MainContext& ctx, QObject* parent = nullptr);

    // Once the load step has filled the lists: from now on changes are followed.
    void start();
    // How long after the last change the copy is written.
    void setDelayMs(int ms) { m_delay.setInterval(ms); }
    // Takes stock at once instead of at the next check: a copy due is handed to the store.
    void checkNow();
    // Asks about each list of each copy left by a run that ended without closing.
    void offerLeftCopies();
    // A clean exit: nothing of this run is left to restore.
    void endCleanly();

private:
    struct Fingerprint {
        qint16 yourListSaved = -1;
        qint16 masterListSaved = -1;
        int memorized = 0;
        friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    };
    Fingerprint fingerprint() const;
    bool anyUnsaved() const;
    void changed();
    void checkFlags();
    void writeDue();
    RecoveryCopy takeCopy() const;
    bool restore(const RecoveryCopy& copy);

    MainContext& m_ctx;
    QTimer m_delay;
    QTimer m_flagCheck;
    QDateTime m_lastChange;
    Fingerprint m_seen;
    bool m_started = false;
    bool m_copyKept = false;
    bool m_ended = false;
};

} // namespace tallyvan
