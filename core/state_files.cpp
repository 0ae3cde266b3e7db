/*
 * Loads the saved state at start-up and writes it back file by file. readStartupState passes one
 * StartupState through a reader for each file; a reader opens a file only when the directory
 * listing taken beforehand holds its name, fills its own fields and appends a StateFileNote about
 * trouble it reports. The bytes of a file noted as damaged are copied to the "damaged" folder
 * during the reading itself, and startupNotesText turns the notes into one message. The writers
 * first ask isUnreadableFile about their target and leave it alone when it cannot be read, then
 * give saveRecords a callback that produces the records.
 */
#include "core/state_files.h"

#include "core/record_file.h"
#include "core/regular_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tallyvan {

StateDirectory::StateDirectory(const QString& path) : m_path(path) {
    // Ordinary files only: directories, sockets, pipes and broken links never count as present
    // (reading a pipe named "Memory" would wait forever). Hidden files count: the names come from
    // the program's own writes, and a list saved as ".drl" must be found again.
    const QStringList names =
        QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    // The set is not refreshed: a file created after this point counts as absent until a new
    // StateDirectory is made.
    m_names = QSet<QString>(names.cbegin(), names.cend());
}

bool StateDirectory::isPresent(const QString& name) const {
    return m_names.contains(name);
}

QString StateDirectory::filePath(const QString& name) const {
    return QDir(m_path).filePath(name);
}

namespace {

// Keeps the "damaged" folder within kDamagedCopiesKept copies and kDamagedFolderBytes, oldest
// copies going first. The newest copy of each file is never removed, nor `keep` (the one just
// made): each damaged file keeps at least the last bytes it was read with.
void trimDamagedFolder(const QDir& folder, const QString& keep) {
    // Group 1 is the name keepDamagedCopy started from, without the stamp and the optional number:
    // "Memory-<date>-<time>-2.damaged" gives "Memory". Copies are grouped by it, so this pattern
    // and the names built there must change together.
    static const QRegularExpression copyName(
        QStringLiteral("^(.*)-\\d{8}-\\d{6}(-\\d+)?\\.damaged$"));
    QFileInfoList copies =
        folder.entryInfoList({QStringLiteral("*.damaged")}, QDir::Files, QDir::NoSort);
    // Newest first; equal times by name, the later number first.
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    qint64 bytes = 0;
    for (const QFileInfo& copy : copies)
        bytes += copy.size();
    QSet<QString> newestOf;
    QList<QFileInfo> removable;
    // The copies come newest first, so the first one met for a file is its newest and is not put
    // up for removal. Prepending the others turns the order round, and the oldest ends up in
    // front.
    for (const QFileInfo& copy : copies) {
        const QRegularExpressionMatch match = copyName.match(copy.fileName());
        const QString file = match.hasMatch() ? match.captured(1) : copy.fileName();
        if (newestOf.contains(file) && copy.absoluteFilePath() != keep)
            removable.prepend(copy); // oldest first
        newestOf.insert(file);
    }
    qsizetype count = copies.size();
    // Removal stops as soon as both limits hold: of 18 small copies the two oldest removable ones
    // go and 16 stay. When the removable ones run out first, the folder stays over its limits.
    for (const QFileInfo& copy : std::as_const(removable)) {
        if (count <= kDamagedCopiesKept && bytes <= kDamagedFolderBytes)
            break;
        // A copy that cannot be removed still takes up its place, so the totals stay as they are
        // and the next oldest is tried.
        if (!QFile::remove(copy.absoluteFilePath()))
            continue;
        --count;
        bytes -= copy.size();
    }
}

} // namespace

QString keepDamagedCopy(const QString& dirPath, const QString& name, const QByteArray& bytes,
                        bool* madeNow) {
    // Set before anything can return, so the caller reads false after a failure as well as when an
    // equal copy was found.
    if (madeNow)
        *madeNow = false;
    QDir folder(QDir(dirPath).filePath(QStringLiteral("damaged")));
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    // Dots would let a list pattern such as "*.drl*" find the copy.
    QString base = name;
    base.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QStringList earlier =
        folder.entryList({base + QStringLiteral("-*.damaged")}, QDir::Files);
    // The bytes decide whether a copy is reused, and comparing sizes first avoids reading files
    // that cannot match. A file that stays damaged in the same way therefore gets one copy, not
    // another at each start.
    for (const QString& copy : earlier) {
        QFile file(folder.filePath(copy));
        if (file.size() == bytes.size() && file.open(QIODevice::ReadOnly) &&
            file.readAll() == bytes)
            return file.fileName();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // NewOnly makes the open fail when the name is taken, so an earlier copy is never overwritten.
    // A second, different copy made within the same second gets "-1" after the stamp, and after
    // 100 failed names the function gives up with an empty path.
    for (int n = 0; n < 100; ++n) {
        const QString copy =
            folder.filePath(n == 0 ? QStringLiteral("%1-%2.damaged").arg(base, stamp)
                                   : QStringLiteral("%1-%2-%3.damaged").arg(base, stamp).arg(n));
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // The flush brings out a write error that buffering would hide, such as a full disk,
        // before the copy is reported as made. Older copies are trimmed only after that, so a
        // failed attempt costs none of them.
        if (file.write(bytes) == bytes.size() && file.flush()) {
            file.close();
            if (madeNow)
                *madeNow = true;
            trimDamagedFolder(folder, QFileInfo(copy).absoluteFilePath());
            return copy;
        }
        // A copy written only in part is removed, so it cannot stand for the whole file later.
        file.remove();
        return QString();
    }
    return QString();
}

QString damagedListFileText(const QString& path, const QString& keptAs, bool loaded) {
    QString text =
        loaded ? QCoreApplication::translate("StateFiles",
                                             "%1 was damaged; what could be read was loaded.")
               : QCoreApplication::translate("StateFiles", "%1 was damaged and was not opened.");
    // Each sentence gets its path before the two are joined. Filling them in afterwards would take
    // a "%1" inside the first path for a place marker.
    text = text.arg(QDir::toNativeSeparators(path));
    text += keptAs.isEmpty()
                ? QCoreApplication::translate("StateFiles",
                                              " A copy of it as it was could not be kept.")
                : QCoreApplication::translate("StateFiles", " The file as it was is kept as %1.")
                      .arg(QDir::toNativeSeparators(keptAs));
    return text;
}

bool isUnreadableFile(const QString& path, QString* error) {
    const QFileInfo info(path);
    // exists() follows links and is false for a broken one, so the link itself is asked about too.
    // A broken link goes on to the open below and is reported as unreadable, while a path with
    // nothing at it returns false and may be created by a writer.
    if (!info.exists() && !info.isSymLink())
        return false;
    if (info.isDir()) {
        if (error)
            *error = QCoreApplication::translate("FileErrors", "it is a folder");
        return true;
    }
    // A pipe or a device in its place is not read (that could wait for ever) and not replaced.
    QFile file;
    QString reason;
    if (openRegularFile(file, path, &reason)) {
        // A file can open and still fail on its first read, so one byte is tried. The error state
        // decides, not the number of bytes: an empty file gives no byte and no error, and counts
        // as readable.
        if (file.read(1).size() >= 0 && file.error() == QFileDevice::NoError)
            return false;
        reason = file.errorString();
    }
    if (error)
        *error = QCoreApplication::translate("FileErrors",
                                             "it could not be read (%1), so it was left as it is "
                                             "and the changes were not saved to it")
                     .arg(reason);
    return true;
}

QString startupNotesText(const QList<StateFileNote>& notes) {
    QStringList lines;
    for (const StateFileNote& note : notes) {
        if (note.kind == StateFileNote::Kind::Unreadable) {
            // Both texts go in with a single arg() call, so a "%2" in the file's name is not
            // replaced by the reason.
            lines.append(QCoreApplication::translate(
                             "StateFiles", "\"%1\" could not be read (%2). It will be left as it "
                                           "is: changes to what it holds will not be saved to it.")
                             .arg(note.name, note.reason));
            continue;
        }
        QString line = QCoreApplication::translate(
                           "StateFiles", "\"%1\" was damaged; what could be read was loaded.")
                           .arg(note.name);
        if (note.longItemsDropped > 0)
            line += QCoreApplication::translate(
                        "StateFiles", " %1 item(s) longer than %2 characters were left out.")
                        .arg(note.longItemsDropped)
                        .arg(kLongestWordListItem);
        line +=
            note.keptAs.isEmpty()
                ? QCoreApplication::translate("StateFiles",
                                              " A copy of it as it was could not be kept.")
                : QCoreApplication::translate("StateFiles", " The file as it was is kept as %1.")
                      .arg(QDir::toNativeSeparators(note.keptAs));
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Opens a present state file; false when it is missing from the listing or cannot be read, in
// which case a note says why.
bool openPresent(const StateDirectory& dir, const QString& name, RecordReader& reader,
                 StartupState& state) {
    // A missing file is normal, as on a first start: it leaves no note, and the caller's start
    // values stand.
    if (!dir.isPresent(name))
        return false;
    QString error;
    if (reader.open(dir.filePath(name), &error))
        return true;
    state.problems.append(StateFileNote{StateFileNote::Kind::Unreadable, name, error, {}, 0});
    return false;
}

// Copies the bytes the reader holds instead of reading the file again, so the copy matches what
// was found damaged even if the file has changed on disk since.
void noteDamage(const StateDirectory& dir, const QString& name, const RecordReader& reader,
                StartupState& state, int longItemsDropped = 0) {
    state.problems.append(StateFileNote{StateFileNote::Kind::Damaged,
                                        name,
                                        {},
                                        keepDamagedCopy(dir.path(), name, reader.bytes()),
                                        longItemsDropped});
}

// Every field until the end of the file, each as text; a failed read ends the list and counts
// as damage.
QStringList readAllFields(RecordReader& reader, bool anyKind, bool& broken) {
    // `broken` is only ever set here, not cleared, so callers start it at false. The fields read
    // before the failure are still returned.
    QStringList fields;
    while (!reader.atEnd()) {
        std::optional<QString> field = anyKind ? reader.readAnyAsText() : reader.readText();
        if (!field) {
            broken = true;
            break;
        }
        fields.append(std::move(*field));
    }
    return fields;
}

// `n` any-kind fields turned into text; nullopt when the file ends first.
std::optional<QStringList> readRecordAsTexts(RecordReader& reader, int n) {
    QStringList fields;
    fields.reserve(n);
    for (int i = 0; i < n; ++i) {
        std::optional<QString> field = reader.readAnyAsText();
        if (!field)
            return std::nullopt;
        fields.append(std::move(*field));
    }
    return fields;
}

void readMasterList(const StateDirectory& dir, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, statefile::File, reader, state) || reader.atEnd())
        return;
    std::optional<QString> title = reader.readAnyAsText();
    if (!title)
        return;
    state.masterTitle = *title;
    // What follows the title counts only for telling damage apart.
    while (!reader.atEnd() && reader.readAny()) {
    }
    if (reader.damaged())
        noteDamage(dir, statefile::File, reader, state);
    // The title comes from a file: it names a file only when the listing holds that exact name.
    const QString masterName = state.masterTitle + QStringLiteral(".drl");
    // With the title "Weekly" this looks for "Weekly.drl". A title such as "../other" matches no
    // entry of the listing, so nothing outside the directory is opened; the title is kept and the
    // list stays empty.
    RecordReader master;
    if (!openPresent(dir, masterName, master, state))
        return;
    bool broken = false;
    state.masterItems = readAllFields(master, false, broken);
    if (broken || master.damaged())
        noteDamage(dir, masterName, master, state);
}

QStringList readWordList(const StateDirectory& dir, const QString& name, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, name, reader, state))
        return QStringList();
    bool broken = false;
    QStringList items = readAllFields(reader, true, broken);
    const qsizetype before = items.size();
    // An item of exactly 4096 characters stays and one of 4097 goes. A drop counts as damage even
    // when the file read well, because the next save writes the shortened list and only the kept
    // copy would still hold the item.
    items.removeIf([](const QString& item) {
        return item.size() > kLongestWordListItem || isNulOnlyText(item);
    });
    const int dropped = int(before - items.size());
    if (broken || dropped > 0 || reader.damaged())
        noteDamage(dir, name, reader, state, dropped);
    return items;
}

void readLabels(const StateDirectory& dir, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, statefile::Labels, reader, state))
        return;
    bool broken = false;
    while (!reader.atEnd()) {
        const std::optional<QStringList> labels = readRecordAsTexts(reader, 2);
        if (!labels) {
            broken = true;
            break;
        }
        // Each full pair replaces the one before, so the last wins: the fields A, B, C, D leave C
        // and D. A fifth field alone leaves them in place and marks the file as damaged.
        state.unitsFileLabel = labels->at(0);
        state.notesFileLabel = labels->at(1);
    }
    if (broken || reader.damaged())
        noteDamage(dir, statefile::Labels, reader, state);
}

void readMemory(const StateDirectory& dir, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, statefile::Memory, reader, state))
        return;
    bool broken = false;
    while (!reader.atEnd()) {
        // Records have no count of their own; five fields in a row make one. Twelve fields give
        // two records, and the two left over are dropped and mark the file as damaged.
        const std::optional<QStringList> r = readRecordAsTexts(reader, 5);
        if (!r) {
            // An incomplete last record adds nothing; only the one record holding the empty text
            // of an empty list is not damage.
            broken = !(state.memory.isEmpty() && reader.bytes() == QByteArrayLiteral("\"\"\r\n"));
            break;
        }
        state.memory.append(MemorizedRecord{r->at(0), r->at(1), r->at(2), r->at(3), r->at(4)});
    }
    if (broken || reader.damaged())
        noteDamage(dir, statefile::Memory, reader, state);
}

} // namespace

// The readers do not depend on each other's success, so one bad file does not stop the rest. The
// order of the calls is also the order of the lines in the start-up message.
StartupState readStartupState(const StateDirectory& dir) {
    StartupState state;
    readMasterList(dir, state);
    state.units = readWordList(dir, statefile::UnitY, state);
    state.notes = readWordList(dir, statefile::NoteY, state);
    state.categories = readWordList(dir, statefile::CatY, state);
    readLabels(dir, state);
    readMemory(dir, state);
    state.shopOrder = readWordList(dir, statefile::ShopOrder, state);
    return state;
}

bool writeTitleFile(const QString& dirPath, const QString& title, QString* error) {
    const QString path = QDir(dirPath).filePath(statefile::File);
    // This check has to come before saveRecords, which replaces the file: content that could not
    // be read would be lost for good. A missing file passes and is created.
    if (isUnreadableFile(path, error))
        return false;
    return saveRecords(
        path, [&](RecordWriter& writer) { writer.writeTextRecord(title); }, error);
}

bool writeWordListStateFile(const QString& filePath, const QStringList& items, QString* error) {
    if (isUnreadableFile(filePath, error))
        return false;
    return saveRecords(
        filePath,
        [&](RecordWriter& writer) {
            for (const QString& item : items)
                writer.writeTextRecord(item);
            if (items.isEmpty())
                writer.writeTextRecord(QString());
        },
        error);
}

bool writeMemoryFile(const QString& dirPath, const QList<MemorizedRecord>& records,
                     QString* error) {
    const QString path = QDir(dirPath).filePath(statefile::Memory);
    if (isUnreadableFile(path, error))
        return false;
    return saveRecords(
        path,
        [&](RecordWriter& writer) {
            // readMemory fills a MemorizedRecord by position from five fields, so this order must
            // stay that of the struct's members; otherwise saved texts come back in the wrong
            // fields.
            for (const MemorizedRecord& r : records)
                writer.writeTextRecord(QStringList{r.amount, r.unit, r.item, r.note, r.category});
            // readMemory compares the whole file with the bytes of this one record to know an
            // empty list from a cut-off one. Writing anything else here would make an empty list
            // look damaged at the next start.
            if (records.isEmpty())
                writer.writeTextRecord(QString());
        },
        error);
}

bool writeShopOrderFile(const QString& dirPath, const QStringList& order, QString* error) {
    const QString path = QDir(dirPath).filePath(statefile::ShopOrder);
    if (isUnreadableFile(path, error))
        return false;
    return saveRecords(
        path,
        [&](RecordWriter& writer) {
            for (const QString& name : order)
                writer.writeTextRecord(name);
        },
        error);
}

} // namespace tallyvan
