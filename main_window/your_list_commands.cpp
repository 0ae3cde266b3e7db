#include "your_list_commands.h"

#include "core/entry_identity.h"
#include "core/list_files.h"
#include "core/regular_file.h"
#include "core/state_files.h"
#include "list_file_marks.h"
#include "main_window/entry_editor.h"
#include "main_window_text.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "quiet_entry_display.h"
#include "save_target.h"
#include "status_panels.h"
#include "undo_history.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace tallyvan {

namespace {
// Translated where it is used: a namespace-scope text is made before any translation is loaded.
QString yourFilter() {
    return MainWindowText::tr("Your List") + QStringLiteral("(*.yrl)|*.yrl");
}
const QString yourExtension = QStringLiteral(".yrl");

// Nothing at start-up depends on Your List's title, so a name without ".yrl" simply shows whole.
QString yourListTitle(const QString& fileTitle) {
    return listTitleFromFileName(fileTitle, yourExtension).value_or(fileTitle);
}
} // namespace

YourListCommands::YourListCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.openYourListButton, &QPushButton::clicked, this, &YourListCommands::open);
    connect(ui.saveYourListButton, &QPushButton::clicked, this, &YourListCommands::saveAs);
    connect(ui.clearYourListButton, &QPushButton::clicked, this, &YourListCommands::clear);
    connect(ui.deleteYourEntryButton, &QPushButton::clicked, this, &YourListCommands::deleteEntry);
    connect(ui.moveFirstButton, &QPushButton::clicked, this, &YourListCommands::first);
    connect(ui.moveUpButton, &QPushButton::clicked, this, &YourListCommands::up);
    connect(ui.moveDownButton, &QPushButton::clicked, this, &YourListCommands::down);
    connect(ui.moveLastButton, &QPushButton::clicked, this, &YourListCommands::last);
}

void YourListCommands::focusList() {
    m_ctx.ui.yourListBox->setFocus();
}

void YourListCommands::selectEntry(int i) {
    ListBox* list = m_ctx.ui.yourListBox;
    if (list->listIndex() == i)
        emit list->click();
    else
        list->setListIndex(i);
}

void YourListCommands::emptyEditor() {
    const MainWindowControls& ui = m_ctx.ui;
    ui.amountBox->setText(QString());
    ui.unitBox->setText(QString());
    ui.itemField->setText(QString());
    ui.noteBox->setText(QString());
    ui.categoryBox->setText(QString());
}

void YourListCommands::open() {
    // Once the reminder is answered the old list goes, even if no file is chosen then; a save
    // asked for that did not happen keeps it, and nothing is opened.
    if (!clear())
        return;

    FileDialogRequest request;
    request.filter = yourFilter();
    const std::optional<FileChoice> choice = m_ctx.services.files->getOpenFile(request);
    if (!choice) {
        focusList();
        return;
    }
    openChoice(*choice);
}

void YourListCommands::openPath(const QString& path) {
    if (!clear())
        return;
    openChoice(fileChoiceForPath(path));
}

bool YourListCommands::reloadFrom(const QString& path, QString* damage) {
    const FileChoice choice = fileChoiceForPath(path);
    std::optional<YourListFileContents> contents = readYourListFile(choice.fullName);
    // A file read in part (still being written, say) would replace the list with a piece of it.
    if (!contents || !contents->complete)
        return false;
    // As for Open, but told by the caller without a box: a file that keeps changing would
    // otherwise bring one box after another.
    if (contents->damaged) {
        const QString kept = keepDamagedCopy(
            m_ctx.state.dataDir, QFileInfo(choice.fullName).fileName(), contents->bytes);
        if (damage)
            *damage = damagedListFileText(choice.fullName, kept, true);
        contents->bytes.clear();
    }
    applyReloaded(choice, std::move(*contents));
    return true;
}

void YourListCommands::applyReloaded(const FileChoice& choice, YourListFileContents contents) {
    MainWindowState& state = m_ctx.state;
    YourList& list = state.yourList;
    const QList<YourListEntry> before = list.entries();
    const int selected = m_ctx.ui.yourListBox->listIndex();
    const std::optional<EntryIdentity> shown =
        selected >= 0 && selected < int(before.size())
            ? std::optional<EntryIdentity>(identityOf(before, selected))
            : std::nullopt;

    list.clear();
    list.appendMany(std::move(contents.entries));
    const QList<YourListEntry>& after = list.entries();
    // What the other copy gave an item is what a click here fills in from now on: auto-complete
    // must not turn the other copy's edit back.
    for (const int row : changedEntries(before, after)) {
        const YourListEntry& entry = after.at(row);
        state.memorized.rememberForLookup(
            MemorizedRecord{entry.amount, entry.unit, entry.item, entry.note, entry.category});
    }
    emit fileTaken(choice.fullName);
    state.yourListDocument.setTitle(yourListTitle(choice.title));
    // The same entry stays selected; gone, the row it stood on (or the last) is shown.
    int row = selected;
    if (shown)
        row = rowOf(after, *shown).value_or(selected);
    if (row < 0 && !after.isEmpty())
        row = 0;
    showEntryQuietly(m_ctx, row);
    state.yourListDocument.markSaved();
    // The steps before were steps of another version of the list.
    clearHistory(m_ctx, HistoryList::YourList);
    state.yourListDocument.tieTo(markFile(choice.fullName));
    emit filed();
}

void YourListCommands::openChoice(const FileChoice& choice) {
    QString error;
    std::optional<YourListFileContents> contents = readYourListFile(choice.fullName, &error);
    if (!contents) {
        // A pipe or a device picked by mistake, or a file too large: said, not waited on. A file
        // gone or a folder leaves the list quietly, as ever.
        if (isRefusedKindOfFile(choice.fullName))
            m_ctx.services.messages->inform(
                MainWindowText::tr("%1 could not be opened.\n%2")
                    .arg(QDir::toNativeSeparators(choice.fullName), error));
        focusList();
        return;
    }
    // The copy comes first: a list loaded from a damaged file may be saved over it.
    QString damageText;
    if (contents->damaged) {
        const QString kept = keepDamagedCopy(
            m_ctx.state.dataDir, QFileInfo(choice.fullName).fileName(), contents->bytes);
        damageText = damagedListFileText(choice.fullName, kept, true);
        contents->bytes.clear();
    }
    applyOpened(choice, std::move(*contents));
    if (!damageText.isEmpty())
        m_ctx.services.messages->inform(damageText);
}

void YourListCommands::applyOpened(const FileChoice& choice, YourListFileContents contents) {
    YourList& list = m_ctx.state.yourList;
    list.clear();
    list.appendMany(std::move(contents.entries));
    if (!contents.complete) {
        // The broken last entry is dropped; the list does not count as this file.
        clearHistory(m_ctx, HistoryList::YourList);
        focusList();
        return;
    }
    emit fileTaken(choice.fullName);

    const MainWindowControls& ui = m_ctx.ui;
    const QString title = yourListTitle(choice.title);
    m_ctx.state.yourListDocument.setTitle(title);
    m_ctx.services.pump->pump();
    focusList();
    ui.listNamePanel()->clear();
    ui.positionPanel()->clear();
    if (list.count() > 0) {
        selectEntry(0);
    } else {
        ui.listNamePanel()->setText(listNameText(title));
        ui.positionPanel()->setText(positionPanelText(0, 0));
    }
    m_ctx.state.yourListDocument.setSavedFlag(-1);
    // What selecting entry 0 filled in belongs to the opened list, not to a step of its own.
    clearHistory(m_ctx, HistoryList::YourList);
    m_ctx.state.yourListDocument.tieTo(markFile(choice.fullName));
    emit filed();
}

bool YourListCommands::saveAs() {
    if (m_ctx.state.yourList.count() == 0)
        return true;
    const std::optional<FileChoice> choice =
        chooseSaveTarget(m_ctx.services, m_ctx.state.yourListDocument.title(), yourFilter());
    if (!choice) {
        focusList();
        return false;
    }
    return writeTo(*choice);
}

bool YourListCommands::saveBack() {
    const ListDocument& document = m_ctx.state.yourListDocument;
    if (!document.isTied() || m_ctx.state.yourList.count() == 0)
        return saveAs();
    return writeTo(fileChoiceForPath(document.file().path));
}

bool YourListCommands::writeTo(const FileChoice& target) {
    if (!confirmOverwriteChanged(m_ctx.services, m_ctx.state.yourListDocument.file(),
                                 target.fullName)) {
        focusList();
        return false;
    }
    QString error;
    if (!writeYourListFile(target.fullName, m_ctx.state.yourList.entries(), &error)) {
        reportSaveFailure(m_ctx.services, target.fullName, error);
        focusList();
        return false;
    }
    emit fileTaken(target.fullName);
    m_ctx.state.yourListDocument.setTitle(yourListTitle(target.title));
    focusList();
    m_ctx.state.yourListDocument.setSavedFlag(-1);
    emit savedTo(target.fullName);
    m_ctx.state.yourListDocument.tieTo(markFile(target.fullName));
    emit filed();
    return true;
}

bool YourListCommands::clear() {
    if (m_ctx.state.yourList.count() == 0) {
        focusList();
        return true;
    }
    if (m_ctx.state.yourListDocument.savedFlag() == 0) {
        const MessageAnswer answer =
            m_ctx.services.messages->askYesNo(MainWindowText::tr("Save current Your List first?"),
                                              MainWindowText::tr("Reminder"), MessageAnswer::Yes);
        // No clears the list; Yes clears it only once it is safe in a file.
        if (answer == MessageAnswer::Yes && !saveAs()) {
            focusList();
            return false;
        }
    }
    // A save asked for first is no part of the step: undoing the Clear gives back the list as
    // that save left it.
    const HistoryStep step(m_ctx, HistoryList::YourList,
                           [] { return MainWindowText::tr("Clear Your List"); });
    const MainWindowControls& ui = m_ctx.ui;
    // A new list: no longer the file the old one came from, so neither saved back to it nor
    // reloaded from it.
    m_ctx.state.yourListDocument.untie();
    m_ctx.state.yourListDocument.setTitle(
        QStringLiteral("Untitled")); // a title, kept as a value: not translated
    m_ctx.services.sounds->play(Cue::Insert);
    m_ctx.state.yourList.clear();
    // The spinner keeps its position.
    ui.unitBox->setText(QString());
    ui.noteBox->setText(QString());
    ui.categoryBox->setText(QString());
    ui.itemField->setText(QString());
    ui.amountBox->setText(QString());
    focusList();
    ui.positionPanel()->setText(positionPanelText(0, 0));
    ui.yourListScrollBar->setMax(0);
    m_ctx.state.yourListDocument.setSavedFlag(-1);
    return true;
}

void YourListCommands::deleteEntry() {
    YourList& list = m_ctx.state.yourList;
    const int p = m_ctx.ui.yourListBox->listIndex();
    if (list.count() == 0 || p < 0) {
        focusList();
        return;
    }
    const HistoryStep step(m_ctx, HistoryList::YourList, [&list, p] {
        return MainWindowText::tr("Delete \"%1\"").arg(list.at(p).item);
    });
    m_ctx.services.sounds->play(Cue::Delete);
    list.remove(p);
    showAfterRemoval(p);
}

void YourListCommands::removeEntries(const QList<int>& rows, const QString& stepText) {
    YourList& list = m_ctx.state.yourList;
    if (rows.isEmpty())
        return;
    const HistoryStep step(m_ctx, HistoryList::YourList, [&stepText] { return stepText; });
    m_ctx.services.sounds->play(Cue::Delete);
    const int selected = m_ctx.ui.yourListBox->listIndex();
    int removedAbove = 0;
    // From the bottom up, so each row still names its entry when its turn comes.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (*row < 0 || *row >= list.count())
            continue;
        if (*row < selected)
            ++removedAbove;
        list.remove(*row);
    }
    showAfterRemoval(std::max(selected - removedAbove, 0));
}

void YourListCommands::showAfterRemoval(int p) {
    YourList& list = m_ctx.state.yourList;
    // The item field normally marks the list changed as the editor is refilled, but not when it
    // already showed the same text (an entry read from a file with an empty item): a deleted
    // entry must never leave the list counted as saved.
    m_ctx.state.yourListDocument.setSavedFlag(0);

    const MainWindowControls& ui = m_ctx.ui;
    if (list.count() == 0) {
        emptyEditor();
        focusList();
        ui.positionPanel()->setText(positionPanelText(0, 0));
        return;
    }
    const int next = p < list.count() ? p : list.count() - 1;
    selectEntry(next);

    // Show the selected entry's columns once more, as the selection left them.
    const YourListEntry entry = list.at(next);
    ui.amountBox->setText(entry.amount);
    if (entry.amount.isEmpty())
        ui.amountSpinner->setCurrent(0);
    else if (const std::optional<int> value = EntryEditor::wholeNumberValue(entry.amount))
        ui.amountSpinner->setCurrent(*value);
    ui.unitBox->setText(entry.unit);
    ui.itemField->setText(entry.item);
    ui.noteBox->setText(entry.note);
    ui.categoryBox->setText(entry.category);
    focusList();
}

void YourListCommands::first() {
    const int n = m_ctx.state.yourList.count();
    if (n > 0) {
        m_ctx.services.sounds->play(Cue::Click);
        selectEntry(0);
    }
    focusList();
}

void YourListCommands::last() {
    const int n = m_ctx.state.yourList.count();
    if (n > 0) {
        m_ctx.services.sounds->play(Cue::Click);
        selectEntry(n - 1);
    }
    focusList();
}

void YourListCommands::up() {
    const int n = m_ctx.state.yourList.count();
    if (n > 0) {
        const int selected = m_ctx.ui.yourListBox->listIndex();
        if (selected < 0) {
            selectEntry(0);
        } else {
            m_ctx.services.sounds->play(Cue::Click);
            if (selected != 0)
                selectEntry(selected - 1);
        }
    }
    focusList();
}

void YourListCommands::down() {
    const int n = m_ctx.state.yourList.count();
    const int selected = m_ctx.ui.yourListBox->listIndex();
    if (n > 0 && selected != n - 1) {
        if (selected < 0) {
            selectEntry(0);
        } else {
            m_ctx.services.sounds->play(Cue::Click);
            selectEntry(selected + 1);
        }
    }
    focusList();
}

} // namespace tallyvan
