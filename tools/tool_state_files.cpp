/*
 * Reads and writes small state files kept in one directory. Each writer gives up when
 * isUnreadableFile reports the present file, before saveRecords gets to replace it. The readers
 * ask the directory listing first, so an absent file gives an empty result and no error.
 */
#include "tools/tool_state_files.h"

#include "core/record_file.h"
#include "core/regular_file.h"
#include "core/state_files.h"

#include <QDir>

namespace tallyvan {

bool writeLabelsFile(const QString& dirPath, const QString& unitsFileLabel,
                     const QString& notesFileLabel, QString* error) {
    const QString path = QDir(dirPath).filePath(statefile::Labels);
    if (isUnreadableFile(path, error))
        return false;
    return saveRecords(
        path,
        [&](RecordWriter& writer) {
            writer.writeTextRecord(QStringList{unitsFileLabel, notesFileLabel});
        },
        error);
}

bool writeLabels2File(const QString& dirPath, const QString& categoryFileLabel, QString* error) {
    const QString path = QDir(dirPath).filePath(statefile::Labels2);
    if (isUnreadableFile(path, error))
        return false;
    return saveRecords(
        path, [&](RecordWriter& writer) { writer.writeTextRecord(categoryFileLabel); }, error);
}

std::optional<QString> readLabels2File(const StateDirectory& dir) {
    RecordReader reader;
    if (!dir.isPresent(statefile::Labels2) ||
        !reader.open(dir.filePath(statefile::Labels2), nullptr, kSmallFileReadLimit))
        return std::nullopt;
    return reader.readAnyAsText();
}

QStringList readCategoryStateFile(const StateDirectory& dir, QByteArray* damagedBytes) {
    QStringList categories;
    // Cleared before the early return below, so bytes left from an earlier call are not taken for
    // damage in this file.
    if (damagedBytes)
        damagedBytes->clear();
    RecordReader reader;
    if (!dir.isPresent(statefile::CatY) || !reader.open(dir.filePath(statefile::CatY)))
        return categories;
    bool broken = false;
    while (!reader.atEnd()) {
        std::optional<QString> field = reader.readAnyAsText();
        // A field that cannot be read ends the loop but keeps what came before: three good fields
        // and a broken fourth return three categories, with the file's bytes handed back as
        // damaged.
        if (!field) {
            broken = true;
            break;
        }
        categories.append(std::move(*field));
    }
    if (damagedBytes && (broken || reader.damaged()))
        *damagedBytes = reader.bytes();
    return categories;
}

} // namespace tallyvan
