#include "core/record_file.h"

#include "core/text_encoding.h"

#include "core/file_replace.h"

#include <QCoreApplication>
#include <QFileDevice>

namespace tallyvan {

namespace {
constexpr char16_t kQuote = u'"';
// Streaming buffer: large enough to keep write calls few, small enough to stay in cache.
constexpr qsizetype kStreamChunk = 64 * 1024;

void setError(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

// One record's fields, separated by commas; `append` writes a field.
template <class Fields, class Append>
void appendSeparated(QByteArray& bytes, const Fields& fields, const Append& append) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            bytes.append(',');
        first = false;
        append(field);
    }
}
} // namespace

// --- RecordWriter -------------------------------------------------------------------------------

char* RecordWriter::grow(qsizetype atMost) {
    // Room for `atMost` bytes and the terminating NUL after the current end, owned by this
    // writer alone; the caller writes there and then sets the size once. Resizing for every
    // field cost more than the encoding itself.
    QByteArray::DataPointer& d = m_bytes.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() < atMost + 1)
        m_bytes.reserve(std::max(m_bytes.size() + atMost + 1, m_bytes.capacity() * 2));
    return m_bytes.data() + m_bytes.size();
}

void RecordWriter::appendLatin1(QLatin1StringView text) {
    m_bytes.append(text.data(), text.size());
}

bool RecordWriter::appendQuotedWindows1252(QStringView text) {
    const qsizetype start = m_bytes.size();
    // Every character takes one byte, a doubled quote two, plus the two enclosing quotes.
    char* out = grow(2 * text.size() + 2);
    char* const begin = out;
    *out++ = '"';
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    bool high = false;
    for (; in != end; ++in) {
        const char16_t c = *in;
        if (c < 0x80) {
            *out++ = char(c);
            if (c == kQuote)
                *out++ = '"';
            continue;
        }
        const int b = windows1252Byte(c);
        if (b < 0) {
            m_bytes.resize(start);
            return false;
        }
        *out++ = char(b);
        high = true;
    }
    *out++ = '"';
    m_bytes.resize(start + (out - begin));
    m_highBytes = m_highBytes || high;
    return true;
}

void RecordWriter::appendQuotedUtf8(QStringView text) {
    const qsizetype start = m_bytes.size();
    // At most three bytes per UTF-16 unit (a surrogate pair gives four for two units).
    char* out = grow(3 * text.size() + 2);
    char* const begin = out;
    *out++ = '"';
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    for (; in != end; ++in) {
        char32_t c = *in;
        if (c < 0x80) {
            *out++ = char(c);
            if (c == kQuote)
                *out++ = '"';
            continue;
        }
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isHighSurrogate(c) && in + 1 != end && QChar::isLowSurrogate(in[1])) {
            c = QChar::surrogateToUcs4(char16_t(c), in[1]);
            ++in;
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c))
            c = QChar::ReplacementCharacter; // a lone half of a pair has no UTF-8 form
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    *out++ = '"';
    m_bytes.resize(start + (out - begin));
}

void RecordWriter::switchToUtf8() {
    if (m_highBytes)
        m_bytes = decodeWindows1252(m_bytes).toUtf8();
    m_utf8 = true;
}

RecordWriter::RecordWriter(Mode mode, QIODevice* device, bool utf8)
    : m_utf8(utf8), m_mode(mode), m_device(device) {
    if (mode == Mode::Stream)
        m_bytes.reserve(kStreamChunk + 4096);
}

void RecordWriter::scanText(QStringView text) {
    if (m_utf8)
        return;
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        // A run of characters >= 0x80 gives as many bytes >= 0x80, and ASCII bytes stand
        // alone in UTF-8: the file is valid UTF-8 exactly when every such run is.
        qsizetype end = i;
        for (; end < n && p[end] >= 0x80; ++end) {
            if (windows1252Byte(p[end]) < 0) {
                m_utf8 = true;
                return;
            }
        }
        m_highBytes = true;
        if (!m_validHighRun) {
            const std::optional<QByteArray> run = encodeWindows1252(QStringView(p + i, end - i));
            m_validHighRun = run && readsAsUtf8(*run);
        }
        i = end;
    }
}

bool RecordWriter::flushToDevice() {
    if (!m_deviceFailed && !m_bytes.isEmpty() && !writeWhole(*m_device, m_bytes, &m_deviceError))
        m_deviceFailed = true;
    m_bytes.resize(0); // keeps the buffer
    return !m_deviceFailed;
}

void RecordWriter::endRecord() {
    char* out = grow(2);
    out[0] = '\r';
    out[1] = '\n';
    m_bytes.resize(m_bytes.size() + 2);
    if (m_mode == Mode::Scan)
        m_bytes.resize(0); // only separators, Booleans and numbers were put there
    else if (m_mode == Mode::Stream && m_bytes.size() >= kStreamChunk)
        (void)flushToDevice(); // a failure stays in m_deviceFailed for the last flush to report
}

void RecordWriter::appendQuoted(QStringView text) {
    if (m_mode == Mode::Scan) {
        scanText(text);
        return;
    }
    if (m_mode == Mode::Stream && !m_utf8) {
        // The scan saw every text; a misfit means the records changed between the passes.
        if (!appendQuotedWindows1252(text))
            m_deviceFailed = true;
        return;
    }
    if (!m_utf8) {
        if (appendQuotedWindows1252(text))
            return;
        switchToUtf8();
    }
    appendQuotedUtf8(text);
}

void RecordWriter::appendField(const FieldValue& value) {
    if (const QString* text = std::get_if<QString>(&value)) {
        appendQuoted(*text);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        appendLatin1(*flag ? QLatin1StringView("#TRUE#") : QLatin1StringView("#FALSE#"));
    } else {
        m_bytes.append(formatRecordNumber(std::get<double>(value)).toLatin1());
    }
}

void RecordWriter::writeRecord(const std::vector<FieldValue>& fields) {
    appendSeparated(m_bytes, fields, [this](const FieldValue& field) { appendField(field); });
    endRecord();
}

void RecordWriter::writeTextRecord(const QString& text) {
    appendQuoted(text);
    endRecord();
}

void RecordWriter::writeTextRecord(const QStringList& texts) {
    appendSeparated(m_bytes, texts, [this](const QString& text) { appendQuoted(text); });
    endRecord();
}

QByteArray RecordWriter::encoded() const {
    // A run of Windows-1252 bytes that forms valid UTF-8 could be read back as UTF-8: write UTF-8
    // instead.
    if (!m_utf8 && m_highBytes && hasUtf8HighRun(m_bytes))
        return decodeWindows1252(m_bytes).toUtf8();
    return m_bytes;
}

bool RecordWriter::saveTo(const QString& path, QString* error) const {
    return replaceFile(
        path, [&](QIODevice& file) { return writeWhole(file, encoded(), error); }, error);
}

bool saveRecords(const QString& path, const std::function<void(RecordWriter&)>& produce,
                 QString* error) {
    RecordWriter scan(RecordWriter::Mode::Scan, nullptr, false);
    produce(scan);
    // The same choice RecordWriter::encoded() makes on the finished bytes.
    const bool utf8 = scan.m_utf8 || scan.m_validHighRun;

    return replaceFile(
        path,
        [&](QIODevice& file) {
            RecordWriter stream(RecordWriter::Mode::Stream, &file, utf8);
            produce(stream);
            if (stream.flushToDevice())
                return true;
            setError(error, !stream.m_deviceError.isEmpty()
                                ? stream.m_deviceError
                                : QCoreApplication::translate("FileErrors",
                                                              "the records changed while they "
                                                              "were written"));
            return false;
        },
        error);
}

} // namespace tallyvan
