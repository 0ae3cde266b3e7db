// libFuzzer target for the "Recent" state file, which File > Open Recent is built from.
// Besides crashes it checks that what was read holds at most the kept number of entries, each
// with a path, that it survives a write and a read, and that adding a file puts it first once.
#include "core/recent_files.h"
#include "fuzz_files.h"

#include <cstdint>

using namespace tallyvan;
using namespace tallyvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    targetName() = "fuzz_recent_files";
    const QString path = workDir().filePath(RecentFiles::fileName());
    writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    RecentFiles recent;
    recent.read(path);
    require(recent.entries().size() <= RecentFiles::kMaxEntries, "more entries than are kept");
    for (const RecentFiles::Entry& entry : recent.entries())
        require(!entry.path.isEmpty(), "an entry without a path");

    const QString again = workDir().filePath(QStringLiteral("RecentAgain"));
    require(recent.write(again), "cannot write the recent files back");
    RecentFiles back;
    back.read(again);
    require(back.entries() == recent.entries(), "the recent files do not survive a write");

    if (!recent.entries().isEmpty()) {
        const RecentFiles::Entry last = recent.entries().last();
        back.add(last.kind, last.path);
        require(back.entries().first() == last, "an added file is not first");
        require(back.entries().count(last) == 1, "an added file is there twice");
        require(back.entries().size() <= RecentFiles::kMaxEntries, "adding grew past the limit");
    }
    return 0;
}
