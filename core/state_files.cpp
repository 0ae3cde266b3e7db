#include "core/state_files.h"

#include "core/record_file.h"

#include <QDir>

namespace tallyvan {

StateDirectory::StateDirectory(const QString& path) : m_path(path) {
    // Ordinary files only: directories, sockets, pipes and broken links never count as present
    // (reading a pipe named "Memory" would wait forever). Hidden files count: the names come from
    // the program's own writes, and a list saved as ".drl" must be found again.
    const QStringList names =
        QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    m_names = QSet<QString>(names.cbegin(), names.cend());
}

bool StateDirectory::isPresent(const QString& name) const {
    return m_names.contains(name);
}

QString StateDirectory::filePath(const QString& name) const {
    return QDir(m_path).filePath(name);
}

namespace {

// Opens a present state file; false when it is missing from the listing or cannot be read.
bool openPresent(const StateDirectory& dir, const QString& name, RecordReader& reader) {
    return dir.isPresent(name) && reader.open(dir.filePath(name));
}

// Every field until the end of the file, each as text; a failed read ends the list.
QStringList readAllFields(RecordReader& reader, bool anyKind) {
    QStringList fields;
    while (!reader.atEnd()) {
        std::optional<QString> field = anyKind ? reader.readAnyAsText() : reader.readText();
        if (!field)
            break;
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
    if (!openPresent(dir, statefile::File, reader) || reader.atEnd())
        return;
    std::optional<QString> title = reader.readAnyAsText();
    if (!title)
        return;
    state.masterTitle = *title;
    // The title comes from a file: it names a file only when the listing holds that exact name.
    RecordReader master;
    if (openPresent(dir, state.masterTitle + QStringLiteral(".drl"), master))
        state.masterItems = readAllFields(master, false);
}

QStringList readWordList(const StateDirectory& dir, const QString& name) {
    RecordReader reader;
    return openPresent(dir, name, reader) ? readAllFields(reader, true) : QStringList();
}

void readLabels(const StateDirectory& dir, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, statefile::Labels, reader))
        return;
    while (!reader.atEnd()) {
        const std::optional<QStringList> labels = readRecordAsTexts(reader, 2);
        if (!labels)
            break;
        state.unitsFileLabel = labels->at(0);
        state.notesFileLabel = labels->at(1);
    }
}

void readMemory(const StateDirectory& dir, StartupState& state) {
    RecordReader reader;
    if (!openPresent(dir, statefile::Memory, reader))
        return;
    while (!reader.atEnd()) {
        const std::optional<QStringList> r = readRecordAsTexts(reader, 5);
        if (!r)
            break; // an incomplete last record (the empty-list marker among them) adds nothing
        state.memory.append(MemorizedRecord{r->at(0), r->at(1), r->at(2), r->at(3), r->at(4)});
    }
}

} // namespace

StartupState readStartupState(const StateDirectory& dir) {
    StartupState state;
    readMasterList(dir, state);
    state.units = readWordList(dir, statefile::UnitY);
    state.notes = readWordList(dir, statefile::NoteY);
    state.categories = readWordList(dir, statefile::CatY);
    readLabels(dir, state);
    readMemory(dir, state);
    state.shopOrder = readWordList(dir, statefile::ShopOrder);
    return state;
}

bool writeTitleFile(const QString& dirPath, const QString& title, QString* error) {
    return saveRecords(
        QDir(dirPath).filePath(statefile::File),
        [&](RecordWriter& writer) { writer.writeTextRecord(title); }, error);
}

bool writeWordListStateFile(const QString& filePath, const QStringList& items, QString* error) {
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
    return saveRecords(
        QDir(dirPath).filePath(statefile::Memory),
        [&](RecordWriter& writer) {
            for (const MemorizedRecord& r : records)
                writer.writeTextRecord(QStringList{r.amount, r.unit, r.item, r.note, r.category});
            if (records.isEmpty())
                writer.writeTextRecord(QString());
        },
        error);
}

bool writeShopOrderFile(const QString& dirPath, const QStringList& order, QString* error) {
    return saveRecords(
        QDir(dirPath).filePath(statefile::ShopOrder),
        [&](RecordWriter& writer) {
            for (const QString& name : order)
                writer.writeTextRecord(name);
        },
        error);
}

} // namespace tallyvan
