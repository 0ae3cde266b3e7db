#pragma once

#include "core/regular_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QIODevice;

namespace tallyvan {

// A value as the writer puts it in a record: a text is quoted, a Boolean is #TRUE# or #FALSE#,
// a number is written unquoted in its shortest decimal form with a period.
using FieldValue = std::variant<QString, bool, double>;

// Collects records in memory and writes them in one go, so a save either replaces the whole file
// or leaves the old one untouched.
//
// A double quote inside a text is written doubled, so every text comes back whole; texts without
// one are written exactly as the classic format has them.
class RecordWriter {
public:
    RecordWriter() = default;

    void writeRecord(const std::vector<FieldValue>& fields);
    void writeTextRecord(const QString& text);
    void writeTextRecord(const QStringList& texts);

    // The collected bytes (not for the writers saveRecords hands out, which keep none).
    // Windows-1252 when every character fits (the classic format), otherwise UTF-8 without a BOM.
    // Windows-1252 bytes of which a run would happen to form valid UTF-8 (such as "Ã©") are
    // written as UTF-8 too, because the reader could take that run for UTF-8.
    QByteArray encoded() const;

    // Atomically replaces `path` (see replaceFile). On failure the previous file stays whole and
    // `error` says why.
    [[nodiscard]] bool saveTo(const QString& path, QString* error = nullptr) const;

    bool isEmpty() const { return m_bytes.isEmpty(); }
    // Room for `bytes` bytes of records, when the caller knows about how much is coming: the
    // buffer is then not copied over and over as it grows.
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }

private:
    friend bool saveRecords(const QString&, const std::function<void(RecordWriter&)>&, QString*);
    // Collect: bytes held in memory. Scan: nothing kept, only which encoding the records need.
    // Stream: bytes go to `m_device` through a small buffer, in the encoding the scan chose.
    enum class Mode { Collect, Scan, Stream };
    RecordWriter(Mode mode, QIODevice* device, bool utf8);

    void endRecord();
    void scanText(QStringView text);
    [[nodiscard]] bool flushToDevice();
    void appendField(const FieldValue& value);
    void appendQuoted(QStringView text);
    // False, with nothing written, when a character of `text` has no Windows-1252 byte.
    bool appendQuotedWindows1252(QStringView text);
    void appendQuotedUtf8(QStringView text);
    void appendLatin1(QLatin1StringView text);
    void switchToUtf8();
    char* grow(qsizetype atMost);

    // Encoded as they are written: Windows-1252 until a character does not fit, then the bytes so
    // far are converted and the rest goes on as UTF-8.
    QByteArray m_bytes;
    bool m_utf8 = false;
    bool m_highBytes = false; // Windows-1252 bytes >= 0x80 were written

    Mode m_mode = Mode::Collect;
    QIODevice* m_device = nullptr;
    bool m_deviceFailed = false;
    QString m_deviceError; // why the device did not take the bytes, when it said
    // Scan: a run of Windows-1252 bytes >= 0x80 that is valid UTF-8 on its own was seen, so the
    // file must be written as UTF-8 to read back exactly.
    bool m_validHighRun = false;
};

// Writes the records `produce` gives straight into `path` through a small buffer, so a large
// file never has to be held in memory, and replaces the file atomically like
// RecordWriter::saveTo, with the same bytes. `produce` is called twice (once to choose the
// encoding, once to write) and must give the same records both times.
[[nodiscard]] bool saveRecords(const QString& path,
                               const std::function<void(RecordWriter&)>& produce,
                               QString* error = nullptr);

// Reads fields from a record file held in memory. Fields are not tied to lines: a line end
// separates fields just like a comma. Files with doubled inner quotes and classic files, whose
// inner quotes were written as they are, both read without losing or shifting a field.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(const QByteArray& bytes) { setData(bytes); }

    // Reads and decodes the whole file. False (with `error`) when it cannot be opened or read,
    // is not a regular file or holds more than `limit` bytes.
    bool open(const QString& path, QString* error = nullptr, qint64 limit = kFileReadLimit);
    void setData(const QByteArray& bytes);

    bool atEnd() const;

    // Text target: the field as text. nullopt when no characters remain.
    std::optional<QString> readText();
    // Any-kind target: QString for quoted or plain text, bool for #TRUE#/#FALSE#, double for an
    // unquoted number, a null QVariant for an empty unquoted field. nullopt when nothing remains.
    std::optional<QVariant> readAny();
    // n text targets. nullopt when the file ends before all n were read; those read are consumed.
    std::optional<QStringList> readTexts(int n);

    // Any-kind target turned into text (how the state files are read at start-up).
    std::optional<QString> readAnyAsText();

    // The file shows damage: bytes that fit neither encoding, a stray character after a closing
    // quote, a last text cut off with its quote open, or a field of nothing but NUL bytes (known
    // once that field has been read).
    bool damaged() const;
    // The bytes `open` read, for keeping a copy of a damaged file.
    const QByteArray& bytes() const;

private:
    struct RawField {
        QString text;
        bool quoted = false;
    };
    std::optional<RawField> readField();
    void noteNulField(const QString& text);
    // Reads a quoted text that holds no quote and ends right before a separator or the end;
    // false, with nothing read, when the next field is not one.
    bool takePlainQuoted(QString& text);
    RawField readQuoted();
    // `close` of the doubled reading (-1: none before the end), `pairs` doubled quotes before it.
    RawField readDoubledQuoted(qsizetype close, qsizetype pairs);
    RawField readClassicQuoted();
    void skipToLineEndOrComma();
    void consumeSeparator();
    void decode(const QByteArray& bytes, bool* windows1252);
    // Weighs the quote forms of the whole file, once, when a text or damaged() first needs them.
    void weigh() const;

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_start = 0; // after a byte-order mark
    // Decided once per file, for the texts that read cleanly both ways (or neither way): "" stands
    // for one quote unless the file shows more of the classic form, where inner quotes stand as
    // they are. A text that reads cleanly only one way is read that way.
    mutable bool m_doubledQuotes = true;
    mutable bool m_weighed = false;
    mutable bool m_formDamaged = false; // a stray character or a text cut off, by the weighing
    bool m_damaged = false;             // bytes that fit no encoding, or a field of NULs
    // Kept from `open` only when the text cannot give them back; otherwise made again from the
    // text when asked for, so a large file is not held twice while it is read.
    mutable QByteArray m_bytes;
    enum class Bytes { None, Kept, Utf8, Windows1252 };
    mutable Bytes m_bytesFrom = Bytes::None;
};

// True for a text made of NUL characters only.
bool isNulOnlyText(const QString& text);

// The text an any-kind value turns into: the text itself, "True"/"False", the shortest decimal
// form of a number, or the empty text.
QString anyToText(const QVariant& value);

// A number as the writer puts it: the shortest form that reads back to the same value, with a
// period whatever the locale; plain decimals (12, 9.75, 100000), exponents only for very large or
// very small values.
QString formatRecordNumber(double value);

// Valid UTF-8 decodes as UTF-8. Otherwise the runs of bytes >= 0x80 decide: when those that are
// valid UTF-8 are at least as many as those that are not (and there is one), the file is UTF-8
// with damage, each run decoded on its own and `damaged` set; else the whole file is
// Windows-1252, as classic files are. Two invalid runs that are the halves of one valid run cut
// by a single byte count as one.
// `windows1252`, when given, tells which of the two whole-file readings was taken, when neither
// damaged: the bytes are then exactly the text encoded again that way.
QString decodeRecordBytes(const QByteArray& bytes, bool* damaged = nullptr,
                          bool* windows1252 = nullptr);
// Windows-1252 when every character fits and no run of high bytes could be taken for UTF-8,
// otherwise UTF-8.
QByteArray encodeRecordText(const QString& text);

} // namespace tallyvan
