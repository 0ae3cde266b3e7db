/*
 * Writes text out as JSON strings and scans JSON text for an object that names a key twice. The
 * writer walks the UTF-16 units and copies plain runs whole, ending a run only at a unit it must
 * escape or replace. The scanner makes one pass with a stack of the open objects and arrays. It
 * checks no syntax of its own, so a JSON parser must have accepted the text first.
 */
#include "core/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace tallyvan {

namespace {

void appendEscape(QByteArray& out, char16_t unit) {
    static const char digits[] = "0123456789abcdef";
    const char escape[6] = {'\\',
                            'u',
                            digits[(unit >> 12) & 0xf],
                            digits[(unit >> 8) & 0xf],
                            digits[(unit >> 4) & 0xf],
                            digits[unit & 0xf]};
    out.append(escape, 6);
}

// The decoded name of the string token starting at `at` (its opening quote); `at` ends past
// the closing quote.
QString readName(QByteArrayView json, qsizetype& at) {
    const qsizetype start = at;
    bool escaped = false;
    ++at;
    while (at < json.size() && json[at] != '"') {
        // The character after a backslash is stepped over with it, so an escaped quote does not
        // end the name.
        if (json[at] == '\\') {
            escaped = true;
            ++at;
        }
        ++at;
    }
    at = std::min(at + 1, json.size());
    const QByteArrayView token = json.sliced(start, at - start);
    if (!escaped)
        return QString::fromUtf8(token.sliced(1, token.size() - 2));
    // Rare: a name with escapes is read by Qt's own reader, so both read it alike.
    const QByteArray wrapped = '[' + token.toByteArray() + ']';
    // Qt's reader takes only an array or an object as a document, hence the array of one around
    // the token.
    return QJsonDocument::fromJson(wrapped).array().at(0).toString();
}

} // namespace

void appendJsonString(QByteArray& out, QStringView text) {
    out.reserve(out.size() + text.size() + 2);
    out.append('"');
    // Runs that need no escape go through Qt's UTF-8 encoder whole; most names are one run.
    QStringEncoder utf8(QStringEncoder::Utf8);
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end <= runStart)
            return;
        const QStringView run = text.sliced(runStart, end - runStart);
        const qsizetype at = out.size();
        // requiredSpace is an upper bound, so the array first grows to it and is then cut back to
        // the bytes really written.
        out.resize(at + utf8.requiredSpace(run.size()));
        char* const written = utf8.appendToBuffer(out.data() + at, run);
        out.truncate(written - out.constData());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool plain = unit >= 0x20 && unit != '"' && unit != '\\' && unit != '<' &&
                           unit != '>' && unit != '&' && !QChar::isSurrogate(unit);
        if (plain)
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // a whole pair stays in the run
            continue;
        }
        // The run goes out before the escape to keep the order: for a<b, flush(1) writes a, the
        // escape follows, and the last flush writes b from runStart 2.
        flush(i);
        runStart = i + 1;
        switch (unit) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            // Left here are lone surrogates, control characters other than newline and tab, and
            // the three markup characters.
            if (QChar::isSurrogate(unit))
                out.append("\xef\xbf\xbd"); // U+FFFD
            else
                appendEscape(out, unit);
        }
    }
    flush(text.size());
    out.append('"');
}

bool hasRepeatedKey(QByteArrayView json) {
    // One entry per open object or array; arrays hold no names, so theirs stays null.
    QList<std::optional<QSet<QString>>> open;
    bool nameNext = false;
    qsizetype at = 0;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '{') {
            open.append(QSet<QString>());
            nameNext = true;
            ++at;
        } else if (c == '[') {
            open.append(std::nullopt);
            nameNext = false;
            ++at;
        } else if (c == '}' || c == ']') {
            // Closing brings back the enclosing object's names, so in {"a":{"a":1},"a":2} the
            // inner name is no repeat but the last one is.
            if (!open.isEmpty())
                open.removeLast();
            ++at;
        } else if (c == ',') {
            // In an object a name follows the comma, in an array a value does.
            nameNext = !open.isEmpty() && open.last().has_value();
            ++at;
        } else if (c == '"') {
            // Values are read whole too, so a brace or comma inside a string never reaches the
            // stack.
            const QString text = readName(json, at);
            if (nameNext && !open.isEmpty() && open.last()) {
                if (open.last()->contains(text))
                    return true;
                open.last()->insert(text);
            }
            // The string after a name is its value: {"a":"a"} holds no repeat.
            nameNext = false;
        } else {
            ++at;
        }
    }
    return false;
}

} // namespace tallyvan
