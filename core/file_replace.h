#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class QIODevice;

namespace tallyvan {

// The scratch files of a save start with this hidden prefix, so no list or word-list pattern
// ("*.drl*", "*.unt*") ever shows one and start-up can tell its own leftovers from a user's files.
inline constexpr QLatin1StringView kSaveScratchPrefix{".tallyvan-"};

// Replaces `path` with what `write` puts in the device it is given: the bytes go to a scratch file
// beside `path`, are flushed to the disk and renamed over it, so a reader finds either the old file
// or the new one. The file keeps its permissions; a new one gets the usual ones for the user's
// umask. A symbolic link is followed, as an editor would.
//
// Where the folder lets the file be changed but no file be created there (a shared folder), the
// file is changed in place instead: the bytes are first made in memory and space is set aside for
// them, then only the part that differs is written over, the file cut to its new size and flushed
// to the disk. A failure on the way puts the old bytes back. Only a kill or a power loss during
// that one write can still leave a file whose head is new and whose tail is old.
//
// `write` returns false, with `error` set, when the bytes did not all go in: the old file then
// stays as it was. On any failure `error` says why.
[[nodiscard]] bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                               QString* error);

// Removes the scratch files of saves that were cut off (the program killed) in `dir`, those last
// changed before `now` less a minute: a younger one may still belong to a save that is running.
// Nothing else is touched. Returns how many were removed.
int removeStaleSaveScratchFiles(const QString& dir,
                                const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace tallyvan
