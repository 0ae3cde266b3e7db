/*
 * Moves the zoom along a fixed list of percents and keeps it between runs as a one-number record,
 * falling back to 100 when reading fails.
 */
#include "core/zoom_setting.h"

#include "core/record_file.h"
#include "core/regular_file.h"

#include <QDir>
#include <QVariant>

namespace tallyvan {

int nextZoomStep(int percent, bool up) {
    qsizetype at = kZoomSteps.indexOf(percent);
    if (at < 0)
        at = kZoomSteps.indexOf(kActualSize);
    // The clamp keeps 200 going up at 200; a stray 130 starts from 100, so up gives 125.
    at = qBound(qsizetype(0), at + (up ? 1 : -1), kZoomSteps.size() - 1);
    return kZoomSteps[at];
}

int readZoomFile(const QString& dataDir) {
    RecordReader reader;
    if (!reader.open(QDir(dataDir).filePath(kZoomFileName), nullptr, kSmallFileReadLimit))
        return kActualSize;
    const std::optional<QVariant> field = reader.readAny();
    // Only what the program writes counts: one unquoted whole number and nothing after it.
    if (!field || field->typeId() != QMetaType::Double || reader.damaged() ||
        reader.readAny().has_value())
        return kActualSize;
    const double value = field->toDouble();
    // Compared as doubles without rounding, so 125.5 matches no step and gives 100.
    for (int step : kZoomSteps)
        if (value == step)
            return step;
    return kActualSize;
}

bool writeZoomFile(const QString& dataDir, int percent, QString* error) {
    RecordWriter writer;
    // The percent is not checked here: 130 would be written, then read back as 100.
    writer.writeRecord({double(percent)});
    return writer.saveTo(QDir(dataDir).filePath(kZoomFileName), error);
}

} // namespace tallyvan
