#pragma once

// Reading and writing a test's files byte for byte, and a full disk without root.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <csignal>

namespace tallyvan {

// The file's bytes, or "<missing>" when it cannot be read, so a comparison names the failure.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// One record a line, each text quoted, in UTF-8: a word list as the program writes it.
inline QByteArray records(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += '"' + text.toUtf8() + "\"\r\n";
    return bytes;
}

// While it lives, no regular file can grow beyond `bytes`: a full disk that even root cannot
// write past.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_saved = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = m_saved && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
    bool m_saved = false;
    bool m_active = false;
};

} // namespace tallyvan
