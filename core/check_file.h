#pragma once

#include "core/entry_identity.h"

#include <QList>
#include <QString>

#include <optional>

namespace tallyvan {

// The checks of one list file, kept in a file of their own in the "Checks" folder of the state
// folder, named after the list file's path, so a list opened again (after a restart, or on a
// second machine's copy of the state) finds its checks. The list file is never touched: it stays
// the classic record file every copy of the program reads.
//
// Records: "Checks" and the format version, the list file's path, then one (item, occurrence)
// pair per checked entry. A pair that does not read costs only itself.
struct CheckFile {
    QString listPath;
    QList<EntryIdentity> checked;

    friend bool operator==(const CheckFile&, const CheckFile&) = default;
};

// The file, inside `checksFolder`, holding the checks of the list file `listPath`.
QString checkFilePath(const QString& checksFolder, const QString& listPath);

// Makes the folder `path` goes into, as the files kept beside a list's checks need; false with
// the reason in `error` when it cannot be made.
[[nodiscard]] bool makeFolderFor(const QString& path, QString* error = nullptr);

// The checks kept for `listPath`; nullopt when there are none or the file is not theirs (another
// list's, by a clash of names, or not a check file at all). `damaged` says pairs were passed
// over.
std::optional<CheckFile> readCheckFile(const QString& path, const QString& listPath,
                                       bool* damaged = nullptr);

// Replaces the file whole, or leaves it as it was and says why. A file that is there but cannot
// be read is never written over. With no checks the file is removed.
[[nodiscard]] bool writeCheckFile(const QString& path, const CheckFile& checks,
                                  QString* error = nullptr);

} // namespace tallyvan
