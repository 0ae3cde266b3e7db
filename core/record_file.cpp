#include "core/record_file.h"

#include "core/regular_file.h"
#include "core/text_encoding.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace tallyvan {

namespace {

constexpr char16_t kQuote = u'"';

bool isLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}
bool isSeparator(char16_t c) {
    return c == u',' || isLineEnd(c);
}

// Plain decimal number as a writer of the format would put it: optional sign, digits with an
// optional period, optional exponent. Rejects "inf", "nan", hex and the like that toDouble takes.
bool looksLikeNumber(QStringView s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    const auto isDigitAt = [&](qsizetype k) { return s[k] >= u'0' && s[k] <= u'9'; };
    const auto skipSign = [&] {
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
    };
    const auto countDigits = [&] {
        qsizetype digits = 0;
        for (; i < n && isDigitAt(i); ++i)
            ++digits;
        return digits;
    };
    skipSign();
    qsizetype digits = countDigits();
    if (i < n && s[i] == u'.') {
        ++i;
        digits += countDigits();
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        skipSign();
        if (countDigits() == 0)
            return false;
    }
    return i == n;
}

// After optional spaces or tabs from `i`: a separator or the end of the text. A closing quote
// is recognised by what follows it.
bool separatorOrEndFollows(const char16_t* d, qsizetype n, qsizetype i) {
    while (i < n && (d[i] == u' ' || d[i] == u'\t'))
        ++i;
    return i >= n || isSeparator(d[i]);
}

bool containsAny(const char16_t* d, qsizetype from, qsizetype to, bool (*test)(char16_t)) {
    for (qsizetype i = from; i < to; ++i) {
        if (test(d[i]))
            return true;
    }
    return false;
}

// Where the classic reading closes the quoted field opening at `open`: the first quote on its
// line followed by a separator or the end. -1 when the line ends first.
qsizetype classicClose(const char16_t* d, qsizetype n, qsizetype open) {
    for (qsizetype i = open + 1; i < n; ++i) {
        if (d[i] == kQuote && separatorOrEndFollows(d, n, i + 1))
            return i;
        if (isLineEnd(d[i]))
            return -1;
    }
    return -1;
}

// The doubled reading of the quoted field opening at `open`: "" stands for one quote, and the
// first quote that is not doubled closes the text.
struct DoubledExtent {
    qsizetype close = -1; // -1 when the file ends first
    qsizetype pairs = 0;  // doubled quotes before the close
};

DoubledExtent doubledExtent(const char16_t* d, qsizetype n, qsizetype open) {
    const QStringView all(d, n);
    DoubledExtent extent;
    for (qsizetype from = open + 1;; ++extent.pairs) {
        extent.close = all.indexOf(QChar(kQuote), from);
        if (extent.close < 0 || extent.close + 1 >= n || d[extent.close + 1] != kQuote)
            return extent;
        from = extent.close + 2;
    }
}

// Characters after the doubled close that run on to the classic close across a comma and a
// quoted field: the classic reading would swallow that field (a stray byte after "rice" in
// `"rice"x,"Dry"`), so the characters are stray instead.
bool strayRunsIntoNextField(const char16_t* d, qsizetype doubledClose, qsizetype classic) {
    if (doubledClose < 0 || doubledClose > classic)
        return false;
    for (qsizetype i = doubledClose + 1; i < classic; ++i) {
        if (d[i] != u',')
            continue;
        qsizetype next = i + 1;
        while (next < classic && (d[next] == u' ' || d[next] == u'\t'))
            ++next;
        if (next < classic && d[next] == kQuote)
            return true;
    }
    return false;
}

struct QuoteForm {
    bool doubled = true;
    bool damaged = false;
};

// Which way the quotes of a file are meant: this program doubles an inner quote, classic files
// leave it as it is. A text that reads cleanly only one way is read that way whatever this
// says; it decides the texts that read cleanly both ways (they hold "") and those that read
// cleanly neither way. The file is taken as classic only when texts that read cleanly only the
// classic way outweigh the doubled quotes and line breaks of texts that read cleanly only the
// doubled way, so a single damaged place, which adds at most one classic text, never outweighs
// a quote before it. The fields are weighed as the reader takes them, and none after a place
// that reads cleanly neither way adds a classic vote. A last line that only the classic way
// closes weighs two: a classic file often ends on an inch mark (`"Screen 27""`), where the
// doubled reading runs to the end.
QuoteForm weighQuoteForms(const char16_t* d, qsizetype n, qsizetype pos) {
    // Where the last line starts, after any line ends that finish the file.
    qsizetype lastLine = n;
    while (lastLine > 0 && isLineEnd(d[lastLine - 1]))
        --lastLine;
    while (lastLine > 0 && !isLineEnd(d[lastLine - 1]))
        --lastLine;
    qsizetype classicVotes = 0;
    qsizetype doubledVotes = 0;
    bool openAtEnd = false;
    bool stray = false;
    bool cutOff = false;
    while (pos < n) {
        while (pos < n && (d[pos] == u' ' || d[pos] == u'\t'))
            ++pos;
        if (pos >= n)
            break;
        if (isSeparator(d[pos])) {
            ++pos;
            continue;
        }
        if (d[pos] != kQuote) {
            while (pos < n && !isSeparator(d[pos]))
                ++pos;
            continue;
        }
        const qsizetype open = pos;
        const DoubledExtent extent = doubledExtent(d, n, open);
        if (extent.close < 0) {
            openAtEnd = true;
            const qsizetype classic = classicClose(d, n, open);
            if (classic < 0 || !isLineEnd(d[n - 1]))
                cutOff = true;
            else if (!stray)
                classicVotes += open >= lastLine ? 2 : 1;
            break;
        }
        pos = extent.close + 1;
        if (separatorOrEndFollows(d, n, pos)) {
            doubledVotes += extent.pairs;
            if (extent.pairs == 0 && containsAny(d, open + 1, extent.close, isLineEnd))
                ++doubledVotes;
            continue;
        }
        const qsizetype classic = classicClose(d, n, open);
        if (classic >= 0 && !strayRunsIntoNextField(d, extent.close, classic)) {
            // Where the reader takes this text, so the fields after it are weighed as read.
            if (!stray)
                ++classicVotes;
            pos = classic + 1;
        } else {
            // Such as a stray byte after the title of "File". What follows a damaged place may be
            // read from the middle of a text, where quoted words look like classic texts: it
            // casts no classic votes.
            stray = true;
        }
        while (pos < n && !isSeparator(d[pos]))
            ++pos;
    }
    QuoteForm form;
    form.doubled =
        !((classicVotes > 0 || openAtEnd) && (doubledVotes == 0 || classicVotes > doubledVotes));
    form.damaged = cutOff || stray;
    return form;
}

} // namespace

bool isNulOnlyText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c != QChar(0))
            return false;
    }
    return true;
}

QString formatRecordNumber(double value) {
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    // 'g' would write 100000 as 1e+05; plain digits read better and are what the format means by
    // decimal. Exponents are kept for magnitudes where plain digits would run long.
    const char format = (magnitude >= 1e-5 && magnitude < 1e16) ? 'f' : 'g';
    return QString::number(value, format, QLocale::FloatingPointShortest);
}

QString anyToText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return formatRecordNumber(value.toDouble());
    default:
        return value.toString();
    }
}

// --- RecordReader -------------------------------------------------------------------------------

bool RecordReader::open(const QString& path, QString* error, qint64 limit) {
    m_text.clear();
    m_pos = 0;
    m_start = 0;
    m_damaged = false;
    m_weighed = false;
    m_formDamaged = false;
    m_bytes.clear();
    m_bytesFrom = Bytes::None;
    std::optional<QByteArray> bytes = readRegularFile(path, limit, error);
    if (!bytes)
        return false;
    bool windows1252 = false;
    decode(*bytes, &windows1252);
    if (m_damaged) {
        m_bytesFrom = Bytes::Kept;
        m_bytes = std::move(*bytes);
    } else {
        m_bytesFrom = windows1252 ? Bytes::Windows1252 : Bytes::Utf8;
    }
    return true;
}

const QByteArray& RecordReader::bytes() const {
    if (m_bytesFrom == Bytes::Utf8 || m_bytesFrom == Bytes::Windows1252) {
        // Both readings of a whole file are exact both ways.
        m_bytes = m_bytesFrom == Bytes::Utf8 ? m_text.toUtf8()
                                             : encodeWindows1252(m_text).value_or(QByteArray());
        m_bytesFrom = Bytes::Kept;
    }
    return m_bytes;
}

void RecordReader::setData(const QByteArray& bytes) {
    m_bytes.clear();
    m_bytesFrom = Bytes::None;
    decode(bytes, nullptr);
}

void RecordReader::decode(const QByteArray& bytes, bool* windows1252) {
    bool badBytes = false;
    m_text = decodeRecordBytes(bytes, &badBytes, windows1252);
    // A byte-order mark that an editor put in front is not part of the first field.
    m_pos = m_text.startsWith(QChar(QChar::ByteOrderMark)) ? 1 : 0;
    m_start = m_pos;
    m_damaged = badBytes;
    // The quote form is weighed only when a text needs it; most files never have one that does.
    m_weighed = false;
    m_formDamaged = false;
    m_doubledQuotes = true;
}

void RecordReader::weigh() const {
    if (m_weighed)
        return;
    const QuoteForm form = weighQuoteForms(reinterpret_cast<const char16_t*>(m_text.constData()),
                                           m_text.size(), m_start);
    m_doubledQuotes = form.doubled;
    m_formDamaged = form.damaged;
    m_weighed = true;
}

bool RecordReader::damaged() const {
    if (m_damaged)
        return true;
    // Every field read so far closed cleanly without a doubled quote, and the weighing walks the
    // fields as the reader does: once the reader is through, the weighing would find no damage.
    if (!m_weighed && m_pos < m_text.size())
        weigh();
    return m_formDamaged;
}

bool RecordReader::atEnd() const {
    return m_pos >= m_text.size();
}

void RecordReader::consumeSeparator() {
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return;
    const char16_t c = d[m_pos];
    if (c == u',' || c == u'\n') {
        ++m_pos;
    } else if (c == u'\r') {
        ++m_pos;
        if (m_pos < n && d[m_pos] == u'\n')
            ++m_pos;
    }
}

void RecordReader::skipToLineEndOrComma() {
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    while (m_pos < n && !isSeparator(d[m_pos]))
        ++m_pos;
}

void RecordReader::noteNulField(const QString& text) {
    // A field of nothing but NULs is what a disk leaves of lost data, never a text.
    if (!text.isEmpty() && text.front() == QChar(0))
        m_damaged = m_damaged || isNulOnlyText(text);
}

bool RecordReader::takePlainQuoted(QString& text) {
    // The usual text, with no quote inside and a separator or the end right after its closing
    // quote, is taken at once: every reading closes it there.
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    qsizetype open = m_pos;
    while (open < n && (d[open] == u' ' || d[open] == u'\t'))
        ++open;
    if (open >= n || d[open] != kQuote)
        return false;
    // Qt's own search looks at many characters a step.
    const qsizetype close = QStringView(m_text).indexOf(QChar(kQuote), open + 1);
    if (close < 0 || (close + 1 < n && !isSeparator(d[close + 1])))
        return false;
    text = QString(reinterpret_cast<const QChar*>(d + open + 1), close - open - 1);
    m_pos = close + 1;
    consumeSeparator();
    noteNulField(text);
    return true;
}

std::optional<RecordReader::RawField> RecordReader::readField() {
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    while (m_pos < n && (d[m_pos] == u' ' || d[m_pos] == u'\t'))
        ++m_pos;
    if (m_pos >= n)
        return std::nullopt;

    const char16_t first = d[m_pos];
    if (isSeparator(first)) {
        consumeSeparator();
        return RawField{};
    }

    if (first == kQuote) {
        if (RawField field{QString(), true}; takePlainQuoted(field.text))
            return field;
        RawField field = readQuoted();
        noteNulField(field.text);
        return field;
    }

    const qsizetype start = m_pos;
    skipToLineEndOrComma();
    qsizetype end = m_pos;
    while (end > start && d[end - 1] == u' ')
        --end;
    consumeSeparator();
    RawField field{QString(reinterpret_cast<const QChar*>(d + start), end - start), false};
    noteNulField(field.text);
    return field;
}

RecordReader::RawField RecordReader::readQuoted() {
    // Each text is read the way that closes it cleanly (a separator or the end after its closing
    // quote); the file's form only settles texts that read cleanly both ways or neither way.
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    const DoubledExtent extent = doubledExtent(d, n, m_pos);
    const bool doubledClean = extent.close >= 0 && separatorOrEndFollows(d, n, extent.close + 1);
    // Without a doubled quote both readings close at the same quote, or only this one does.
    if (doubledClean && extent.pairs == 0)
        return readDoubledQuoted(extent.close, extent.pairs);
    weigh();
    if (doubledClean && m_doubledQuotes)
        return readDoubledQuoted(extent.close, extent.pairs);
    const qsizetype classic = classicClose(d, n, m_pos);
    if (doubledClean)
        return classic >= 0 ? readClassicQuoted() : readDoubledQuoted(extent.close, extent.pairs);
    if (classic >= 0 && !strayRunsIntoNextField(d, extent.close, classic))
        return readClassicQuoted();
    return m_doubledQuotes ? readDoubledQuoted(extent.close, extent.pairs) : readClassicQuoted();
}

RecordReader::RawField RecordReader::readDoubledQuoted(qsizetype close, qsizetype pairs) {
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype start = m_pos + 1;
    // No closing quote: the text runs to the end of the file.
    const qsizetype end = close < 0 ? m_text.size() : close;
    RawField field{QString(), true};
    if (pairs == 0) {
        field.text = QString(reinterpret_cast<const QChar*>(d + start), end - start);
    } else {
        // Doubled quotes stand for one quote each; collect the pieces between them.
        field.text.reserve(end - start - pairs);
        qsizetype pieceStart = start;
        for (qsizetype pair = m_text.indexOf(QChar(kQuote), start); pair >= 0 && pair < end;
             pair = m_text.indexOf(QChar(kQuote), pieceStart)) {
            field.text.append(QStringView(d + pieceStart, pair + 1 - pieceStart));
            pieceStart = pair + 2;
        }
        field.text.append(QStringView(d + pieceStart, end - pieceStart));
    }
    m_pos = end < m_text.size() ? end + 1 : end;
    // Stray characters after the closing quote, if any, go with it.
    skipToLineEndOrComma();
    consumeSeparator();
    return field;
}

RecordReader::RawField RecordReader::readClassicQuoted() {
    // Inner quotes were written as they are: a quote closes the text only where a separator or
    // the end follows it, so `"Screen 27""` reads as Screen 27" and the line end stays a line
    // end. A line without such a quote ends the text at its line end, so a damaged record never
    // swallows the records after it.
    const char16_t* d = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    const qsizetype start = m_pos + 1;
    qsizetype i = start;
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c == kQuote && separatorOrEndFollows(d, n, i + 1)) {
            RawField field{QString(reinterpret_cast<const QChar*>(d + start), i - start), true};
            m_pos = i + 1;
            skipToLineEndOrComma();
            consumeSeparator();
            return field;
        }
        if (isLineEnd(c))
            break;
    }
    RawField field{QString(reinterpret_cast<const QChar*>(d + start), i - start), true};
    m_pos = i;
    consumeSeparator();
    return field;
}

std::optional<QString> RecordReader::readText() {
    if (QString text; takePlainQuoted(text))
        return text;
    std::optional<RawField> field = readField();
    if (!field)
        return std::nullopt;
    return std::move(field->text);
}

std::optional<QVariant> RecordReader::readAny() {
    std::optional<RawField> field = readField();
    if (!field)
        return std::nullopt;
    if (field->quoted)
        return QVariant(std::move(field->text));
    const QString& text = field->text;
    if (text.isEmpty())
        return QVariant();
    if (text == u"#TRUE#")
        return QVariant(true);
    if (text == u"#FALSE#")
        return QVariant(false);
    if (looksLikeNumber(text)) {
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        if (ok && std::isfinite(value))
            return QVariant(value);
    }
    return QVariant(text);
}

std::optional<QString> RecordReader::readAnyAsText() {
    std::optional<QVariant> value = readAny();
    if (!value)
        return std::nullopt;
    return anyToText(*value);
}

std::optional<QStringList> RecordReader::readTexts(int n) {
    QStringList texts;
    texts.reserve(std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        std::optional<QString> text = readText();
        if (!text)
            return std::nullopt;
        texts.append(std::move(*text));
    }
    return texts;
}

} // namespace tallyvan
