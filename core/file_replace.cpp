#include "core/file_replace.h"

#include "core/regular_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

// The file a save of `path` changes: the end of a chain of symbolic links, or `path` itself when
// the chain loops or is too long (the save then fails on the link, which says why).
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// A name no list pattern can show: hidden, and without the dots of the target's extensions.
QString scratchTemplate(const QFileInfo& target) {
    QString name = target.fileName();
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return target.dir().filePath(kSaveScratchPrefix + name + QLatin1String("-XXXXXX"));
}

QFileDevice::Permissions permissionsForNewFile() {
    // The umask can only be read by setting it; nothing else in the program changes it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    if (mode & S_IRUSR)
        permissions |= QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        permissions |= QFileDevice::WriteUser;
    return permissions;
}

void syncFolder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // the rename is on the disk too; where it is not, the old file still is
    ::close(fd);
}

bool writeAllAt(int fd, const char* data, qsizetype size, qint64 offset, int* failure) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *failure = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Sets aside the disk space for the file to grow to `size` without changing what it reads, so a
// full disk stops the save before a byte has been written over.
bool reserveSpace(int fd, qint64 from, qint64 size, int* failure) {
    if (size <= from)
        return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(from), off_t(size - from)) == 0)
        return true;
    // A file system that cannot reserve space is written without the reservation.
    if (errno == EOPNOTSUPP || errno == ENOSYS)
        return true;
    *failure = errno;
    return false;
}

bool writeInPlace(const QString& target, const QByteArray& bytes, QString* error) {
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    // Only a regular file is changed in place: reading a pipe or a device for its old bytes would
    // never end.
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, QCoreApplication::translate("FileErrors", "%1 is not a regular file")
                            .arg(QDir::toNativeSeparators(target)));
        return false;
    }
    if (info.st_size > kFileReadLimit) {
        setError(error, fileTooLargeText(target, kFileReadLimit));
        return false;
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return false;
    }
    // Bytes that stay as they are are not written, so they are never at risk.
    qsizetype same = 0;
    const qsizetype common = std::min(old.size(), bytes.size());
    while (same < common && old.at(same) == bytes.at(same))
        ++same;

    const int fd = file.handle();
    int failure = 0;
    if (!reserveSpace(fd, old.size(), bytes.size(), &failure)) {
        setError(error, systemError(failure));
        return false;
    }
    bool written = writeAllAt(fd, bytes.constData() + same, bytes.size() - same, same, &failure);
    if (written && bytes.size() < old.size() && ::ftruncate(fd, off_t(bytes.size())) != 0) {
        failure = errno;
        written = false;
    }
    if (written && ::fsync(fd) != 0) {
        failure = errno;
        written = false;
    }
    if (!written) {
        // The old bytes are still in memory: put them back, as far as the disk lets us.
        int ignored = 0;
        if (writeAllAt(fd, old.constData() + same, old.size() - same, same, &ignored) &&
            ::ftruncate(fd, off_t(old.size())) == 0)
            ::fsync(fd);
        setError(error, systemError(failure));
        return false;
    }
    return true;
}

} // namespace

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                 QString* error) {
    const QFileInfo target(finalTarget(path));
    // A pipe or a device is never replaced by a file (nor, as root, a device node in /dev).
    if (target.exists() && !target.isDir() && !target.isFile()) {
        setError(error, QCoreApplication::translate("FileErrors", "%1 is not a regular file")
                            .arg(QDir::toNativeSeparators(target.filePath())));
        return false;
    }
    if (target.exists() && (target.isDir() || !target.isWritable())) {
        setError(
            error,
            target.isDir()
                ? QCoreApplication::translate("FileErrors", "%1 is a folder").arg(target.filePath())
                : QCoreApplication::translate("FileErrors", "Existing file %1 is not writable")
                      .arg(QDir::toNativeSeparators(target.filePath())));
        return false;
    }

    QTemporaryFile scratch(scratchTemplate(target));
    if (!scratch.open()) {
        const int reason = errno;
        if (reason == EACCES && target.exists()) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            return write(buffer) && writeInPlace(target.filePath(), buffer.data(), error);
        }
        setError(error, scratch.errorString());
        return false;
    }
    if (!scratch.setPermissions(target.exists() ? target.permissions() : permissionsForNewFile())) {
        setError(error, scratch.errorString());
        return false;
    }
    if (!write(scratch))
        return false;
    // The last buffered bytes can still fail to go in: a cut-off file must not replace the old.
    if (!scratch.flush()) {
        setError(error, scratch.errorString());
        return false;
    }
    if (::fsync(scratch.handle()) != 0) {
        setError(error, systemError(errno));
        return false;
    }
    if (::rename(QFile::encodeName(scratch.fileName()).constData(),
                 QFile::encodeName(target.filePath()).constData()) != 0) {
        setError(error, systemError(errno));
        return false;
    }
    scratch.setAutoRemove(false); // its name is the target's now
    syncFolder(target.path());
    return true;
}

int removeStaleSaveScratchFiles(const QString& dir, const QDateTime& now) {
    const QDir folder(dir);
    const QDateTime before = now.addSecs(-60);
    int removed = 0;
    const QFileInfoList candidates = folder.entryInfoList(
        {kSaveScratchPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& info : candidates) {
        if (info.lastModified() < before && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace tallyvan
