#include "printing/def_font_file.h"

#include "core/record_file.h"
#include "core/regular_file.h"
#include "core/state_files.h"

#include <QDir>
#include <QVariant>

namespace tallyvan {

namespace {

// A Boolean field as the classic reader takes it: #TRUE#/#FALSE#, a number (non-zero is true) or
// the words True and False in any letter case; anything else is off.
bool toBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::Double)
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && number != 0;
}

// A size no printer or screen font takes (inf, nan, 1e30, a fraction of a point) would print a
// blank page or a giant title: it counts as no size at all, as a missing field does.
double toSize(const QVariant& value) {
    double number = 0;
    if (value.typeId() == QMetaType::Double) {
        number = value.toDouble();
    } else {
        bool isNumber = false;
        number = value.toString().trimmed().toDouble(&isNumber);
        if (!isNumber)
            return 0;
    }
    return number >= kSmallestFontSize && number <= kLargestFontSize ? number : 0;
}

} // namespace

QString defFontPath(const QString& dataDir) {
    return QDir(dataDir).filePath(statefile::DefFont);
}

PrintFont readDefFont(const QString& dataDir) {
    QVariant fields[4];
    RecordReader reader;
    if (reader.open(defFontPath(dataDir), nullptr, kSmallFileReadLimit)) {
        for (QVariant& field : fields) {
            const std::optional<QVariant> value = reader.readAny();
            if (!value)
                break;
            field = *value;
        }
    }
    PrintFont font;
    font.family = anyToText(fields[0]);
    font.bold = toBool(fields[1]);
    font.italic = toBool(fields[2]);
    font.pointSize = toSize(fields[3]);
    font.underline = false;
    return font;
}

bool writeDefFont(const QString& dataDir, const PrintFont& font, QString* error) {
    if (isUnreadableFile(defFontPath(dataDir), error))
        return false;
    RecordWriter writer;
    writer.writeRecord({font.family, font.bold, font.italic, font.pointSize});
    return writer.saveTo(defFontPath(dataDir), error);
}

} // namespace tallyvan
