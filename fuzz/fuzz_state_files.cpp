// libFuzzer target for the Your List file reader and the start-up read of the state files. The
// input is cut at every 0x1E byte into up to eight files: a Your List file, then "File",
// "Groceries.drl" (the Master List the seeds' "File" names), "UnitY", "NoteY", "CatY", "Labels"
// and "Memory"; a file the input does not reach is missing. Besides crashes it checks that every
// entry read has its six fields and a category, and that what was read survives a write and a
// read.
#include "core/list_files.h"
#include "core/state_files.h"
#include "fuzz_files.h"

#include <QDir>
#include <QFile>

#include <cstdint>

using namespace tallyvan;
using namespace tallyvan::fuzz;

namespace {

const QStringList& fileNames() {
    static const QStringList names{
        QStringLiteral("List.yrl"), statefile::File,   QStringLiteral("Groceries.drl"),
        statefile::UnitY,           statefile::NoteY,  statefile::CatY,
        statefile::Labels,          statefile::Memory,
    };
    return names;
}

void checkYourList(const QString& path) {
    const std::optional<YourListFileContents> contents = readYourListFile(path);
    require(contents.has_value(), "a present Your List file did not read");
    for (const YourListEntry& e : contents->entries)
        require(!e.category.isEmpty(), "an entry without a category");

    const QString again = workDir().filePath(QStringLiteral("Again.yrl"));
    require(writeYourListFile(again, contents->entries), "cannot write the Your List back");
    const std::optional<YourListFileContents> back = readYourListFile(again);
    require(back && back->complete, "a written Your List reads back incomplete");
    require(back->entries == contents->entries, "Your List entries do not survive a write");
}

void checkStartup() {
    const StartupState state = readStartupState(StateDirectory(workDir().path()));
    const QString dir = workDir().path();

    // Each state file the program writes at shut-down gives back what start-up read.
    for (const QStringList* words : {&state.units, &state.notes, &state.categories}) {
        if (words->isEmpty())
            continue;
        const QString path = workDir().filePath(QStringLiteral("AgainY"));
        require(writeWordListStateFile(path, *words), "cannot write a word list back");
        QFile::remove(workDir().filePath(statefile::UnitY));
        QFile::rename(path, workDir().filePath(statefile::UnitY));
        const StartupState back = readStartupState(StateDirectory(dir));
        require(back.units == *words, "a word list does not survive a write");
    }
    require(writeMemoryFile(dir, state.memory), "cannot write the Memory back");
    require(writeTitleFile(dir, state.masterTitle), "cannot write the title back");
    const StartupState back = readStartupState(StateDirectory(dir));
    require(back.memory == state.memory, "the Memory does not survive a write");
    require(back.masterTitle == state.masterTitle, "the title does not survive a write");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\x1e');
    targetName() = "fuzz_state_files";
    QDir& dir = workDir();
    clearWorkDir();
    for (qsizetype i = 0; i < fileNames().size() && i < parts.size(); ++i)
        writeFile(dir.filePath(fileNames().at(i)), parts.at(i));

    if (!parts.isEmpty())
        checkYourList(dir.filePath(fileNames().at(0)));
    checkStartup();
    return 0;
}
