#include "your_list_commands.h"

#include "core/list_files.h"
#include "main_window/entry_editor.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "save_target.h"

#include <QLabel>
#include <QPushButton>

namespace tallyvan {

namespace {
const QString yourFilter = QStringLiteral("Your List(*.yrl)|*.yrl");
const QString yourExtension = QStringLiteral(".yrl");

// Nothing at start-up depends on Your List's title, so a name without ".yrl" simply shows whole.
QString yourListTitle(const QString& fileTitle) {
    return listTitleFromFileName(fileTitle, yourExtension).value_or(fileTitle);
}
} // namespace

YourListCommands::YourListCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {
    const MainWindowControls& ui = m_ctx.ui;
    connect(ui.SSCommand5, &QPushButton::clicked, this, &YourListCommands::open);
    connect(ui.SSCommand6, &QPushButton::clicked, this, &YourListCommands::saveAs);
    connect(ui.SSCommand8, &QPushButton::clicked, this, &YourListCommands::clear);
    connect(ui.SSCommand13, &QPushButton::clicked, this, &YourListCommands::deleteEntry);
    connect(ui.SSCommand16, &QPushButton::clicked, this, &YourListCommands::first);
    connect(ui.SSCommand18, &QPushButton::clicked, this, &YourListCommands::up);
    connect(ui.SSCommand19, &QPushButton::clicked, this, &YourListCommands::down);
    connect(ui.SSCommand17, &QPushButton::clicked, this, &YourListCommands::last);
}

QString YourListCommands::emptyPositionText(int count) {
    return QStringLiteral("item ") + QStringLiteral("0 ") + QStringLiteral(" of ") +
           QString::number(count);
}

void YourListCommands::focusList() {
    m_ctx.ui.List2->setFocus();
}

void YourListCommands::selectEntry(int i) {
    ListBox* list = m_ctx.ui.List2;
    if (list->listIndex() == i)
        emit list->click();
    else
        list->setListIndex(i);
}

void YourListCommands::emptyEditor() {
    const MainWindowControls& ui = m_ctx.ui;
    ui.TextBox2->setText(QString());
    ui.Combo1->setText(QString());
    ui.Text1->setText(QString());
    ui.Combo2->setText(QString());
    ui.Combo3->setText(QString());
}

void YourListCommands::open() {
    // Once the reminder is answered the old list goes, even if no file is chosen then; a save
    // asked for that did not happen keeps it, and nothing is opened.
    if (!clear())
        return;

    FileDialogRequest request;
    request.filter = yourFilter;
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

void YourListCommands::openChoice(const FileChoice& choice) {
    std::optional<YourListFileContents> contents = readYourListFile(choice.fullName);
    if (!contents) {
        focusList();
        return;
    }
    YourList& list = m_ctx.state.yourList;
    list.clear();
    list.appendMany(std::move(contents->entries));
    if (!contents->complete) {
        // The broken last entry is dropped; the list does not count as this file.
        focusList();
        return;
    }

    const MainWindowControls& ui = m_ctx.ui;
    const QString title = yourListTitle(choice.title);
    ui.Label5->setText(title);
    m_ctx.services.pump->pump();
    focusList();
    ui.listNamePanel()->clear();
    ui.positionPanel()->clear();
    if (list.count() > 0) {
        selectEntry(0);
    } else {
        ui.listNamePanel()->setText(title + QStringLiteral(" list"));
        ui.positionPanel()->setText(emptyPositionText(0));
    }
    m_ctx.state.YourListSaved = -1;
}

bool YourListCommands::saveAs() {
    if (m_ctx.state.yourList.count() == 0)
        return true;
    const std::optional<FileChoice> choice =
        chooseSaveTarget(m_ctx.services, m_ctx.ui.Label5->text(), yourFilter);
    if (!choice) {
        focusList();
        return false;
    }
    QString error;
    if (!writeYourListFile(choice->fullName, m_ctx.state.yourList.entries(), &error)) {
        reportSaveFailure(m_ctx.services, choice->fullName, error);
        focusList();
        return false;
    }
    m_ctx.ui.Label5->setText(yourListTitle(choice->title));
    focusList();
    m_ctx.state.YourListSaved = -1;
    return true;
}

bool YourListCommands::clear() {
    if (m_ctx.state.yourList.count() == 0) {
        focusList();
        return true;
    }
    if (m_ctx.state.YourListSaved == 0) {
        const MessageAnswer answer =
            m_ctx.services.messages->askYesNo(QStringLiteral("Save current Your List first?"),
                                              QStringLiteral("Reminder"), MessageAnswer::Yes);
        // No clears the list; Yes clears it only once it is safe in a file.
        if (answer == MessageAnswer::Yes && !saveAs()) {
            focusList();
            return false;
        }
    }
    const MainWindowControls& ui = m_ctx.ui;
    ui.Label5->setText(QStringLiteral("Untitled"));
    m_ctx.services.sounds->play(Cue::Insert);
    m_ctx.state.yourList.clear();
    // The spinner keeps its position.
    ui.Combo1->setText(QString());
    ui.Combo2->setText(QString());
    ui.Combo3->setText(QString());
    ui.Text1->setText(QString());
    ui.TextBox2->setText(QString());
    focusList();
    ui.positionPanel()->setText(emptyPositionText(0));
    ui.HScroll2->setMax(0);
    m_ctx.state.YourListSaved = -1;
    return true;
}

void YourListCommands::deleteEntry() {
    YourList& list = m_ctx.state.yourList;
    const int p = m_ctx.ui.List2->listIndex();
    if (list.count() == 0 || p < 0) {
        focusList();
        return;
    }
    m_ctx.services.sounds->play(Cue::Delete);
    list.remove(p);
    // The item field normally marks the list changed as the editor is refilled, but not when it
    // already showed the same text (an entry read from a file with an empty item): a deleted
    // entry must never leave the list counted as saved.
    m_ctx.state.YourListSaved = 0;

    const MainWindowControls& ui = m_ctx.ui;
    if (list.count() == 0) {
        emptyEditor();
        focusList();
        ui.positionPanel()->setText(emptyPositionText(0));
        return;
    }
    const int next = p < list.count() ? p : list.count() - 1;
    selectEntry(next);

    // Show the selected entry's columns once more, as the selection left them.
    const YourListEntry entry = list.at(next);
    ui.TextBox2->setText(entry.amount);
    if (entry.amount.isEmpty())
        ui.HScroll1->setCurrent(0);
    else if (const std::optional<int> value = EntryEditor::wholeNumberValue(entry.amount))
        ui.HScroll1->setCurrent(*value);
    ui.Combo1->setText(entry.unit);
    ui.Text1->setText(entry.item);
    ui.Combo2->setText(entry.note);
    ui.Combo3->setText(entry.category);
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
        const int selected = m_ctx.ui.List2->listIndex();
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
    const int selected = m_ctx.ui.List2->listIndex();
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
