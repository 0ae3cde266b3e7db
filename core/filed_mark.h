#pragma once

#include <QByteArray>
#include <QString>

namespace tallyvan {

// What a list file held when this program last read or wrote it, so a change made elsewhere can
// be told from the program's own.
struct FiledMark {
    QString path; // absolute; empty when the list is in no file
    bool exists = false;
    QByteArray digest; // of the bytes

    friend bool operator==(const FiledMark&, const FiledMark&) = default;
};
FiledMark markFile(const QString& path);
// True when `path` is the file `mark` describes and its bytes are no longer the ones marked.
bool changedSinceMarked(const FiledMark& mark, const QString& path);

} // namespace tallyvan
