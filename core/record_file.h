#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

namespace tallyvan {

// A value as the writer puts it in a record: a text is quoted, a Boolean is #TRUE# or #FALSE#,
// a number is written unquoted in its shortest decimal form with a period.
using FieldValue = std::variant<QString, bool, double>;

// Collects records in memory and writes them in one go, so a save either replaces the whole file
// or leaves the old one untouched.
class RecordWriter {
public:
    void writeRecord(const std::vector<FieldValue>& fields);
    void writeTextRecord(const QString& text);
    void writeTextRecord(const QStringList& texts);

    // Windows-1252 when every character fits (the classic format), otherwise UTF-8 without a BOM.
    QByteArray encoded() const;

    // Atomically replaces `path`. On failure the previous file stays whole and `error` says why.
    bool saveTo(const QString& path, QString* error = nullptr) const;

    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

// Reads fields from a record file held in memory. Fields are not tied to lines: a line end
// separates fields just like a comma.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(const QByteArray& bytes) { setData(bytes); }

    // Reads and decodes the whole file. False (with `error`) when it cannot be opened or read.
    bool open(const QString& path, QString* error = nullptr);
    void setData(const QByteArray& bytes);

    bool atEnd() const;

    // Text target: the field as text. nullopt when no characters remain.
    std::optional<QString> readText();
    // Any-kind target: QString for quoted or plain text, bool for #TRUE#/#FALSE#, double for an
    // unquoted number, a null QVariant for an empty unquoted field. nullopt when nothing remains.
    std::optional<QVariant> readAny();
    // n text targets. nullopt when the file ends before all n were read; those read are consumed.
    std::optional<QStringList> readTexts(int n);

private:
    QString m_text;
    qsizetype m_pos = 0;
};

// The text an any-kind value turns into: the text itself, "True"/"False", the shortest decimal
// form of a number, or the empty text.
QString anyToText(const QVariant& value);

// Valid UTF-8 decodes as UTF-8, anything else as Windows-1252.
QString decodeRecordBytes(const QByteArray& bytes);
// Windows-1252 when every character fits, otherwise UTF-8.
QByteArray encodeRecordText(const QString& text);

} // namespace tallyvan
