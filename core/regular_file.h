#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;
class QIODevice;

namespace tallyvan {

// The most the program reads of one file. A list of a million entries takes some 60 MB, so real
// lists stay far below it; a file that never ends, or a huge one picked by mistake, costs a
// message instead of all the memory.
inline constexpr qint64 kFileReadLimit = 256LL * 1024 * 1024;
// For the state files that hold a handful of fields: the recent files, the labels, the print font.
inline constexpr qint64 kSmallFileReadLimit = 1024 * 1024;

// Opens `path` for reading into `file` when it is a regular file, following links. A pipe, a
// device, a socket or a folder is refused at once: nothing waits for a writer that may never come.
// False, with the reason in `error`, when the file cannot be opened or is not a regular file.
bool openRegularFile(QFile& file, const QString& path, QString* error);

// The whole content of `path`, read as openRegularFile opens it; nullopt, with the reason in
// `error`, when it cannot be opened or read, or holds more than `limit` bytes.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* error);

// True when something is at `path` that the readers refuse for what it is, not for a fault of the
// moment: a pipe, a device or a socket, or a regular file over `limit` bytes. Only looks at it.
bool isRefusedKindOfFile(const QString& path, qint64 limit = kFileReadLimit);

// The text for a file over `limit` bytes.
QString fileTooLargeText(const QString& path, qint64 limit);

// Writes all of `bytes` to `device`. A write that takes only part of them is not success: the
// rest is written again, so the device either takes everything or says why not (a full disk
// gives its own reason on the next write). False, with `error`, when a byte did not go in.
[[nodiscard]] bool writeWhole(QIODevice& device, QByteArrayView bytes, QString* error);

} // namespace tallyvan
