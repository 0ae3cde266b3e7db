/*
 * Finds the folder of starter lists for a language, reads its index of names and captions, and
 * loads the three files behind one name. Index and list files go through the same helper, which
 * accepts a file only when it was read to its end without damage, so a caller gets a whole list or
 * none. Language codes and sample names must pass the plain-name check before they become part of
 * a path.
 */
#include "core/sample_lists.h"

#include "core/list_files.h"

#include <QDir>

namespace tallyvan {

namespace {
// A name from the index only ever names a file beside it.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

std::optional<QStringList> readWhole(const QString& path, QString* error) {
    QString reason;
    std::optional<ItemListFileContents> contents = readItemListFile(path, &reason);
    if (!contents) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return std::nullopt;
    }
    if (!contents->complete || contents->damaged) {
        if (error)
            *error = QStringLiteral("%1 is damaged").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return std::move(contents->items);
}
} // namespace

QString sampleFolderFor(const QString& samplesRoot, const QString& language) {
    if (samplesRoot.isEmpty())
        return {};
    const QDir root(samplesRoot);
    // A folder is taken only when its index yields a usable sample, so a language folder with a
    // missing, damaged or empty index gives way to the fallback.
    for (const QString& candidate : {language, samples::FallbackLanguage}) {
        if (!isPlainFileName(candidate))
            continue;
        const QString folder = root.filePath(candidate);
        if (!readSampleIndex(folder).isEmpty())
            return folder;
    }
    return {};
}

QList<SampleList> readSampleIndex(const QString& folder) {
    QList<SampleList> found;
    const std::optional<QStringList> fields =
        readWhole(QDir(folder).filePath(samples::IndexFile), nullptr);
    if (!fields)
        return found;
    // Fields pair up as name and caption. With five fields the loop runs at 0 and 2, and the
    // unpaired last one is ignored.
    for (qsizetype i = 0; i + 1 < fields->size(); i += 2) {
        const QString& name = fields->at(i);
        const QString& caption = fields->at(i + 1);
        if (isPlainFileName(name) && !caption.isEmpty())
            found.append(SampleList{name, caption});
    }
    return found;
}

std::optional<SampleListContents> readSampleList(const QString& folder, const QString& name,
                                                 QString* error) {
    if (!isPlainFileName(name)) {
        if (error)
            *error = QStringLiteral("%1 names no sample list").arg(name);
        return std::nullopt;
    }
    const QDir dir(folder);
    SampleListContents contents;
    // The lists are filled one by one in a local result, so when a later file fails, those already
    // read are dropped with it.
    for (auto [extension, target] :
         {std::pair{".drl", &contents.items}, std::pair{".ctg", &contents.categories},
          std::pair{".unt", &contents.units}}) {
        std::optional<QStringList> read =
            readWhole(dir.filePath(name + QLatin1String(extension)), error);
        if (!read)
            return std::nullopt;
        *target = std::move(*read);
    }
    return contents;
}

} // namespace tallyvan
