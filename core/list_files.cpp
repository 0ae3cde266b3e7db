#include "core/list_files.h"

#include "core/record_file.h"
#include "core/regular_file.h"

#include <QFileInfo>

#include <algorithm>

namespace tallyvan {

namespace {

// A sorted list holds its texts in the order they were added, not in list order, so walking it
// jumps around memory. Asking for the texts a few rows ahead keeps the walk from waiting on
// each one in turn.
constexpr qsizetype kPrefetchRows = 16;

inline void prefetch(const QString& text) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(text.constData());
#else
    Q_UNUSED(text);
#endif
}

} // namespace

bool writeItemListFile(const QString& path, const QStringList& items, QString* error) {
    // Item names are short: the whole file is small enough to build in memory in one pass.
    RecordWriter writer;
    const qsizetype n = items.size();
    // The lengths sit in the list itself, so adding them up is a quick pass: one byte a
    // character, quotes and CR LF, plus room for the longest item written at its widest.
    qsizetype total = 0;
    qsizetype longest = 0;
    for (const QString& item : items) {
        total += item.size() + 4;
        longest = std::max(longest, item.size());
    }
    writer.reserve(total + 2 * longest + 8);
    for (qsizetype i = 0; i < n; ++i) {
        if (i + kPrefetchRows < n)
            prefetch(items.at(i + kPrefetchRows));
        writer.writeTextRecord(items.at(i));
    }
    return writer.saveTo(path, error);
}

std::optional<ItemListFileContents> readItemListFile(const QString& path, QString* error) {
    RecordReader reader;
    if (!reader.open(path, error))
        return std::nullopt;
    ItemListFileContents contents;
    while (!reader.atEnd()) {
        std::optional<QString> item = reader.readText();
        if (!item) {
            contents.complete = false;
            break;
        }
        contents.items.append(std::move(*item));
    }
    if (!contents.complete || reader.damaged()) {
        contents.damaged = true;
        contents.bytes = reader.bytes();
    }
    return contents;
}

namespace {
// The six fields of an entry in file order.
constexpr QString YourListEntry::*kEntryFields[] = {
    &YourListEntry::displayLine, &YourListEntry::amount, &YourListEntry::unit,
    &YourListEntry::item,        &YourListEntry::note,   &YourListEntry::category};
constexpr qsizetype kPrefetchEntries = 4;
} // namespace

bool writeYourListFile(const QString& path, const QList<YourListEntry>& entries, QString* error) {
    // Six records per entry make a long list's file large: streamed, it is never held whole in
    // memory.
    return saveRecords(
        path,
        [&entries](RecordWriter& writer) {
            const qsizetype n = entries.size();
            for (qsizetype i = 0; i < n; ++i) {
                if (i + kPrefetchEntries < n) {
                    const YourListEntry& ahead = entries.at(i + kPrefetchEntries);
                    for (QString YourListEntry::*field : kEntryFields)
                        prefetch(ahead.*field);
                }
                const YourListEntry& e = entries.at(i);
                for (QString YourListEntry::*field : kEntryFields)
                    writer.writeTextRecord(e.*field);
            }
        },
        error);
}

std::optional<YourListFileContents> readYourListFile(const QString& path, QString* error) {
    std::optional<QByteArray> bytes = readRegularFile(path, kFileReadLimit, error);
    if (!bytes)
        return std::nullopt;
    YourListFileContents contents;
    // One record per line in a file the program wrote: room for all entries at once spares
    // copying a long list over and over as it grows.
    contents.entries.reserve(bytes->count('\n') / 6 + 1);
    RecordReader reader(*bytes);
    while (!reader.atEnd()) {
        // Fields are taken six at a time whatever the line breaks; a last entry cut short is
        // dropped.
        YourListEntry entry;
        bool whole = true;
        for (QString YourListEntry::*field : kEntryFields) {
            std::optional<QString> text = reader.readText();
            if (!text) {
                whole = false;
                break;
            }
            entry.*field = std::move(*text);
        }
        if (!whole) {
            contents.complete = false;
            break;
        }
        if (entry.category.isEmpty())
            entry.category = uncategorized();
        contents.entries.append(std::move(entry));
    }
    const bool emptyListMark =
        contents.entries.isEmpty() && *bytes == QByteArrayLiteral("\"\"\r\n");
    if ((!contents.complete && !emptyListMark) || reader.damaged()) {
        contents.damaged = true;
        contents.bytes = std::move(*bytes);
    }
    return contents;
}

std::optional<QString> listTitleFromFileName(const QString& fileTitle, const QString& extension) {
    const QString name = QFileInfo(fileTitle).fileName();
    if (extension.isEmpty())
        return std::nullopt;
    const qsizetype cut = name.indexOf(extension, 0, Qt::CaseInsensitive);
    if (cut < 0)
        return std::nullopt;
    return name.left(cut);
}

} // namespace tallyvan
