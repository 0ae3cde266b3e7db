#pragma once

#include "context/main_context.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace tallyvan {

// Keeps a recovery copy of the lists with unsaved changes, and of the state the shut-down would
// write (units, notes, categories, memorized values), a moment after the last change, whenever
// anything the shut-down would write differs from what the last clean exit left; removes it once
// nothing would be lost; offers the copies of runs that ended without closing at the next start.
// It follows the lists' models and documents: no timer looks for changes.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;

    explicit RecoveryKeeper(MainContext& ctx, QObject* parent = nullptr);

    // Once the load step has filled the lists: from now on changes are followed.
    void start();
    // How long after the last change the copy is written.
    void setDelayMs(int ms) { m_delay.setInterval(ms); }
    // Takes stock at once instead of after the delay: a copy due is handed to the store.
    void checkNow();
    // A change no model announces (the Memorized list window removed records).
    void noteChange() { changed(); }
    // Asks about each list of each copy left by a run that ended without closing.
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
    // Puts back the lists the user chose; the state of that run is put back in any case.
    void restore(const RecoveryCopy& copy);

    MainContext& m_ctx;
    QTimer m_delay;
    QDateTime m_lastChange;
    WrittenState m_written;
    bool m_started = false;
    bool m_copyKept = false;
    bool m_ended = false;
};

} // namespace tallyvan
