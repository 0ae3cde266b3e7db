#include "core/filed_mark.h"

#include "core/regular_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tallyvan {

FiledMark markFile(const QString& path) {
    FiledMark mark;
    if (path.isEmpty())
        return mark;
    mark.path = QFileInfo(path).absoluteFilePath();
    // Only a regular file is a list's file: a pipe or a device put in its place would never let
    // the digest end.
    QFile file;
    if (!openRegularFile(file, mark.path, nullptr))
        return mark;
    // Only tells a change from the program's own bytes, so the quickest strong hash Qt has: every
    // save and every look at a change digests the whole file, and SHA-256 took as long as the
    // save itself.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            return mark;
        if (n == 0)
            break;
        total += n;
        if (total > kFileReadLimit)
            return mark; // no reader of ours would take it either
        hash.addData(QByteArrayView(block.constData(), n));
    }
    mark.exists = true;
    mark.digest = hash.result();
    return mark;
}

bool changedSinceMarked(const FiledMark& mark, const QString& path) {
    if (mark.path.isEmpty() || QFileInfo(path).absoluteFilePath() != mark.path)
        return false;
    const FiledMark now = markFile(path);
    return now.exists != mark.exists || now.digest != mark.digest;
}

} // namespace tallyvan
