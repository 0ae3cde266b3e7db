#pragma once

// Things that stand where a file is expected and never end a read: a pipe nobody writes to, a
// link to one, a link to a device that gives bytes for ever. Each must cost a read its failure,
// never a wait.
//
// Header only, for the core suites and the window suites alike.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tallyvan::faults {

enum class OddFile { Pipe, LinkToPipe, LinkToZeroDevice };

inline void addOddFileColumn() {
    QTest::addColumn<OddFile>("odd");
}

inline const char* oddFileName(OddFile odd) {
    switch (odd) {
    case OddFile::Pipe:
        return "a pipe";
    case OddFile::LinkToPipe:
        return "a link to a pipe";
    case OddFile::LinkToZeroDevice:
        return "a link to /dev/zero";
    }
    return "?";
}

// Puts `odd` at `path`; a pipe a link points to is made beside it, named `path` + ".pipe".
inline bool makeOddFile(OddFile odd, const QString& path) {
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (odd) {
    case OddFile::Pipe:
        return mkfifo(name.constData(), 0600) == 0;
    case OddFile::LinkToPipe: {
        const QByteArray pipe = name + ".pipe";
        ::unlink(pipe.constData());
        return mkfifo(pipe.constData(), 0600) == 0 &&
               symlink(pipe.constData(), name.constData()) == 0;
    }
    case OddFile::LinkToZeroDevice:
        return symlink("/dev/zero", name.constData()) == 0;
    }
    return false;
}

// For a process with threads, where a read cannot be run in a child: a read that waits on one of
// `pipes` (the pipes a test made, never a device) is given a writer that goes away at once once
// `patienceMs` have passed, so it ends on an empty read and the test goes on to fail instead of
// hanging. hadToStepIn() tells whether that was needed.
class PipeWatchdog {
public:
    explicit PipeWatchdog(QStringList pipes, int patienceMs = 10000)
        : m_pipes(std::move(pipes)), m_thread([this, patienceMs] { run(patienceMs); }) {}
    ~PipeWatchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool hadToStepIn() const { return m_steppedIn.load(); }

private:
    void run(int patienceMs) {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(patienceMs), [this] { return m_stop; }))
            return;
        while (!m_stop) {
            for (const QString& pipe : m_pipes) {
                // Read and write: never waits, and counts as the writer a blocked open waits for.
                const int fd =
                    ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_steppedIn = true;
                    ::close(fd);
                }
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
        }
    }

    QStringList m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_steppedIn{false};
    std::thread m_thread;
};

} // namespace tallyvan::faults

Q_DECLARE_METATYPE(tallyvan::faults::OddFile)
