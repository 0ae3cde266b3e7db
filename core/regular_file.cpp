#include "core/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tallyvan {

namespace {

void setError(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// The descriptor of `path` open for reading, or -1 with `error` set. Opened without blocking, so
// a pipe with no writer does not hold the caller up before it is known to be a pipe; a regular
// file then reads as usual.
int openRegular(const QString& path, QString* error, qint64* size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemError(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int reason = errno;
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        if (folder)
            setError(error, QCoreApplication::translate("FileErrors", "%1 is a folder")
                                .arg(QDir::toNativeSeparators(path)));
        else if (info.st_mode != 0)
            setError(error, QCoreApplication::translate("FileErrors", "%1 is not a regular file")
                                .arg(QDir::toNativeSeparators(path)));
        else
            setError(error, systemError(reason));
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        setError(error, systemError(errno));
        ::close(fd);
        return -1;
    }
    if (size)
        *size = qint64(info.st_size);
    return fd;
}

} // namespace

bool isRefusedKindOfFile(const QString& path, qint64 limit) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    return !S_ISREG(info.st_mode) || qint64(info.st_size) > limit;
}

QString fileTooLargeText(const QString& path, qint64 limit) {
    return QCoreApplication::translate("FileErrors", "%1 is larger than %2 MB")
        .arg(QDir::toNativeSeparators(path))
        .arg(limit / (1024 * 1024));
}

bool openRegularFile(QFile& file, const QString& path, QString* error) {
    const int fd = openRegular(path, error, nullptr);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        setError(error, file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* error) {
    qint64 size = 0;
    const int fd = openRegular(path, error, &size);
    if (fd < 0)
        return std::nullopt;
    if (size > limit) {
        ::close(fd);
        setError(error, fileTooLargeText(path, limit));
        return std::nullopt;
    }
    // One byte over the size the file had when opened: a read into it that finds the end shows
    // the file read whole without moving the bytes to a larger buffer.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // The file grew while it was read (or says 0 bytes, as files under /proc do).
            if (have > limit)
                break;
            bytes.resize(std::min(limit + 1, std::max(have * 2, have + 64 * 1024)));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(error, systemError(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        have += n;
    }
    ::close(fd);
    if (have > limit) {
        setError(error, fileTooLargeText(path, limit));
        return std::nullopt;
    }
    bytes.truncate(have);
    return bytes;
}

bool writeWhole(QIODevice& device, QByteArrayView bytes, QString* error) {
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = device.write(data, left);
        if (n <= 0) {
            const auto* file = qobject_cast<const QFileDevice*>(&device);
            const bool hasReason =
                file ? file->error() != QFileDevice::NoError : !device.errorString().isEmpty();
            setError(error, hasReason ? device.errorString()
                                      : QCoreApplication::translate(
                                            "FileErrors", "only %1 of %2 bytes could be written")
                                            .arg(bytes.size() - left)
                                            .arg(bytes.size()));
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace tallyvan
