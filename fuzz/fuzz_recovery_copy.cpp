// libFuzzer target for the recovery-copy reader: the input is a file left in the state folder by a
// run that ended without closing. Besides crashes and undefined behaviour (a count no integer
// holds, say) it checks that a copy read whole ties its lists to absolute paths or to none, that
// it survives a write and a read unchanged, and that the question asked about each of its lists
// can be put together.
#include "core/recovery_copy.h"
#include "fuzz_files.h"

#include <cstdint>

using namespace tallyvan;
using namespace tallyvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    targetName() = "fuzz_recovery_copy";
    const QString path = workDir().filePath(QStringLiteral("Recovery-1"));
    writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(path);
    if (!copy)
        return 0;
    require(copy->changed.isValid(), "a copy read whole has no time");
    for (const FiledMark* mark : {&copy->yourListFile, &copy->masterListFile})
        require(mark->path.isEmpty() || mark->path.startsWith(QLatin1Char('/')),
                "a copy ties a list to a relative path");

    const QString again = workDir().filePath(QStringLiteral("Recovery-2"));
    require(writeRecoveryCopy(again, *copy), "cannot write the copy back");
    const std::optional<RecoveryCopy> back = readRecoveryCopy(again);
    require(back.has_value(), "a written copy does not read back");
    require(*back == *copy, "a copy does not survive a write and a read");

    const QDateTime now = copy->changed;
    for (const RecoveredList list : {RecoveredList::Your, RecoveredList::Master})
        require(!restoreQuestion(*copy, list, now).isEmpty(), "an empty restore question");
    return 0;
}
