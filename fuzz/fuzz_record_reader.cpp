// libFuzzer target for RecordReader. The first input byte picks the order of text, any-kind and
// multi-field reads; the rest is the file. Besides "no crash, no sanitizer report" it checks what
// callers rely on: every read moves forward, a failed read leaves the reader at its end, numbers
// and texts survive a write and a read, the encoding choice gives back the same text, and texts
// written the classic way (inner quotes as they are) come back without a field lost or shifted,
// and a written file damaged by one byte still gives every record before the damage (but for the
// one case noted in checkOneByteDamage).
#include "core/record_file.h"
#include "core/text_encoding.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallyvan;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_record_reader: %s\n", what);
        std::abort();
    }
}

void checkAnyValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double number = value.toDouble();
        require(std::isfinite(number), "any-kind number is not finite");
        RecordReader back(formatRecordNumber(number).toLatin1() + "\r\n");
        const std::optional<QVariant> again = back.readAny();
        require(again && again->typeId() == QMetaType::Double && again->toDouble() == number,
                "number does not survive a write and a read");
        break;
    }
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::UnknownType:
        break;
    default:
        require(false, "any-kind value of an unexpected kind");
    }
}

// Texts written one per record and all in one record read back unchanged.
void checkRoundTrip(const QStringList& texts) {
    RecordWriter onePerRecord;
    RecordWriter oneRecord;
    for (const QString& text : texts)
        onePerRecord.writeTextRecord(text);
    if (!texts.isEmpty())
        oneRecord.writeTextRecord(texts);
    for (const RecordWriter* writer : {&onePerRecord, &oneRecord}) {
        RecordReader reader(writer->encoded());
        const std::optional<QStringList> back = reader.readTexts(int(texts.size()));
        require(back && *back == texts, "texts do not survive a write and a read");
        require(reader.atEnd(), "bytes left after the written records");
    }
}

// Can `text` stand in a classic file, quotes as they are, and be read back unambiguously? Not
// when it holds a line end, when one of its quotes is followed by blanks and a comma (the bytes
// then say "end of field"), when it starts with blanks and a comma (its opening quote would look
// like a closing one), when it holds a comma followed by blanks and a quote (after a quote the
// bytes `"a"b,"c"` are also the text a, a stray b and the next field c), or when it starts with a
// quote: after a text ending in a quote, the bytes `"a""` `,` `""b"` are both the classic form of
// a" and "b and the doubled form of a","b.
bool classicWritable(const QString& text) {
    if (text.contains(u'\r') || text.contains(u'\n') || text.startsWith(u'"'))
        return false;
    const auto afterBlanks = [&](qsizetype i, char16_t c) {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        return i < text.size() && text[i] == c;
    };
    if (afterBlanks(0, u','))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"' && afterBlanks(i + 1, u','))
            return false;
        if (text[i] == u',' && afterBlanks(i + 1, u'"'))
            return false;
    }
    return true;
}

// True when every run of quotes in `text` is of even length: its classic form then also reads
// cleanly the doubled way, each "" as one quote.
bool quoteRunsAllEven(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text + u'x') {
        if (c == u'"') {
            ++run;
        } else if (run % 2 != 0) {
            return false;
        } else {
            run = 0;
        }
    }
    return true;
}

// Texts written the classic way, one a record and `perRecord` a record, read back whole and in
// place. A text with a quote standing alone comes back exactly; one whose quotes all come in
// pairs reads cleanly both ways, so it may come back with each pair as one quote.
void checkClassicTexts(const QStringList& candidates, int perRecord) {
    QStringList texts;
    for (const QString& text : candidates) {
        if (classicWritable(text))
            texts.append(text);
    }
    while (!texts.isEmpty() && texts.size() % perRecord != 0)
        texts.removeLast();
    if (texts.isEmpty())
        return;
    QString file;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        file += u'"' + texts[i] + u'"';
        file += (i + 1) % perRecord == 0 ? QStringLiteral("\r\n") : QStringLiteral(",");
    }

    RecordReader reader(encodeRecordText(file));
    QStringList back;
    while (!reader.atEnd()) {
        const std::optional<QStringList> record = reader.readTexts(perRecord);
        require(record.has_value(), "a classic file lost a field");
        back.append(*record);
    }
    require(back.size() == texts.size(), "a classic file lost or gained a field");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString collapsed = texts[i];
        collapsed.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        const bool asWritten = back[i] == texts[i];
        require(asWritten || (quoteRunsAllEven(texts[i]) && back[i] == collapsed),
                "a classic file lost or shifted a field");
    }
}

// The bytes of one record holding `text`, as the writer puts it in a file of the given encoding;
// empty when the text has no form there.
QByteArray recordBytes(const QString& text, bool utf8) {
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    quoted = QLatin1Char('"') + quoted + QLatin1String("\"\r\n");
    if (utf8)
        return quoted.toUtf8();
    return encodeWindows1252(quoted).value_or(QByteArray());
}

// A file written by us and then damaged by one byte (changed, added or taken away, at a place
// and with a byte the input picks) reads back with every record before the damage intact: one
// bad place must not change how the rest of the file is read.
void checkOneByteDamage(QStringList texts, std::uint8_t pattern, std::uint8_t byte,
                        std::size_t seed) {
    if (texts.size() > 32)
        texts.resize(32);
    RecordWriter writer;
    for (const QString& text : texts)
        writer.writeTextRecord(text);
    const QByteArray file = writer.encoded();
    if (file.isEmpty())
        return;
    // Where each record ends, in the encoding the writer chose for the whole file.
    QList<qsizetype> ends;
    for (const bool utf8 : {false, true}) {
        QByteArray joined;
        ends.clear();
        for (const QString& text : texts) {
            joined += recordBytes(text, utf8);
            ends.append(joined.size());
        }
        if (joined == file)
            break;
        ends.clear();
    }
    if (ends.isEmpty())
        return; // a text the writer had to change (half a surrogate pair): no plain form to cut

    const qsizetype at = qsizetype(seed % std::size_t(file.size()));
    // What one byte can still turn: the classic form of a text that reads cleanly both ways (it
    // holds a quote) is kept when the last line reads cleanly only the classic way, as a classic
    // file ending on an inch mark does (`"Screen 27""`), and nothing before it weighs more than
    // that one quote. Damage in the last record, or in the line end before it, that makes such a
    // line is then indistinguishable from that classic file.
    if (texts.size() >= 2 && at >= ends.at(texts.size() - 2) - 2) {
        qsizetype quotes = 0;
        qsizetype breaksWithoutQuotes = 0;
        for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
            const qsizetype inText = texts.at(i).count(u'"');
            quotes += inText;
            if (inText == 0 && (texts.at(i).contains(u'\r') || texts.at(i).contains(u'\n')))
                ++breaksWithoutQuotes;
        }
        if (quotes == 1 && breaksWithoutQuotes == 0)
            return;
    }
    QByteArray damaged = file;
    switch (pattern % 3) {
    case 0:
        if (damaged[at] == char(byte))
            return;
        damaged[at] = char(byte);
        break;
    case 1:
        damaged.insert(at, char(byte));
        break;
    default:
        damaged.remove(at, 1);
        break;
    }
    RecordReader reader(damaged);
    for (qsizetype i = 0; i < texts.size() && ends.at(i) <= at; ++i) {
        const std::optional<QString> back = reader.readText();
        require(back && *back == texts.at(i), "a record before one damaged byte changed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t pattern = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString decoded = decodeRecordBytes(bytes);
    require(decodeRecordBytes(encodeRecordText(decoded)) == decoded,
            "encoding choice does not give back the text");

    RecordReader reader(bytes);
    QStringList texts;
    qsizetype reads = 0;
    for (int step = 0; !reader.atEnd(); ++step) {
        // Each successful read takes at least one character.
        require(++reads <= decoded.size() + 1, "a read did not move forward");
        bool ok = false;
        switch ((pattern >> ((step % 4) * 2)) & 3) {
        case 0:
            if (std::optional<QString> text = reader.readText()) {
                texts.append(*text);
                ok = true;
            }
            break;
        case 1:
            if (std::optional<QVariant> value = reader.readAny()) {
                checkAnyValue(*value);
                ok = true;
            }
            break;
        case 2:
            if (std::optional<QStringList> two = reader.readTexts(2)) {
                require(two->size() == 2, "readTexts(2) gave a wrong count");
                texts.append(*two);
                ok = true;
            }
            break;
        default:
            ok = reader.readAnyAsText().has_value();
            break;
        }
        if (!ok) {
            require(reader.atEnd(), "a failed read left characters behind");
            break;
        }
    }
    require(!reader.readText().has_value(), "a read past the end succeeded");
    checkRoundTrip(texts);
    checkOneByteDamage(texts, pattern, data[size - 1], size * 131 + pattern);
    checkClassicTexts(texts, 1);
    checkClassicTexts(texts, 5);
    // The raw input cut at its line ends gives texts of any shape too, quotes included.
    checkClassicTexts(decoded.split(QRegularExpression(QStringLiteral("[\r\n]"))), 1);
    return 0;
}
