#include "tools/word_list_editor.h"

#include "core/list_files.h"
#include "core/sorted_string_list.h"
#include "core/state_files.h"
#include "platform/combo_box.h"
#include "tools/file_list_box.h"
#include "windows/save_target.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace tallyvan {

namespace {
// A data value, not a caption: the label's text is written to "Labels" when the window closes.
const QString untitled = QStringLiteral("Untitled");

// The editor speaks for the tools window: its texts are in the window's context.
QString windowText(const char* source) {
    return QCoreApplication::translate("tallyvan::UnitsNotesToolsWindow", source);
}

void removeEvery(SortedStringList& list, const QString& text) {
    for (int row = list.indexOfExact(text); row >= 0; row = list.indexOfExact(text))
        list.removeAt(row);
}

// A box cleared of its items shows no text either.
void clearBox(SortedStringList& items, ComboBox* box) {
    items.clear();
    box->setCurrentIndex(-1);
    box->setText(QString());
}
} // namespace

QString WordListKind::filter() const {
    // Only the description is read; the patterns are what the dialog filters by.
    return windowText(filterName) + QStringLiteral("(*%1)|*%1").arg(extension);
}

const WordListKind& WordListKind::units() {
    static const WordListKind kind{
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "%1 has been added to the units list."),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "%1 has been removed from the units list."),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "You may begin adding items to your new units list"),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "This unit already is in the list."),
        statefile::Units,
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Save changes to Units List?"),
        QStringLiteral(".unt"),
        QStringLiteral("*.unt*"),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Units List"),
        1,
    };
    return kind;
}

const WordListKind& WordListKind::notes() {
    static const WordListKind kind{
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "%1 has been added to the notes list."),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "%1 has been removed from the notes list."),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                          "You may begin adding items to your new notes list"),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "This note already is in the list."),
        statefile::Notes,
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Save changes to Notes List?"),
        QStringLiteral(".nts"),
        QStringLiteral("*.nts*"),
        QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Notes List"),
        3,
    };
    return kind;
}

WordListEditor::WordListEditor(const WordListKind& kind, const Services& services,
                               const QString& dataDir, MainWordList main, WordListControls controls,
                               std::function<void(int)> showTab, bool& scratchFailureReported,
                               QObject* parent)
    : QObject(parent), m_kind(kind), m_services(services), m_dataDir(dataDir), m_main(main),
      m_ui(controls), m_showTab(std::move(showTab)),
      m_scratchFailureReported(scratchFailureReported) {}

void WordListEditor::focusRemoveBox() {
    // Open and Save end here from the other tab: a box on a page not shown takes no keys, so its
    // page comes forward first.
    m_showTab(m_kind.newListTab);
    m_ui.removeBox->setFocus();
}

void WordListEditor::writeStateFile() {
    writeScratchCopy(*m_services.messages, QDir(m_dataDir).filePath(m_kind.stateFileName),
                     m_main.items->items(), m_scratchFailureReported);
}

void WordListEditor::add() {
    // Taken exactly as typed: spaces and letter case are part of the item.
    const QString text = m_ui.entryField->text();
    if (text.isEmpty()) {
        m_services.beep->beep();
        m_ui.entryField->setFocus();
        return;
    }
    if (m_main.items->indexOfExact(text) >= 0) {
        m_services.messages->inform(windowText(m_kind.duplicateMessage));
        m_ui.entryField->clear();
        m_ui.entryField->setFocus();
        return;
    }
    m_services.sounds->play(Cue::Click);
    m_ui.removeMessageLabel->clear();
    m_main.items->insert(text);
    m_ui.copy->insert(text);
    m_ui.addMessageLabel->setText(windowText(m_kind.addedText).arg(text));
    writeStateFile();
    m_ui.entryField->clear();
    m_ui.entryField->setFocus();
    m_saved = 0;
}

void WordListEditor::remove() {
    const QString text = m_ui.removeBox->text();
    if (text.isEmpty()) {
        m_services.beep->beep();
        focusRemoveBox();
        return;
    }
    if (m_ui.copy->indexOfExact(text) < 0) {
        m_services.messages->inform(QCoreApplication::translate(
            "tallyvan::UnitsNotesToolsWindow", "Cannot remove an item that is not in the list."));
        m_ui.removeBox->setText(QString());
        focusRemoveBox();
        return;
    }
    m_services.sounds->play(Cue::Delete);
    m_ui.addMessageLabel->clear();
    // A list read from a file may hold the item more than once: every copy goes.
    removeEvery(*m_main.items, text);
    removeEvery(*m_ui.copy, text);
    m_ui.removeMessageLabel->setText(windowText(m_kind.removedText).arg(text));
    writeStateFile();
    m_saved = 0;
    focusRemoveBox();
    m_ui.removeBox->setCurrentIndex(-1);
    m_ui.removeBox->setText(QString());
}

void WordListEditor::newList() {
    // The list that is replaced is not asked about: the main window keeps none of it.
    m_services.sounds->play(Cue::Click);
    m_ui.fileNameLabel->setText(untitled);
    m_ui.entryField->clear();
    clearBox(*m_ui.copy, m_ui.removeBox);
    clearBox(*m_main.items, m_main.box);
    m_saved = 0;
    // The tab first: a box on a page not shown cannot take the focus.
    m_showTab(m_kind.newListTab);
    m_ui.entryField->setFocus();
    m_ui.addMessageLabel->setText(windowText(m_kind.newListText));
}

void WordListEditor::open() {
    const QString name = m_ui.fileList->selectedName();
    if (name.isEmpty()) {
        m_ui.fileList->setFocus();
        return;
    }
    m_services.sounds->play(Cue::Insert);
    // Read whole before anything is cleared: a file that cannot be read leaves the list as it
    // was.
    const QString path = QDir(m_dataDir).filePath(name);
    QString error;
    // A read that fails part-way (only blanks after the last record) still gave every item.
    std::optional<ItemListFileContents> contents = readItemListFile(path, &error);
    if (!contents) {
        m_services.messages->inform(QCoreApplication::translate("tallyvan::UnitsNotesToolsWindow",
                                                                "%1 could not be opened.\n%2")
                                        .arg(QDir::toNativeSeparators(path), error));
        m_ui.fileList->setFocus();
        return;
    }
    // The copy comes first: the list may be saved over the file it came from.
    const QString damageText =
        contents->damaged
            ? damagedListFileText(path, keepDamagedCopy(m_dataDir, name, contents->bytes), true)
            : QString();
    clearBox(*m_ui.copy, m_ui.removeBox);
    clearBox(*m_main.items, m_main.box);
    // Sorted once: the main window's list takes the copy's order as it stands.
    m_ui.copy->setItems(std::move(contents->items));
    m_main.items->setItems(*m_ui.copy);
    m_saved = -1;
    m_ui.fileNameLabel->setText(listTitleFromFileName(name, m_kind.extension).value_or(name));
    focusRemoveBox();
    if (!damageText.isEmpty())
        m_services.messages->inform(damageText);
}

void WordListEditor::takeSavedName(const FileChoice& choice) {
    if (const std::optional<QString> title =
            listTitleFromFileName(choice.title, m_kind.extension)) {
        m_ui.fileNameLabel->setText(*title);
        m_saved = -1;
    }
}

void WordListEditor::save() {
    m_services.sounds->play(Cue::Click);
    const std::optional<FileChoice> choice =
        chooseSaveTarget(m_services, m_ui.fileNameLabel->text(), m_kind.filter());
    if (!choice) {
        focusRemoveBox();
        return;
    }
    QString error;
    if (!writeItemListFile(choice->fullName, m_ui.copy->items(), &error)) {
        reportSaveFailure(m_services, choice->fullName, error);
        focusRemoveBox();
        return;
    }
    takeSavedName(*choice);
    focusRemoveBox();
}

WordListEditor::Closing WordListEditor::askOnClosing() {
    if (m_saved != 0)
        return Closing::GoOn;
    const MessageAnswer answer = m_services.messages->show(MessageRequest{
        windowText(m_kind.closingQuestion),
        QCoreApplication::translate("tallyvan::UnitsNotesToolsWindow", "Tallyvan reminder"),
        MessageButtons::YesNoCancel, MessageIcon::Question, MessageAnswer::Yes});
    if (answer == MessageAnswer::Cancel)
        return Closing::Stop;
    if (answer != MessageAnswer::Yes)
        return Closing::GoOn;

    m_services.sounds->play(Cue::Click);
    FileDialogRequest request;
    request.fileName = m_ui.fileNameLabel->text();
    request.filter = m_kind.filter();
    request.filterIndex = 2;
    // The program asks nothing here, so the dialog itself must not replace a file unasked.
    request.dialogConfirmsOverwrite = true;
    const std::optional<FileChoice> choice = m_services.files->getSaveFile(request);
    if (!choice)
        return Closing::GoOn;
    QString error;
    if (!writeItemListFile(choice->fullName, m_ui.copy->items(), &error)) {
        reportSaveFailure(m_services, choice->fullName, error);
        return Closing::Stop;
    }
    takeSavedName(*choice);
    return Closing::GoOn;
}

} // namespace tallyvan
