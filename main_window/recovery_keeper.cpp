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
    for (ListDocument* document : {&state.yourListDocument, &state.masterListDocument})
        connect(document, &ListDocument::savedFlagChanged, this, &RecoveryKeeper::savedFlagChanged);
    // Shared copies of what the load step read: comparing them costs nothing until they differ.
    m_written = {state.units.items(), state.notes.items(), state.categories.items(),
                 state.memorized.records()};
}

bool RecoveryKeeper::anyUnsaved() const {
    return m_ctx.state.yourListDocument.isModified() || m_ctx.state.masterListDocument.isModified();
}

bool RecoveryKeeper::stateChanged() const {
    const MainWindowState& state = m_ctx.state;
    return state.units.items() != m_written.units || state.notes.items() != m_written.notes ||
           state.categories.items() != m_written.categories ||
           state.memorized.records() != m_written.memory;
}

void RecoveryKeeper::changed() {
    if (!m_started || m_ended)
        return;
    m_lastChange = QDateTime::currentDateTime();
    m_delay.start();
}

void RecoveryKeeper::savedFlagChanged() {
    if (!m_started || m_ended)
        return;
    // A save has finished writing its file before it sets the flag: a copy no longer needed
    // can go at once.
    if (!anyUnsaved() && !stateChanged() && m_copyKept) {
        writeDue();
        return;
    }
    changed();
}

void RecoveryKeeper::checkNow() {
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
    if (anyUnsaved() || stateChanged()) {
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
    if (state.yourListDocument.isModified()) {
        copy.hasYourList = true;
        copy.yourListTitle = state.yourListDocument.title();
        copy.yourListFile = state.yourListDocument.file();
        copy.yourList = state.yourList.entries();
    }
    if (state.masterListDocument.isModified()) {
        copy.hasMasterList = true;
        copy.masterListTitle = state.masterListDocument.title();
        copy.masterListFile = state.masterListDocument.file();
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
        restore(each.copy);
        // What was restored is this run's now: its copy is on disk before the old one goes.
        changed();
        checkNow();
        store->flush();
        store->discardLeft(each.id);
    }
}

void RecoveryKeeper::restore(const RecoveryCopy& copy) {
    const auto ask = [this, &copy](RecoveredList list) {
        MessageRequest request{restoreQuestion(copy, list, QDateTime::currentDateTime()),
                               QStringLiteral("Tallyvan"), MessageButtons::YesNo,
                               MessageIcon::Question, MessageAnswer::Yes};
        request.yesText = MainWindowText::tr("&Restore");
        request.noText = MainWindowText::tr("&Discard");
        return m_ctx.services.messages->show(request) == MessageAnswer::Yes;
    };
    MainWindowState& state = m_ctx.state;
    const MainWindowControls& ui = m_ctx.ui;
    // A restored list is still the file's it came from, with changes not saved there: Save
    // writes back to that file (asking first if it changed since), and the watcher follows it.
    if (copy.hasYourList && ask(RecoveredList::Your)) {
        state.yourList.clear();
        state.yourList.appendMany(copy.yourList);
        state.yourListDocument.setTitle(copy.yourListTitle);
        ui.listNamePanel()->setText(listNameText(copy.yourListTitle));
        state.yourListDocument.markChanged();
        state.yourListDocument.tieTo(copy.yourListFile);
        state.yourListDocument.history().clear();
    }
    if (copy.hasMasterList && ask(RecoveredList::Master)) {
        state.masterList.setItems(copy.masterList);
        state.masterListDocument.setTitle(copy.masterListTitle);
        state.masterListDocument.markChanged();
        state.masterListDocument.tieTo(copy.masterListFile);
        state.masterListDocument.history().clear();
    }
    // What the shut-down would have written, as it stood at the crash: newer than the state
    // files, and kept whatever was answered about the lists (the questions say so).
    state.units.setItems(copy.units);
    state.notes.setItems(copy.notes);
    state.categories.setItems(copy.categories);
    state.memorized.setLoaded(copy.memory);
    m_lastChange = copy.changed;
}

void RecoveryKeeper::endCleanly() {
    RecoveryStore* store = m_ctx.services.recovery;
    m_ended = true;
    m_delay.stop();
    if (!store || !m_started)
        return;
    store->remove();
    store->flush();
    m_copyKept = false;
}

} // namespace tallyvan
