#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

class StateDirectory;

// The state files only the tools windows write or read. Writers replace the file atomically and
// return false, with the reason in `error`, leaving the old file whole.

// "Labels": one record of two texts, the units file name then the notes file name.
[[nodiscard]] bool writeLabelsFile(const QString& dirPath, const QString& unitsFileLabel,
                                   const QString& notesFileLabel, QString* error = nullptr);
// "Labels2": one record of one text, the category file name.
[[nodiscard]] bool writeLabels2File(const QString& dirPath, const QString& categoryFileLabel,
                                    QString* error = nullptr);
// The first field of "Labels2" when the listing holds the file and it holds a field.
std::optional<QString> readLabels2File(const StateDirectory& dir);
// Every field of "CatY", each as text, when the listing holds it; empty otherwise. When the file
// shows damage or does not read to its end, `damagedBytes` (if given) gets the file as it was
// read; otherwise it is left empty.
QStringList readCategoryStateFile(const StateDirectory& dir, QByteArray* damagedBytes = nullptr);

} // namespace tallyvan
