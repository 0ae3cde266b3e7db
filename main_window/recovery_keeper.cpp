#include "recovery_keeper.h"

#include "main_window_text.h"
#include "platform/list_box.h"
#include "status_panels.h"

#include <QLabel>

namespace tallyvan {

namespace {
template <class Model, class Slot> void followModel(Model* model, QObject* receiver, Slot slot) {
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, slot);
}
} // namespace

RecoveryKeeper::RecoveryKeeper(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &RecoveryKeeper::writeDue);
    // The saved-flags are plain values: a save or a selection changes them without a signal.
    m_flagCheck.setInterval(kFlagCheckMs);
    connect(&m_flagCheck, &QTimer::timeout, this, &RecoveryKeeper::checkFlags);
}

void RecoveryKeeper::start() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (m_started || !store)
        return;
    m_started = true;
    store->setFolder(m_ctx.state.dataDir);
    MainWindowState& state = m_ctx.state;
    const auto slot = [this] { changed(); };
    followModel(&state.yourList, this, slot);
    followModel(&state.masterList, this, slot);
    followModel(&state.units, this, slot);
    followModel(&state.notes, this, slot);
    followModel(&state.categories, this, slot);
    m_seen = fingerprint();
    m_flagCheck.start();
}

RecoveryKeeper::Fingerprint RecoveryKeeper::fingerprint() const {
    const MainWindowState& state = m_ctx.state;
    return {state.YourListSaved, state.MasterListSaved, state.memorized.count()};
}

bool RecoveryKeeper::anyUnsaved() const {
    return m_ctx.state.YourListSaved == 0 || m_ctx.state.MasterListSaved == 0;
}

void RecoveryKeeper::changed() {
    if (!m_started || m_ended)
        return;
    m_lastChange = QDateTime::currentDateTime();
    m_delay.start();
}

void RecoveryKeeper::checkFlags() {
    if (!m_started || m_ended)
        return;
    const Fingerprint now = fingerprint();
    if (now == m_seen)
        return;
    m_seen = now;
    // A save has finished writing its file before it sets the flag: the copy can go at once.
    if (!anyUnsaved() && m_copyKept) {
        writeDue();
        return;
    }
    changed();
}

void RecoveryKeeper::checkNow() {
    checkFlags();
    if (m_delay.isActive()) {
        m_delay.stop();
        writeDue();
    }
}

void RecoveryKeeper::writeDue() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (!m_started || m_ended || !store)
        return;
    m_delay.stop();
    m_seen = fingerprint();
    if (anyUnsaved()) {
        store->save(takeCopy());
        m_copyKept = true;
    } else if (m_copyKept) {
        store->remove();
        m_copyKept = false;
    }
}

RecoveryCopy RecoveryKeeper::takeCopy() const {
    const MainWindowState& state = m_ctx.state;
    RecoveryCopy copy;
    copy.changed = m_lastChange.isValid() ? m_lastChange : QDateTime::currentDateTime();
    // Only the lists with unsaved changes: a saved one is safe in its file.
    if (state.YourListSaved == 0) {
        copy.hasYourList = true;
        copy.yourListTitle = m_ctx.ui.yourListTitle->text();
        copy.yourList = state.yourList.entries();
    }
    if (state.MasterListSaved == 0) {
        copy.hasMasterList = true;
        copy.masterListTitle = m_ctx.ui.masterListTitle->text();
        copy.masterList = state.masterList.items();
    }
    copy.units = state.units.items();
    copy.notes = state.notes.items();
    copy.categories = state.categories.items();
    copy.memory = state.memorized.records();
    return copy;
}

void RecoveryKeeper::offerLeftCopies() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (!store)
        return;
    const QList<LeftRecoveryCopy> left = store->leftCopies();
    for (const LeftRecoveryCopy& each : left) {
        if (restore(each.copy)) {
            // The restored lists are this run's now: their copy is on disk before the old goes.
            checkNow();
            store->flush();
        }
        store->discardLeft(each.id);
    }
}

bool RecoveryKeeper::restore(const RecoveryCopy& copy) {
    const auto ask = [this, &copy](RecoveredList list) {
        MessageRequest request{restoreQuestion(copy, list, QDateTime::currentDateTime()),
                               QStringLiteral("Tallyvan"), MessageButtons::YesNo,
                               MessageIcon::Question, MessageAnswer::Yes};
        request.yesText = MainWindowText::tr("Restore");
        request.noText = MainWindowText::tr("Discard");
        return m_ctx.services.messages->show(request) == MessageAnswer::Yes;
    };
    MainWindowState& state = m_ctx.state;
    const MainWindowControls& ui = m_ctx.ui;
    bool restored = false;
    if (copy.hasYourList && ask(RecoveredList::Your)) {
        restored = true;
        state.yourList.clear();
        state.yourList.appendMany(copy.yourList);
        ui.yourListTitle->setText(copy.yourListTitle);
        ui.listNamePanel()->setText(listNameText(copy.yourListTitle));
        state.YourListSaved = 0;
        state.yourListFile = {};
    }
    if (copy.hasMasterList && ask(RecoveredList::Master)) {
        restored = true;
        state.masterList.setItems(copy.masterList);
        ui.masterListTitle->setText(copy.masterListTitle);
        state.MasterListSaved = 0;
        state.masterListFile = {};
    }
    if (restored) {
        // What the shut-down would have written, as it stood at the crash.
        state.units.setItems(copy.units);
        state.notes.setItems(copy.notes);
        state.categories.setItems(copy.categories);
        state.memorized.setLoaded(copy.memory);
        m_lastChange = copy.changed;
    }
    return restored;
}

void RecoveryKeeper::endCleanly() {
    RecoveryStore* store = m_ctx.services.recovery;
    m_ended = true;
    m_delay.stop();
    m_flagCheck.stop();
    if (!store || !m_started)
        return;
    store->remove();
    store->flush();
    m_copyKept = false;
}

} // namespace tallyvan
