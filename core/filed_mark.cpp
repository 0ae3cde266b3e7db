#include "core/filed_mark.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tallyvan {

FiledMark markFile(const QString& path) {
    FiledMark mark;
    if (path.isEmpty())
        return mark;
    mark.path = QFileInfo(path).absoluteFilePath();
    QFile file(mark.path);
    if (!file.open(QIODevice::ReadOnly))
        return mark;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return mark;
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
