#pragma once

#include "your_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

// One text record per item ("*.drl", "Police", "*.unt", "*.nts", "*.ctg"); an empty list is an
// empty file.
[[nodiscard]] bool writeItemListFile(const QString& path, const QStringList& items,
                                     QString* error = nullptr);
// Every field of every record becomes one item, in file order. nullopt when the file cannot be
// opened or read.
struct ItemListFileContents {
    QStringList items;
    // False when a read failed before the end of the file (only blanks follow the last record);
    // `items` then holds every field read before it.
    bool complete = true;
    // The file showed damage (see RecordReader::damaged) or did not read to its end; `bytes` then
    // holds the file as it was read, so a copy can be kept before anything is written over it.
    bool damaged = false;
    QByteArray bytes;
};
std::optional<ItemListFileContents> readItemListFile(const QString& path, QString* error = nullptr);

// Six one-text records per entry: display line, amount, unit, item, note, category.
[[nodiscard]] bool writeYourListFile(const QString& path, const QList<YourListEntry>& entries,
                                     QString* error = nullptr);

struct YourListFileContents {
    QList<YourListEntry> entries; // empty categories already read as "Uncategorized"
    bool complete = true;         // false when the last entry had fewer than six fields
    // As for ItemListFileContents. A file holding only the one empty record that marks an empty
    // list is not damaged.
    bool damaged = false;
    QByteArray bytes;
};
std::optional<YourListFileContents> readYourListFile(const QString& path, QString* error = nullptr);

// The title a list file gives: the file name without folder, cut before the first occurrence
// of `extension` (".drl", ".yrl", ...) found without regard to letter case. nullopt when the
// name does not contain the extension.
std::optional<QString> listTitleFromFileName(const QString& fileTitle, const QString& extension);

} // namespace tallyvan
