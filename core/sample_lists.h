#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

// The lists shipped to start from. Under the samples folder each language has a folder of its
// own ("en", "de", ...), and a language is nothing more than that folder: its "Samples" file
// names the samples in menu order, one record of two texts each (the files' name, the caption
// shown), and each sample is three record files of that name: ".drl" (the Master List), ".ctg"
// (its categories) and ".unt" (its units).
struct SampleList {
    QString name;    // "weekly-shop": the files' name without extension
    QString caption; // "&Weekly shop", in the folder's language

    friend bool operator==(const SampleList&, const SampleList&) = default;
};

struct SampleListContents {
    QStringList items;
    QStringList categories;
    QStringList units;
};

namespace samples {
inline const QString IndexFile = QStringLiteral("Samples");
inline const QString FallbackLanguage = QStringLiteral("en");
} // namespace samples

// The folder of `language` under `samplesRoot` when it names any sample, otherwise the English
// one; empty when neither does.
QString sampleFolderFor(const QString& samplesRoot, const QString& language);

// The samples the folder's "Samples" file names, in its order; a record without both texts, or
// with a name that is not a plain file name, is left out.
QList<SampleList> readSampleIndex(const QString& folder);

// The three files of `name` in `folder`, read whole and undamaged; nullopt, with the reason in
// `error`, when any of them is not (a shipped file is never shown in part).
std::optional<SampleListContents> readSampleList(const QString& folder, const QString& name,
                                                 QString* error = nullptr);

} // namespace tallyvan
