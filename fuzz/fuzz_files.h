#pragma once

// What the targets that read files share: a check that stops the run, and one work folder for the
// whole run, in memory when /dev/shm is there, so an input costs no disk writes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tallyvan::fuzz {

inline const char*& targetName() {
    static const char* name = "fuzz";
    return name;
}

inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", targetName(), what);
        std::abort();
    }
}

inline QDir& workDir() {
    static QTemporaryDir* dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tallyvan-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tallyvan-fuzz-XXXXXX");
        auto* made = new QTemporaryDir(base);
        require(made->isValid(), "cannot make the work folder");
        return made;
    }();
    static QDir qdir(dir->path());
    return qdir;
}

// Empties the work folder, folders in it included: what one input left (a copy kept in
// "damaged", say) must neither change how the next one reads nor pile up over a run.
inline void clearWorkDir() {
    QDir& dir = workDir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(dir.filePath(name)).removeRecursively();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write a work file");
    require(file.write(bytes) == bytes.size(), "short write of a work file");
}

} // namespace tallyvan::fuzz
