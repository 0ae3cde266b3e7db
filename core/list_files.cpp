#include "core/list_files.h"

#include "core/record_file.h"

#include <QFileInfo>

namespace tallyvan {

bool writeItemListFile(const QString& path, const QStringList& items, QString* error) {
    RecordWriter writer;
    for (const QString& item : items)
        writer.writeTextRecord(item);
    return writer.saveTo(path, error);
}

std::optional<QStringList> readItemListFile(const QString& path, QString* error) {
    RecordReader reader;
    if (!reader.open(path, error))
        return std::nullopt;
    QStringList items;
    while (!reader.atEnd()) {
        std::optional<QString> item = reader.readText();
        if (!item)
            break;
        items.append(std::move(*item));
    }
    return items;
}

bool writeYourListFile(const QString& path, const QList<YourListEntry>& entries, QString* error) {
    RecordWriter writer;
    for (const YourListEntry& e : entries) {
        for (const QString* column :
             {&e.displayLine, &e.amount, &e.unit, &e.item, &e.note, &e.category})
            writer.writeTextRecord(*column);
    }
    return writer.saveTo(path, error);
}

std::optional<YourListFileContents> readYourListFile(const QString& path, QString* error) {
    RecordReader reader;
    if (!reader.open(path, error))
        return std::nullopt;
    YourListFileContents contents;
    while (!reader.atEnd()) {
        const std::optional<QStringList> f = reader.readTexts(6);
        if (!f) {
            contents.complete = false;
            break;
        }
        YourListEntry entry{f->at(0), f->at(1), f->at(2), f->at(3), f->at(4), f->at(5)};
        if (entry.category.isEmpty())
            entry.category = uncategorized();
        contents.entries.append(std::move(entry));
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
