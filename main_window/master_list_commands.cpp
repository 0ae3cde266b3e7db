#include "master_list_commands.h"

#include "core/list_files.h"
#include "core/regular_file.h"
#include "core/sample_lists.h"
#include "core/state_files.h"
#include "list_file_marks.h"
#include "main_window_text.h"
#include "platform/list_box.h"
#include "save_target.h"
#include "undo_history.h"
#include "windows/add_in_item_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace tallyvan {

namespace {
// Translated where it is used: a namespace-scope text is made before any translation is loaded.
QString masterFilter() {
    return MainWindowText::tr("Master List") + QStringLiteral("(*.drl)|*.drl");
}
const QString masterExtension = QStringLiteral(".drl");
// The title of a list without a file is a value: the "File" state file stores it.
const QString untitled = QStringLiteral("Untitled");

// The item a run of the Add-in Item window added, when it added exactly one.
std::optional<QString> singleAddedItem(const QStringList& before, const QStringList& after) {
    if (after.size() != before.size() + 1)
        return std::nullopt;
    qsizetype row = 0;
    while (row < before.size() && before.at(row) == after.at(row))
        ++row;
    return after.at(row);
}
} // namespace

MasterListCommands::MasterListCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.newMasterListButton, &QPushButton::clicked, this, &MasterListCommands::newList);
    connect(ui.openMasterListButton, &QPushButton::clicked, this, &MasterListCommands::open);
    connect(ui.saveMasterListButton, &QPushButton::clicked, this, &MasterListCommands::saveAs);
    connect(ui.clearMasterListButton, &QPushButton::clicked, this, &MasterListCommands::clear);
    connect(ui.deleteMasterItemButton, &QPushButton::clicked, this,
            &MasterListCommands::deleteItem);
    connect(ui.addNewItemButton, &QPushButton::clicked, this, &MasterListCommands::addNewItem);
}

QString MasterListCommands::policePath() const {
    return QDir(m_ctx.state.dataDir).filePath(statefile::Police);
}

void MasterListCommands::focusList() {
    m_ctx.ui.masterListBox->setFocus();
}

MasterListCommands::Reminder MasterListCommands::remindAndSave() {
    if (m_ctx.state.masterListDocument.savedFlag() != 0)
        return Reminder::NotAsked;
    const MessageAnswer answer = m_ctx.services.messages->askYesNo(
        MainWindowText::tr("Current Master List has changed. Save first?"),
        MainWindowText::tr("Reminder"), MessageAnswer::Yes);
    if (answer != MessageAnswer::Yes)
        return Reminder::No;
    return saveAs() ? Reminder::Saved : Reminder::NotSaved;
}

void MasterListCommands::emptyList() {
    m_ctx.state.masterListDocument.setSavedFlag(-1);
    m_ctx.state.masterList.clear();
    focusList();
    // An "Untitled" list is in no file: the old one is neither saved over nor reloaded.
    m_ctx.state.masterListDocument.untie();
    m_ctx.state.masterListDocument.setTitle(untitled);
}

void MasterListCommands::newList() {
    // The user asked for the list to be kept: if that save did not happen, nothing is thrown away.
    if (remindAndSave() == Reminder::NotSaved) {
        focusList();
        return;
    }
    emptyList();
    clearHistory(m_ctx, HistoryList::MasterList);
    addNewItem();
}

void MasterListCommands::open() {
    // Yes saves and stops here: the user opens again once the list is safe.
    const Reminder reminder = remindAndSave();
    if (reminder == Reminder::Saved || reminder == Reminder::NotSaved) {
        focusList();
        return;
    }

    FileDialogRequest request;
    request.filter = masterFilter();
    const std::optional<FileChoice> choice = m_ctx.services.files->getOpenFile(request);
    if (!choice) {
        focusList();
        return;
    }
    openChoice(*choice, nullptr);
}

void MasterListCommands::openPath(const QString& path) {
    const Reminder reminder = remindAndSave();
    if (reminder == Reminder::Saved || reminder == Reminder::NotSaved) {
        focusList();
        return;
    }
    openChoice(fileChoiceForPath(path), nullptr);
}

bool MasterListCommands::reloadFrom(const QString& path, QString* damage) {
    QString told;
    const bool read = openChoice(fileChoiceForPath(path), &told);
    if (damage)
        *damage = told;
    return read;
}

bool MasterListCommands::addMissing(SortedStringList& list, const QStringList& words) {
    bool added = false;
    for (const QString& word : words) {
        if (list.indexOfExact(word) < 0) {
            list.insert(word);
            added = true;
        }
    }
    return added;
}

void MasterListCommands::openSample(const QString& folder, const SampleList& sample) {
    const Reminder reminder = remindAndSave();
    if (reminder == Reminder::Saved || reminder == Reminder::NotSaved) {
        focusList();
        return;
    }
    QString error;
    std::optional<SampleListContents> contents = readSampleList(folder, sample.name, &error);
    if (!contents) {
        m_ctx.services.messages->inform(
            MainWindowText::tr("The sample list could not be opened.\n%1").arg(error));
        focusList();
        return;
    }
    MainWindowState& state = m_ctx.state;
    {
        // Unlike Open, one step: a sample chosen by mistake must not cost the list it replaced.
        const HistoryStep step(m_ctx, HistoryList::MasterList, [&sample] {
            return MainWindowText::tr("Open sample \"%1\"")
                .arg(QString(sample.caption).remove(QLatin1Char('&')));
        });
        state.masterList.setItems(std::move(contents->items));
        // Never tied to the shipped file: a save goes through Save As. Unsaved, so the closing
        // asks: saved under "Untitled", the next start would not find it.
        state.masterListDocument.untie();
        state.masterListDocument.setTitle(untitled);
        state.masterListDocument.markChanged();
    }
    // The word lists have no history: what their tools do to them, an add here does too.
    if (addMissing(state.categories, contents->categories))
        state.CategoryListSaved = false;
    if (addMissing(state.units, contents->units))
        writeScratchCopy(*m_ctx.services.messages, QDir(state.dataDir).filePath(statefile::Units),
                         state.units.items(), m_unitsScratchFailureTold);
    focusList();
}

bool MasterListCommands::openChoice(const FileChoice& choice, QString* reloadDamage) {
    // Read in full before touching the list: a file that cannot be read to its end (only blanks
    // after the last record, for one) leaves the open list, its titles and its flag as they were;
    // a list read in part is not the file's list.
    QString error;
    std::optional<ItemListFileContents> contents = readItemListFile(choice.fullName, &error);
    // The copy comes first: a list loaded from a damaged file may be saved over it.
    QString damageText;
    if (contents && contents->damaged) {
        const QString kept = keepDamagedCopy(
            m_ctx.state.dataDir, QFileInfo(choice.fullName).fileName(), contents->bytes);
        damageText = damagedListFileText(choice.fullName, kept, contents->complete);
    }
    // A reload is not the user's doing: a box for each change made elsewhere would never end.
    if (reloadDamage) {
        *reloadDamage = damageText;
        damageText.clear();
    }
    if (!contents || !contents->complete) {
        if (!damageText.isEmpty())
            m_ctx.services.messages->inform(damageText);
        // A pipe or a device picked by mistake, or a file too large: said, not waited on. A file
        // gone or a folder leaves the list quietly, as ever, and so does a reload.
        else if (!contents && !reloadDamage && isRefusedKindOfFile(choice.fullName))
            m_ctx.services.messages->inform(
                MainWindowText::tr("%1 could not be opened.\n%2")
                    .arg(QDir::toNativeSeparators(choice.fullName), error));
        focusList();
        return false;
    }
    const bool empty = contents->items.isEmpty();
    m_ctx.state.masterList.setItems(std::move(contents->items));
    emit fileTaken(choice.fullName);
    clearHistory(m_ctx, HistoryList::MasterList);

    if (!empty) {
        if (const std::optional<QString> title =
                listTitleFromFileName(choice.title, masterExtension)) {
            m_ctx.state.masterListDocument.setTitle(*title);
            m_ctx.state.yourListDocument.setTitle(*title);
            m_ctx.state.masterListDocument.setSavedFlag(-1);
        } else {
            // A name without ".drl": the titles show it whole, but the next start looks for
            // the title followed by ".drl", which does not hold this list. Counting it as unsaved
            // makes the closing question offer to save it where the next start finds it.
            m_ctx.state.masterListDocument.setTitle(choice.title);
            m_ctx.state.yourListDocument.setTitle(choice.title);
            m_ctx.state.masterListDocument.setSavedFlag(0);
        }
        m_ctx.state.masterListDocument.tieTo(markFile(choice.fullName));
        emit filed();
    }
    focusList();
    if (!damageText.isEmpty())
        m_ctx.services.messages->inform(damageText);
    return true;
}

bool MasterListCommands::saveAs() {
    const std::optional<FileChoice> choice =
        chooseSaveTarget(m_ctx.services, m_ctx.state.masterListDocument.title(), masterFilter());
    if (!choice) {
        focusList();
        return false;
    }
    return writeTo(*choice);
}

bool MasterListCommands::saveBack() {
    const ListDocument& document = m_ctx.state.masterListDocument;
    if (!document.isTied())
        return saveAs();
    return writeTo(fileChoiceForPath(document.file().path));
}

bool MasterListCommands::writeTo(const FileChoice& target) {
    if (!confirmOverwriteChanged(m_ctx.services, m_ctx.state.masterListDocument.file(),
                                 target.fullName)) {
        focusList();
        return false;
    }
    QString error;
    if (!writeItemListFile(target.fullName, m_ctx.state.masterList.items(), &error)) {
        reportSaveFailure(m_ctx.services, target.fullName, error);
        focusList();
        return false;
    }
    emit fileTaken(target.fullName);
    // An empty list is written, but leaves the title and the saved-flag as they were.
    if (m_ctx.state.masterList.count() == 0) {
        remarkIfSame(m_ctx.state.masterListDocument, target.fullName);
        focusList();
        return true;
    }
    // A name without ".drl" is a copy: the title keeps naming the file the next start reloads,
    // and unsaved changes there are still asked about at closing.
    if (const std::optional<QString> title = listTitleFromFileName(target.title, masterExtension)) {
        m_ctx.state.masterListDocument.setTitle(*title);
        m_ctx.state.masterListDocument.setSavedFlag(-1);
        m_ctx.state.masterListDocument.tieTo(markFile(target.fullName));
        emit filed();
    } else {
        remarkIfSame(m_ctx.state.masterListDocument, target.fullName);
    }
    focusList();
    return true;
}

void MasterListCommands::clear() {
    if (m_ctx.state.masterList.count() == 0) {
        focusList();
        return;
    }
    m_ctx.services.sounds->play(Cue::Insert);
    if (remindAndSave() == Reminder::NotSaved) {
        focusList();
        return;
    }
    const HistoryStep step(m_ctx, HistoryList::MasterList,
                           [] { return MainWindowText::tr("Clear Master List"); });
    emptyList();
}

void MasterListCommands::deleteItem() {
    ListBox* list = m_ctx.ui.masterListBox;
    if (m_ctx.state.masterList.count() == 0) {
        // Marks the list changed, so the next New, Open, Clear or closing asks about it.
        focusList();
        m_ctx.state.masterListDocument.setSavedFlag(0);
        return;
    }
    const int row = list->listIndex();
    if (row < 0) {
        focusList();
        return;
    }
    HistoryStep step(m_ctx, HistoryList::MasterList, [this, row] {
        return MainWindowText::tr("Delete \"%1\"").arg(m_ctx.state.masterList.at(row));
    });
    step.markWritesScratchCopy();
    m_ctx.services.sounds->play(Cue::Delete);
    // Only the item with the focus rectangle goes, however many are selected.
    m_ctx.state.masterList.removeAt(row);
    writeScratchCopy(*m_ctx.services.messages, policePath(), m_ctx.state.masterList.items(),
                     m_ctx.state.policeFailureTold);
    focusList();
    m_ctx.state.masterListDocument.setSavedFlag(0);
}

void MasterListCommands::addNewItem() {
    HistoryStep step(m_ctx, HistoryList::MasterList,
                     [] { return MainWindowText::tr("Add new items"); });
    step.markWritesScratchCopy();
    const QStringList before = m_ctx.state.masterList.items();
    m_ctx.services.sounds->play(Cue::Click);
    AddInItemWindow window(
        m_ctx.state.masterList, [this] { m_ctx.state.masterListDocument.markChanged(); },
        policePath(), *m_ctx.services.messages, m_ctx.window);
    window.exec();
    if (const std::optional<QString> added =
            singleAddedItem(before, m_ctx.state.masterList.items()))
        step.setText(MainWindowText::tr("Add \"%1\"").arg(*added));
}

} // namespace tallyvan
