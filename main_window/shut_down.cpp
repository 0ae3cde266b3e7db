#include "shut_down.h"

#include "context/main_context.h"
#include "core/state_files.h"
#include "main_window_text.h"
#include "master_list_commands.h"
#include "your_list_commands.h"

#include <QDir>
#include <QLabel>
#include <QStringList>

#include <utility>

namespace tallyvan {

namespace {
bool askBeforeClosing(MainContext& ctx, const QString& question) {
    return ctx.services.messages->askYesNo(question, MainWindowText::tr("Tallyvan reminder"),
                                           MessageAnswer::Yes) == MessageAnswer::Yes;
}

// Closing cannot be cancelled, so a list is dropped only after an explicit No: a Yes whose save
// did not happen (the dialog cancelled, the file not written) asks the same question again.
template <typename Save>
void askUntilSavedOrNo(MainContext& ctx, const QString& question, Save save) {
    while (askBeforeClosing(ctx, question)) {
        if (save())
            return;
    }
}

// Each state file is written whatever happened to the others; those that failed are named
// together once, before the program goes.
class StateFileWrites {
public:
    template <typename Write> void write(const QString& name, Write&& writeFile) {
        QString error;
        if (writeFile(&error))
            return;
        //: A state file's name and the reason it could not be written.
        m_failures.append(MainWindowText::tr("%1: %2").arg(name, error));
    }
    void reportTo(MessageBoxes& messages, const QString& dataDir) const {
        if (m_failures.isEmpty())
            return;
        messages.inform(
            MainWindowText::tr("These files in %1 could not be written:\n%2")
                .arg(QDir::toNativeSeparators(dataDir), m_failures.join(QLatin1Char('\n'))));
    }

private:
    QStringList m_failures;
};
} // namespace

void runShutDown(MainContext& ctx, MasterListCommands& masterList, YourListCommands& yourList) {
    MainWindowState& state = ctx.state;
    const QDir dataDir(state.dataDir);
    StateFileWrites writes;

    if (state.yourListDocument.savedFlag() == 0)
        askUntilSavedOrNo(ctx, MainWindowText::tr("Save current Your List?"),
                          [&] { return yourList.saveAs(); });

    // Written before the Master List question: a Master List saved under a new name now is
    // found at the next start by the name it had.
    const QString title = ctx.state.masterListDocument.title();
    writes.write(statefile::File,
                 [&](QString* error) { return writeTitleFile(state.dataDir, title, error); });

    if (state.masterListDocument.savedFlag() == 0)
        askUntilSavedOrNo(ctx, MainWindowText::tr("Save current Master List?"),
                          [&] { return masterList.saveAs(); });

    const std::pair<const QString&, const SortedStringList&> wordLists[] = {
        {statefile::UnitY, state.units},
        {statefile::NoteY, state.notes},
        {statefile::CatY, state.categories}};
    for (const auto& wordList : wordLists) {
        // Named copies: clang does not let a lambda capture structured bindings.
        const QString& name = wordList.first;
        const SortedStringList& list = wordList.second;
        writes.write(name, [&](QString* error) {
            return writeWordListStateFile(dataDir.filePath(name), list.items(), error);
        });
    }
    writes.write(statefile::Memory, [&](QString* error) {
        return writeMemoryFile(state.dataDir, state.memorized.records(), error);
    });

    writes.reportTo(*ctx.services.messages, state.dataDir);
}

} // namespace tallyvan
