/*
 * Saves and loads the checked entries of one list as a record file named by a hash of the list's
 * path. The writer puts a mark, a version and the list path ahead of the pairs, and the reader
 * refuses a file whose head differs, so the two must change together. Saving an empty set of
 * checks removes the file.
 */
#include "core/check_file.h"

#include "core/record_file.h"
#include "core/state_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallyvan {

namespace {
const QString kMark = QStringLiteral("Checks");
const QString kVersion = QStringLiteral("1");
} // namespace

QString checkFilePath(const QString& checksFolder, const QString& listPath) {
    // The first 32 hex digits keep 128 bits of the hash. The path is hashed as spelled, so two
    // spellings of one path give two check files.
    const QByteArray key =
        QCryptographicHash::hash(listPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(checksFolder).filePath(QString::fromLatin1(key));
}

bool makeFolderFor(const QString& path, QString* error) {
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        return true;
    if (error)
        *error =
            QStringLiteral("the folder of %1 cannot be made").arg(QDir::toNativeSeparators(path));
    return false;
}

std::optional<CheckFile> readCheckFile(const QString& path, const QString& listPath,
                                       bool* damaged) {
    // Set before the early returns, so a nullopt result comes with false here.
    if (damaged)
        *damaged = false;
    RecordReader reader;
    if (!QFile::exists(path) || !reader.open(path))
        return std::nullopt;
    const std::optional<QStringList> head = reader.readTexts(3);
    if (!head || head->at(0) != kMark || head->at(1) != kVersion || head->at(2) != listPath)
        return std::nullopt;
    CheckFile checks{listPath, {}};
    bool passedOver = reader.damaged();
    while (std::optional<QStringList> pair = reader.readTexts(2)) {
        bool number = false;
        const int occurrence = pair->at(1).toInt(&number);
        // toInt gives 0 when it fails, so number is what tells a bad text from a real occurrence
        // 0.
        if (!number || occurrence < 0 || pair->at(0).isEmpty()) {
            passedOver = true;
            continue;
        }
        checks.checked.append({pair->at(0), occurrence});
    }
    if (damaged)
        *damaged = passedOver || reader.damaged();
    return checks;
}

bool writeCheckFile(const QString& path, const CheckFile& checks, QString* error) {
    // Comes ahead of the empty case too, so clearing the checks does not remove such a file
    // either.
    if (isUnreadableFile(path, error))
        return false;
    if (checks.checked.isEmpty()) {
        // A file that is already absent counts as removed.
        if (!QFile::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = QStringLiteral("%1 cannot be removed").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!makeFolderFor(path, error))
        return false;
    RecordWriter writer;
    writer.writeTextRecord(QStringList{kMark, kVersion, checks.listPath});
    for (const EntryIdentity& identity : checks.checked)
        writer.writeTextRecord(QStringList{identity.item, QString::number(identity.occurrence)});
    return writer.saveTo(path, error);
}

} // namespace tallyvan
