#pragma once

#include "memorized_list.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tallyvan {

namespace statefile {
inline const QString File = QStringLiteral("File");
inline const QString Police = QStringLiteral("Police");
inline const QString UnitY = QStringLiteral("UnitY");
inline const QString NoteY = QStringLiteral("NoteY");
inline const QString CatY = QStringLiteral("CatY");
inline const QString Labels = QStringLiteral("Labels");
inline const QString Labels2 = QStringLiteral("Labels2");
inline const QString Units = QStringLiteral("Units");
inline const QString Notes = QStringLiteral("Notes");
inline const QString Memory = QStringLiteral("Memory");
inline const QString DefFont = QStringLiteral("DefFont");
inline const QString ShopOrder = QStringLiteral("ShopOrder");
} // namespace statefile

// The program's data directory with a listing of its ordinary files taken once. A name counts as
// present only when the listing holds it exactly (letter case included), so a name read from a
// file is never turned into a path unless it is one of the directory's own files.
class StateDirectory {
public:
    explicit StateDirectory(const QString& path);

    const QString& path() const { return m_path; }
    bool isPresent(const QString& name) const;
    // Absolute path of `name` in this directory (no check of presence).
    QString filePath(const QString& name) const;

private:
    QString m_path;
    QSet<QString> m_names;
};

// What start-up found wrong with a file it read: one that is there but could not be read (it is
// then never written over, so nothing is lost), or one read with damage (its bytes as they were
// are kept in the "damaged" folder before anything is written over it).
struct StateFileNote {
    enum class Kind { Unreadable, Damaged };
    Kind kind = Kind::Damaged;
    QString name;
    QString reason;           // Unreadable: why
    QString keptAs;           // Damaged: the copy's path, empty when no copy could be made
    int longItemsDropped = 0; // Damaged word lists: items too long to be a unit, note or category
};

// Items longer than this in "UnitY", "NoteY" and "CatY" are left out: no unit, note or category
// is that long, and a stray megabyte would otherwise stay in the list for good.
constexpr qsizetype kLongestWordListItem = 4096;

// Everything start-up reads from the state files, in start state where a file is missing.
struct StartupState {
    QString masterTitle = QStringLiteral("Untitled");
    QStringList masterItems; // unsorted, as read
    QStringList units;
    QStringList notes;
    QStringList categories;
    QString unitsFileLabel;
    QString notesFileLabel;
    QList<MemorizedRecord> memory;
    QList<StateFileNote> problems; // in the order the files were read
    QStringList shopOrder;         // empty: the categories go alphabetically
};

// The one message start-up shows about `notes`; empty when there is nothing to say.
QString startupNotesText(const QList<StateFileNote>& notes);

// At most this many copies, of at most this many bytes together, stay in the "damaged" folder
// (beyond them only while each is the newest copy of its file): a list that keeps changing on
// disk while damaged would fill it otherwise.
constexpr qsizetype kDamagedCopiesKept = 16;
constexpr qint64 kDamagedFolderBytes = 4 * 1024 * 1024;

// Keeps `bytes`, the content of the damaged file `name`, in the "damaged" folder of `dirPath`
// under a name of its own (the file's name, a time stamp, ".damaged"), unless a copy with the
// same bytes is there already; older copies then go as far as the limits above ask. The path of
// the copy; empty when it could not be written.
// `madeNow`, when given, tells whether this call wrote the copy (false when one was there).
[[nodiscard]] QString keepDamagedCopy(const QString& dirPath, const QString& name,
                                      const QByteArray& bytes, bool* madeNow = nullptr);

// The message telling the user that the list file `path` was read with damage and where its
// bytes as they were are kept (`keptAs`, empty when no copy could be made). `loaded`: what could
// be read was loaded; otherwise the file was not opened.
QString damagedListFileText(const QString& path, const QString& keptAs, bool loaded);

// True, with the reason in `error`, when `path` is there but cannot be read: a state file the
// program could not read is never written over, so the user's data in it stays recoverable.
bool isUnreadableFile(const QString& path, QString* error = nullptr);

// Reads "File" (and the Master List it names), "UnitY", "NoteY", "CatY", "Labels", "Memory" and
// "ShopOrder" in that order. A missing, unreadable or broken file leaves what was read before it.
StartupState readStartupState(const StateDirectory& dir);

// Each write replaces the file atomically; false with `error` on failure, the old file intact.
[[nodiscard]] bool writeTitleFile(const QString& dirPath, const QString& title,
                                  QString* error = nullptr);
// "UnitY", "NoteY", "CatY": one record per item; an empty list as one record holding "".
[[nodiscard]] bool writeWordListStateFile(const QString& filePath, const QStringList& items,
                                          QString* error = nullptr);
// "Memory": five texts per record; an empty list as one record holding "".
[[nodiscard]] bool writeMemoryFile(const QString& dirPath, const QList<MemorizedRecord>& records,
                                   QString* error = nullptr);
// "ShopOrder": one record per category name. No order at all is a file without records, since
// the empty text is a category name that can be placed like any other.
[[nodiscard]] bool writeShopOrderFile(const QString& dirPath, const QStringList& order,
                                      QString* error = nullptr);

} // namespace tallyvan
