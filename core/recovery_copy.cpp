#include "core/recovery_copy.h"

#include "core/record_file.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallyvan {

namespace {
const QString kHeader = QStringLiteral("Tallyvan recovery copy");
const QString kEnd = QStringLiteral("end");
// 2 adds each list's file; copies of version 1 still read, tied to no file.
constexpr double kVersion = 2;
constexpr double kUntiedVersion = 1;

// The list's header record: its name, whether the copy holds it, its title, its file and size.
std::vector<FieldValue> listHeader(const QString& name, bool has, const QString& title,
                                   const FiledMark& mark, qsizetype size) {
    return {name,        has,         title,
            mark.path,   mark.exists, QString::fromLatin1(mark.digest.toHex()),
            double(size)};
}

void writeTextList(RecordWriter& out, const QString& name, const QStringList& texts) {
    out.writeRecord({name, double(texts.size())});
    for (const QString& text : texts)
        out.writeTextRecord(text);
}

// Reads fields in the order the writer put them; any field out of place makes the copy unread.
class CopyReader {
public:
    explicit CopyReader(RecordReader& reader) : m_reader(reader) {}

    bool ok() const { return m_ok; }
    QString text() {
        std::optional<QVariant> value = m_ok ? m_reader.readAny() : std::nullopt;
        if (!value || (!value->isNull() && value->typeId() != QMetaType::QString)) {
            m_ok = false;
            return {};
        }
        return value->toString();
    }
    void expect(const QString& name) {
        if (text() != name)
            m_ok = false;
    }
    double number() {
        std::optional<QVariant> value = m_ok ? m_reader.readAny() : std::nullopt;
        if (!value || value->typeId() != QMetaType::Double) {
            m_ok = false;
            return 0;
        }
        return value->toDouble();
    }
    // A count is a whole number no larger than the file: every entry it counts takes at least a
    // byte. The range is checked on the double before it is turned into an integer, since a
    // conversion out of range is undefined (1e19, NaN).
    qsizetype count() {
        const double n = number();
        const double most = double(m_reader.bytes().size());
        if (!(n >= 0 && n <= most) || std::trunc(n) != n) {
            m_ok = false;
            return 0;
        }
        return m_ok ? qsizetype(n) : 0;
    }
    FiledMark file() {
        FiledMark mark;
        mark.path = text();
        mark.exists = boolean();
        const QString digest = text();
        mark.digest = QByteArray::fromHex(digest.toLatin1());
        // A path must be absolute and a digest whole: anything else is no file to tie to.
        if (!mark.path.isEmpty() && !mark.path.startsWith(QLatin1Char('/')))
            m_ok = false;
        if (mark.digest.toHex() != digest.toLatin1())
            m_ok = false;
        return mark;
    }
    bool boolean() {
        std::optional<QVariant> value = m_ok ? m_reader.readAny() : std::nullopt;
        if (!value || value->typeId() != QMetaType::Bool) {
            m_ok = false;
            return false;
        }
        return value->toBool();
    }
    QStringList textList(const QString& name) {
        expect(name);
        const qsizetype n = count();
        QStringList texts;
        for (qsizetype i = 0; m_ok && i < n; ++i)
            texts.append(text());
        return texts;
    }

private:
    RecordReader& m_reader;
    bool m_ok = true;
};

// English is the language the texts are written in and has no file of its own, so nothing gives
// its one-form: Qt fills the count into the source text as it stands ("1 entries"). Where no
// translation took the text, the English singular is used.
QString counted(const char* source, const char* englishOne, qsizetype n) {
    const int count = int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
    const QString text = QCoreApplication::translate("RecoveryCopy", source, nullptr, count);
    const QString asWritten =
        QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(count));
    if (count == 1 && text == asWritten)
        return QString::fromUtf8(englishOne).replace(QLatin1String("%n"), QString::number(count));
    return text;
}
} // namespace

bool writeRecoveryCopy(const QString& path, const RecoveryCopy& copy, QString* error) {
    return saveRecords(
        path,
        [&copy](RecordWriter& out) {
            out.writeRecord({kHeader, kVersion});
            out.writeTextRecord(copy.changed.toString(Qt::ISODateWithMs));
            out.writeRecord(listHeader(QStringLiteral("Your List"), copy.hasYourList,
                                       copy.yourListTitle, copy.yourListFile,
                                       copy.yourList.size()));
            for (const YourListEntry& e : copy.yourList)
                out.writeTextRecord(
                    QStringList{e.displayLine, e.amount, e.unit, e.item, e.note, e.category});
            out.writeRecord(listHeader(QStringLiteral("Master List"), copy.hasMasterList,
                                       copy.masterListTitle, copy.masterListFile,
                                       copy.masterList.size()));
            for (const QString& item : copy.masterList)
                out.writeTextRecord(item);
            writeTextList(out, QStringLiteral("Units"), copy.units);
            writeTextList(out, QStringLiteral("Notes"), copy.notes);
            writeTextList(out, QStringLiteral("Categories"), copy.categories);
            out.writeRecord({QStringLiteral("Memory"), double(copy.memory.size())});
            for (const MemorizedRecord& r : copy.memory)
                out.writeTextRecord(QStringList{r.amount, r.unit, r.item, r.note, r.category});
            // Without this last record a copy cut short could pass for a shorter list.
            out.writeTextRecord(kEnd);
        },
        error);
}

std::optional<RecoveryCopy> readRecoveryCopy(const QString& path, QString* error) {
    RecordReader reader;
    if (!reader.open(path, error))
        return std::nullopt;
    CopyReader in(reader);
    RecoveryCopy copy;
    in.expect(kHeader);
    const double version = in.number();
    if (version != kVersion && version != kUntiedVersion)
        return std::nullopt;
    const bool tied = version == kVersion;
    copy.changed = QDateTime::fromString(in.text(), Qt::ISODateWithMs);

    in.expect(QStringLiteral("Your List"));
    copy.hasYourList = in.boolean();
    copy.yourListTitle = in.text();
    if (tied)
        copy.yourListFile = in.file();
    const qsizetype entries = in.count();
    for (qsizetype i = 0; in.ok() && i < entries; ++i) {
        YourListEntry e;
        e.displayLine = in.text();
        e.amount = in.text();
        e.unit = in.text();
        e.item = in.text();
        e.note = in.text();
        e.category = in.text();
        copy.yourList.append(e);
    }
    in.expect(QStringLiteral("Master List"));
    copy.hasMasterList = in.boolean();
    copy.masterListTitle = in.text();
    if (tied)
        copy.masterListFile = in.file();
    const qsizetype items = in.count();
    for (qsizetype i = 0; in.ok() && i < items; ++i)
        copy.masterList.append(in.text());
    copy.units = in.textList(QStringLiteral("Units"));
    copy.notes = in.textList(QStringLiteral("Notes"));
    copy.categories = in.textList(QStringLiteral("Categories"));
    in.expect(QStringLiteral("Memory"));
    const qsizetype records = in.count();
    for (qsizetype i = 0; in.ok() && i < records; ++i) {
        MemorizedRecord r;
        r.amount = in.text();
        r.unit = in.text();
        r.item = in.text();
        r.note = in.text();
        r.category = in.text();
        copy.memory.append(r);
    }
    in.expect(kEnd);
    // A copy cut short or damaged is not the state it stood for: it is never offered.
    if (!in.ok() || !reader.atEnd() || reader.damaged() || !copy.changed.isValid()) {
        if (error)
            *error = QCoreApplication::translate("RecoveryCopy", "%1 is not a whole recovery copy")
                         .arg(path);
        return std::nullopt;
    }
    return copy;
}

QString restoreQuestion(const RecoveryCopy& copy, RecoveredList list, const QDateTime& now) {
    const QDateTime changed = copy.changed.toLocalTime();
    // The time alone is clear for a change made today; an older one names its day too, both as the
    // user's locale writes them.
    const QLocale locale;
    const QString when = changed.date() == now.toLocalTime().date()
                             ? locale.toString(changed.time(), QLocale::ShortFormat)
                             : locale.toString(changed, QLocale::ShortFormat);
    // One sentence per list, so a language can put the count and the verb where it needs them.
    if (list == RecoveredList::Your)
        return counted(
                   QT_TRANSLATE_N_NOOP("RecoveryCopy",
                                       "Tallyvan did not close properly. Restore the unsaved Your "
                                       "List \"%1\" (%n entries, changed %2)?\n\nThe units, "
                                       "notes, categories and memorized values of that run are "
                                       "kept either way."),
                   "Tallyvan did not close properly. Restore the unsaved Your List \"%1\" (%n "
                   "entry, changed %2)?\n\nThe units, notes, categories and memorized values "
                   "of that run are kept either way.",
                   copy.yourList.size())
            .arg(copy.yourListTitle, when);
    return counted(
               QT_TRANSLATE_N_NOOP("RecoveryCopy",
                                   "Tallyvan did not close properly. Restore the unsaved Master "
                                   "List \"%1\" (%n items, changed %2)?\n\nThe units, notes, "
                                   "categories and memorized values of that run are kept either "
                                   "way."),
               "Tallyvan did not close properly. Restore the unsaved Master List \"%1\" (%n "
               "item, changed %2)?\n\nThe units, notes, categories and memorized values of "
               "that run are kept either way.",
               copy.masterList.size())
        .arg(copy.masterListTitle, when);
}

} // namespace tallyvan
