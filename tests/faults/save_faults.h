#pragma once

// Faults a save has to survive: a file system that is full, a folder that cannot be written to,
// and the process killed while the file is half written. Each test of a save takes the file's
// old bytes, injects a fault, runs the save and checks that the old file is still whole.
//
// Header only, so a suite that links the core alone can use it as well as a window suite.

#include "../fakes/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace tallyvan::faults {

// The names in `dir` other than `keep`: the scratch files a save left behind.
inline QStringList strayFiles(const QString& dir, const QStringList& keep) {
    QStringList stray;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (!keep.contains(name))
            stray.append(name);
    return stray;
}

// A small tmpfs of its own, so a test can fill it up or make it read-only without touching the
// machine's disks. Mounting needs root: where it is not possible, skipReason() says why and the
// test skips. The mount lives in a mount namespace of the test's own where the process may have
// one (a single-threaded process), so a crashed test leaves nothing mounted; otherwise it is
// unmounted when the object goes.
class ScratchFileSystem {
public:
    explicit ScratchFileSystem(qint64 bytes = 256 * 1024) {
        if (!m_dir.isValid()) {
            m_skipReason = QStringLiteral("cannot make a folder to mount on");
            return;
        }
        if (geteuid() != 0) {
            m_skipReason = QStringLiteral("mounting a small tmpfs needs root; the full-disk and "
                                          "read-only cases run in CI, which runs as root");
            return;
        }
        privateMounts();
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                  options.constData()) != 0) {
            m_skipReason = QStringLiteral("cannot mount a tmpfs here (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~ScratchFileSystem() {
        if (m_mounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ScratchFileSystem(const ScratchFileSystem&) = delete;
    ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    const QString& skipReason() const { return m_skipReason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Fills the file system until fewer than `leftBytes` bytes are free.
    bool fill(qint64 leftBytes = 0) {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        for (qint64 free = freeBytes(); free > leftBytes; free = freeBytes()) {
            const qint64 chunk = qMin<qint64>(block.size(), qMax<qint64>(free - leftBytes, 1));
            if (filler.write(block.constData(), chunk) <= 0)
                break;
        }
        return freeBytes() <= leftBytes;
    }

    qint64 freeBytes() const {
        struct statvfs info {};
        if (statvfs(QFile::encodeName(path()).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Read-only for everybody, root included.
    bool setReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", flags, nullptr) == 0;
    }

private:
    static void privateMounts() {
        static const bool done = [] {
            // Fails in a multi-threaded process: the mount is then shared and unmounted by hand.
            return unshare(CLONE_NEWNS) == 0 &&
                   mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        Q_UNUSED(done);
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_skipReason;
};

// Makes `dir` a folder where `fileName` may be changed but no file created (a shared folder).
// Root may create files anywhere, so a process that must feel the lock calls
// actAsOtherUser() first.
inline bool lockFolderForNewFiles(const QString& dir, const QString& fileName) {
    const QByteArray file = QFile::encodeName(dir + QLatin1Char('/') + fileName);
    const mode_t folderMode = geteuid() == 0 ? 0755 : 0555;
    return chmod(file.constData(), 0666) == 0 &&
           chmod(QFile::encodeName(dir).constData(), folderMode) == 0;
}

inline void unlockFolder(const QString& dir) {
    chmod(QFile::encodeName(dir).constData(), 0755);
}

// Run by root, leaves root for the unprivileged "nobody", so permissions hold for this process.
// Only for a child process: there is no way back.
inline bool actAsOtherUser() {
    if (geteuid() != 0)
        return true;
    const gid_t nobody = 65534;
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
}

// Runs `work` in a child process and returns its result (false when the child died). For a
// process that has no other threads, as killWhileSaving.
inline bool runInChild(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How a killed save ended.
struct KilledSave {
    bool killedMidway = false; // SIGKILL arrived while the file was being written
    QString problem;           // why not, when it did not
};

// Runs `save` in a child process that is killed with SIGKILL once it has written `afterBytes`
// bytes of one file: no file of the child may grow past that size, and the first write that would
// makes the child stop and wait for the parent's SIGKILL. A save that finishes without writing that
// much is not killed midway (the test then needs a larger save).
//
// The child only runs `save` and leaves with _exit: call it from a process that has no other
// threads (a core suite), since a fork copies only the calling thread.
inline KilledSave killWhileSaving(const std::function<bool()>& save, rlim_t afterBytes) {
    int ready[2];
    if (pipe(ready) != 0)
        return {false, QStringLiteral("pipe failed")};
    const pid_t child = fork();
    if (child < 0)
        return {false, QStringLiteral("fork failed")};
    if (child == 0) {
        close(ready[0]);
        static int readyFd = -1;
        readyFd = ready[1];
        struct sigaction stop {};
        stop.sa_handler = [](int) {
            const char byte = 'k';
            [[maybe_unused]] const ssize_t n = write(readyFd, &byte, 1);
            for (;;)
                pause();
        };
        sigaction(SIGXFSZ, &stop, nullptr);
        const rlimit limit{afterBytes, afterBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = save();
        _exit(saved ? 0 : 1);
    }
    close(ready[1]);
    char byte = 0;
    const ssize_t got = read(ready[0], &byte, 1);
    close(ready[0]);
    if (got == 1)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != 1)
        return {false, QStringLiteral("the save ended (status %1) before writing %2 bytes")
                           .arg(status)
                           .arg(qulonglong(afterBytes))};
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return {false, QStringLiteral("the child was not killed (status %1)").arg(status)};
    return {true, QString()};
}

} // namespace tallyvan::faults

// Skips the running test, with the reason, when `fs` could not be mounted.
#define TALLYVAN_REQUIRE_SCRATCH_FS(fs)                                                            \
    do {                                                                                           \
        if (!(fs).isMounted())                                                                     \
            QSKIP(qPrintable(QStringLiteral("full-disk and read-only cases skipped: ") +           \
                             (fs).skipReason()));                                                  \
    } while (false)
