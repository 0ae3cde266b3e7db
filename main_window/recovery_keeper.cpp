#include "recovery_keeper.h"

#include "main_window_text.h"
#include "platform/list_box.h"
#include "status_panels.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace tallyvan {

namespace {
template <class Model, class Slot> void followModel(Model* model, QObject* receiver, Slot slot) {
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, slot);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, slot);
}
constexpr int kNoticeMs = 15000;
} // namespace

RecoveryKeeper::RecoveryKeeper(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx),
      m_notice(ctx.ui.statusBar, {std::begin(ctx.ui.panels), std::end(ctx.ui.panels)}) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &RecoveryKeeper::writeDue);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &RecoveryKeeper::writeDue);
}

RecoveryKeeper::~RecoveryKeeper() {
    // The store outlives the window.
    if (RecoveryStore* store = m_ctx.services.recovery; store && m_started)
        store->saveDone = nullptr;
}

void RecoveryKeeper::start() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (m_started || !store)
        return;
    m_started = true;
    store->setFolder(m_ctx.state.dataDir);
    store->saveDone = [this](const QString& error) { saveDone(error); };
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
    // A list saved or cleared is free to take the next copy's list of its kind.
    offerHeldLater();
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
    m_retry.stop();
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

void RecoveryKeeper::saveDone(const QString& error) {
    if (m_ended)
        return;
    if (error.isEmpty()) {
        m_failureTold = false;
        discardAnswered();
        return;
    }
    // Told once while it keeps failing: the status bar, not a box, since nothing is lost yet and
    // the user can do nothing about it but save the lists.
    if (!m_failureTold) {
        m_failureTold = true;
        //: The status bar when the copy kept against a crash could not be written; %1 says why.
        m_notice.show(MainWindowText::tr("The recovery copy of unsaved changes could not be "
                                         "written (%1). Tallyvan will try again.")
                          .arg(error),
                      kNoticeMs);
    }
    if (!m_delay.isActive())
        m_retry.start();
}

void RecoveryKeeper::offerLeftCopies() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (!store)
        return;
    QList<LeftRecoveryCopy> left = store->leftCopies();
    if (left.isEmpty())
        return;
    // Oldest first as the store gives them, so the newest run's state has the last word.
    std::stable_sort(left.begin(), left.end(),
                     [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) {
                         return a.copy.changed < b.copy.changed;
                     });
    for (qsizetype i = 0; i < left.size(); ++i)
        putBackState(left.at(i).copy, i == 0 && m_held.isEmpty());
    for (auto it = left.crbegin(); it != left.crend(); ++it)
        m_held.append({it->id, it->copy, it->copy.hasYourList, it->copy.hasMasterList, false});
    offerHeld();
}

RecoveryKeeper::Answer RecoveryKeeper::ask(const RecoveryCopy& copy, RecoveredList list) {
    MessageRequest request{restoreQuestion(copy, list, QDateTime::currentDateTime()),
                           QStringLiteral("Tallyvan"), MessageButtons::YesNoCancel,
                           MessageIcon::Question, MessageAnswer::Yes};
    request.yesText = MainWindowText::tr("&Restore");
    request.noText = MainWindowText::tr("&Discard");
    //: Keeps the recovery copy for the next start, as Escape does.
    request.cancelText = MainWindowText::tr("&Later");
    switch (m_ctx.services.messages->show(request)) {
    case MessageAnswer::Yes:
        return Answer::Restore;
    case MessageAnswer::No:
        return Answer::Discard;
    default:
        return Answer::Later;
    }
}

void RecoveryKeeper::offerHeld() {
    m_offerQueued = false;
    RecoveryStore* store = m_ctx.services.recovery;
    if (!store || m_ended)
        return;
    MainWindowState& state = m_ctx.state;
    // Indexes: a copy is taken out of the list once nothing of it is left open.
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        if (m_held[i].later)
            continue;
        const RecoveryCopy copy = m_held[i].copy;
        if (m_held[i].yourOpen && !state.yourListDocument.isModified()) {
            const Answer answer = ask(copy, RecoveredList::Your);
            if (answer == Answer::Restore)
                restoreYourList(copy);
            if (answer == Answer::Later)
                m_held[i].later = true;
            else
                m_held[i].yourOpen = false;
        }
        if (!m_held[i].later && m_held[i].masterOpen && !state.masterListDocument.isModified()) {
            const Answer answer = ask(copy, RecoveredList::Master);
            if (answer == Answer::Restore)
                restoreMasterList(copy);
            if (answer == Answer::Later)
                m_held[i].later = true;
            else
                m_held[i].masterOpen = false;
        }
        if (!m_held[i].yourOpen && !m_held[i].masterOpen)
            m_answered.append(m_held.takeAt(i--).id);
    }
    // What was restored is this run's now: its copy is on disk before an old one goes.
    changed();
    checkNow();
    if (store->flush())
        discardAnswered();
}

void RecoveryKeeper::offerHeldLater() {
    if (m_offerQueued || m_held.isEmpty())
        return;
    const MainWindowState& state = m_ctx.state;
    const bool waiting = std::any_of(m_held.cbegin(), m_held.cend(), [&](const HeldCopy& held) {
        return !held.later && ((held.yourOpen && !state.yourListDocument.isModified()) ||
                               (held.masterOpen && !state.masterListDocument.isModified()));
    });
    if (!waiting)
        return;
    // Not inside the save that freed the list: the question comes once it has finished, and not
    // at all if the window closes meanwhile.
    m_offerQueued = true;
    QTimer::singleShot(0, this, &RecoveryKeeper::offerHeld);
}

void RecoveryKeeper::discardAnswered() {
    RecoveryStore* store = m_ctx.services.recovery;
    if (!store)
        return;
    for (const QString& id : std::as_const(m_answered))
        store->discardLeft(id);
    m_answered.clear();
}

void RecoveryKeeper::restoreYourList(const RecoveryCopy& copy) {
    MainWindowState& state = m_ctx.state;
    // A restored list is still the file's it came from, with changes not saved there: Save
    // writes back to that file (asking first if it changed since), and the watcher follows it.
    state.yourList.clear();
    state.yourList.appendMany(copy.yourList);
    state.yourListDocument.setTitle(copy.yourListTitle);
    m_ctx.ui.listNamePanel()->setText(listNameText(copy.yourListTitle));
    state.yourListDocument.markChanged();
    state.yourListDocument.tieTo(copy.yourListFile);
    state.yourListDocument.history().clear();
}

void RecoveryKeeper::restoreMasterList(const RecoveryCopy& copy) {
    MainWindowState& state = m_ctx.state;
    state.masterList.setItems(copy.masterList);
    state.masterListDocument.setTitle(copy.masterListTitle);
    state.masterListDocument.markChanged();
    state.masterListDocument.tieTo(copy.masterListFile);
    state.masterListDocument.history().clear();
}

void RecoveryKeeper::putBackState(const RecoveryCopy& copy, bool first) {
    MainWindowState& state = m_ctx.state;
    // What the shut-down would have written, as it stood at the crash: newer than the state
    // files, and kept whatever is answered about the lists (the questions say so). A second run
    // may not have known what the first added, so a newer copy adds to what is there.
    if (first) {
        state.units.setItems(copy.units);
        state.notes.setItems(copy.notes);
        state.categories.setItems(copy.categories);
        state.memorized.setLoaded(copy.memory);
    } else {
        for (const auto& [list, words] :
             {std::pair{&state.units, &copy.units}, std::pair{&state.notes, &copy.notes},
              std::pair{&state.categories, &copy.categories}})
            for (const QString& word : *words)
                if (list->indexOfExact(word) < 0)
                    list->insert(word);
        for (const MemorizedRecord& record : copy.memory)
            state.memorized.rememberForLookup(record);
    }
}

void RecoveryKeeper::endCleanly() {
    RecoveryStore* store = m_ctx.services.recovery;
    m_ended = true;
    m_delay.stop();
    m_retry.stop();
    if (!store || !m_started)
        return;
    store->remove();
    store->flush();
    m_copyKept = false;
}

} // namespace tallyvan
