#pragma once

#include "context/main_context.h"
#include "status_notice.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace tallyvan {

// Keeps a recovery copy of the lists with unsaved changes, and of the state the shut-down would
// write (units, notes, categories, memorized values), a moment after the last change, whenever
// anything the shut-down would write differs from what the last clean exit left; removes it once
// nothing would be lost; offers the copies of runs that ended without closing at the next start.
// It follows the lists' models and documents: no timer looks for changes. A copy that cannot be
// written is told once in the status bar and tried again.
//
// Copies left by several runs are offered one list at a time, newest first. A list is offered only
// while this run's list of that kind has nothing unsaved, so a restored list is never replaced:
// the next copy's list of that kind is offered once the restored one has been saved (or cleared).
// The state of every copy is put back, the newest run's values winning. A left copy goes only once
// each of its lists was restored (and this run's own copy holding it is on disk) or discarded;
// a question dismissed with Escape or the close box ("Later") leaves it for the next start.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;
    static constexpr int kRetryMs = 15000;

    explicit RecoveryKeeper(MainContext& ctx, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Once the load step has filled the lists: from now on changes are followed.
    void start();
    // How long after the last change the copy is written.
    void setDelayMs(int ms) { m_delay.setInterval(ms); }
    // How long after a failed write it is tried again.
    void setRetryMs(int ms) { m_retry.setInterval(ms); }
    // Takes stock at once instead of after the delay: a copy due is handed to the store.
    void checkNow();
    // A change no model announces (the Memorized list window removed records).
    void noteChange() { changed(); }
    // Asks about each list of each copy left by a run that ended without closing, as far as
    // this run's lists are free to take them.
    void offerLeftCopies();
    // A clean exit: nothing of this run is left to restore.
    void endCleanly();

private:
    // What the state files hold as the last clean exit (or this run's start) left them.
    struct WrittenState {
        QStringList units;
        QStringList notes;
        QStringList categories;
        QList<MemorizedRecord> memory;
    };
    bool anyUnsaved() const;
    // True when the shut-down would write something other than what the state files hold.
    bool stateChanged() const;
    void changed();
    void savedFlagChanged();
    void writeDue();
    RecoveryCopy takeCopy() const;
    void saveDone(const QString& error);

    // A copy left by another run, held by this one, with the lists not yet restored or discarded.
    struct HeldCopy {
        QString id;
        RecoveryCopy copy;
        bool yourOpen = false;
        bool masterOpen = false;
        bool later = false; // a question about it was put off: not asked again in this run
    };
    enum class Answer { Restore, Discard, Later };
    Answer ask(const RecoveryCopy& copy, RecoveredList list);
    // Asks about each open list whose kind is free in this run; then lets go of the copies
    // nothing is left open in, once what was restored from them is in this run's copy.
    void offerHeld();
    void offerHeldLater();
    void discardAnswered();
    void restoreYourList(const RecoveryCopy& copy);
    void restoreMasterList(const RecoveryCopy& copy);
    // The state of the run that left `copy`: replaces this run's for the first copy, and is
    // added to it for each newer one.
    void putBackState(const RecoveryCopy& copy, bool first);

    MainContext& m_ctx;
    StatusNotice m_notice;
    QTimer m_delay;
    QTimer m_retry;
    QList<HeldCopy> m_held; // newest first
    QStringList m_answered; // held copies to discard once this run's copy is on disk
    bool m_offerQueued = false;
    bool m_failureTold = false;
    QDateTime m_lastChange;
    WrittenState m_written;
    bool m_started = false;
    bool m_copyKept = false;
    bool m_ended = false;
};

} // namespace tallyvan
