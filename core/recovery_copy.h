#pragma once

#include "filed_mark.h"
#include "memorized_list.h"
#include "your_list.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

// What a crash must not lose: each list with unsaved changes, with its title, and the state the
// shut-down would have written. The lists are implicitly shared, so taking one costs no copy and
// it can be written on another thread while the window goes on changing its own.
struct RecoveryCopy {
    QDateTime changed; // the last change it holds

    // Each list with the file it is tied to, as it was when last read or written there, so a
    // restored list is still that file's list. Copies written before lists were tied carry none.
    bool hasYourList = false;
    QString yourListTitle;
    FiledMark yourListFile;
    QList<YourListEntry> yourList;

    bool hasMasterList = false;
    QString masterListTitle;
    FiledMark masterListFile;
    QStringList masterList;

    QStringList units;
    QStringList notes;
    QStringList categories;
    QList<MemorizedRecord> memory;

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

// Replaces `path` atomically with `copy` in the record format; false with `error` on failure.
[[nodiscard]] bool writeRecoveryCopy(const QString& path, const RecoveryCopy& copy,
                                     QString* error = nullptr);
// nullopt when the file cannot be read or is not a whole recovery copy (a copy cut short is not
// offered: it could be mistaken for the list).
std::optional<RecoveryCopy> readRecoveryCopy(const QString& path, QString* error = nullptr);

enum class RecoveredList { Your, Master };
// The question asked at start for one list of a copy, with its title, size and time filled in.
// `now` decides whether the day needs naming.
QString restoreQuestion(const RecoveryCopy& copy, RecoveredList list, const QDateTime& now);

} // namespace tallyvan
