#include "core/text_encoding.h"

#include "core/record_file.h"

#include <QStringDecoder>

namespace tallyvan {

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr char16_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace detail {
int windows1252ByteOutsideLatin1(char16_t c) {
    // Only 0x80..0x9F and a few code points above 0xFF can still have a byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c < 0xA0 || c >= 0x152) {
        for (int i = 0; i < 32; ++i) {
            if (kHighControlRange[i] == c)
                return 0x80 + i;
        }
    }
    return -1;
}
} // namespace detail

QString decodeWindows1252(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        out[i] = (b >= 0x80 && b < 0xA0) ? kHighControlRange[b - 0x80] : char16_t(b);
    }
    return text;
}

std::optional<QByteArray> encodeWindows1252(QStringView text) {
    const qsizetype n = text.size();
    QByteArray bytes(n, Qt::Uninitialized);
    const char16_t* in = text.utf16();
    char* out = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        const int b = windows1252Byte(in[i]);
        if (b < 0)
            return std::nullopt;
        out[i] = char(b);
    }
    return bytes;
}

bool readsAsUtf8(QByteArrayView bytes, QString* decoded) {
    // Stateless, so a sequence cut off at the end counts as invalid instead of being held back.
    // A leading byte-order mark is kept as U+FEFF so that decoding gives back exactly what was
    // encoded; the record reader skips it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return false;
    if (decoded)
        *decoded = std::move(text);
    return true;
}

namespace {

// Calls `run(begin, end)` for every maximal run of bytes >= 0x80. ASCII bytes stand alone in
// UTF-8, so a file is valid UTF-8 exactly when each such run is.
template <class Run> void forEachHighRun(QByteArrayView bytes, const Run& run) {
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] < 0x80)
            continue;
        qsizetype end = i;
        while (end < n && d[end] >= 0x80)
            ++end;
        run(i, end);
        i = end;
    }
}

} // namespace

bool hasUtf8HighRun(QByteArrayView bytes) {
    bool found = false;
    forEachHighRun(bytes, [&](qsizetype begin, qsizetype end) {
        found = found || readsAsUtf8(bytes.sliced(begin, end - begin));
    });
    return found;
}

namespace {

bool isContinuation(unsigned char b) {
    return b >= 0x80 && b <= 0xBF;
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
int sequenceLength(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

// Whether two runs of high bytes with one byte between them are the halves of one valid UTF-8
// run cut by one damaged byte: a byte put in the middle of a character, or one of its bytes
// changed into something else. `left` then ends in a character its lead byte left unfinished and
// `right` starts with the bytes that finish it.
bool halvesOfOneRun(QByteArrayView left, QByteArrayView right) {
    const auto* l = reinterpret_cast<const unsigned char*>(left.data());
    const auto* r = reinterpret_cast<const unsigned char*>(right.data());
    qsizetype lead = left.size() - 1;
    while (lead > 0 && left.size() - lead < 4 && isContinuation(l[lead]))
        --lead;
    const qsizetype have = left.size() - lead;
    const int need = sequenceLength(l[lead]);
    qsizetype rest = 0;
    while (rest < right.size() && rest < 3 && isContinuation(r[rest]))
        ++rest;
    if (need == 0 || have >= need || rest == 0)
        return false;
    // Cut in the middle: nothing is missing. Changed: one byte is; for a second byte the range
    // its lead allows, for a later one any continuation byte.
    const qsizetype missing = need - have - rest;
    if (missing < 0 || missing > 1)
        return false;
    const unsigned char first = l[lead];
    QByteArray joined = left.sliced(lead).toByteArray();
    if (missing == 1 && have == 1)
        joined.append(char(first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80));
    else if (missing == 1)
        joined.append(char(0x80));
    joined.append(right.first(rest));
    return readsAsUtf8(joined) && readsAsUtf8(left.first(lead)) && readsAsUtf8(right.sliced(rest));
}

} // namespace

QString decodeRecordBytes(const QByteArray& bytes, bool* damaged, bool* windows1252) {
    if (damaged)
        *damaged = false;
    if (windows1252)
        *windows1252 = false;
    QString text;
    if (readsAsUtf8(bytes, &text))
        return text;
    // Not valid UTF-8 throughout: a classic file, or a UTF-8 file with a few damaged bytes. The
    // runs of high bytes vote; a classic accent is a lone high byte, which is never valid UTF-8,
    // and this program never writes a Windows-1252 file holding a run that is.
    const QByteArrayView all(bytes);
    qsizetype valid = 0;
    qsizetype invalid = 0;
    forEachHighRun(bytes, [&](qsizetype begin, qsizetype end) {
        ++(readsAsUtf8(all.sliced(begin, end - begin)) ? valid : invalid);
    });
    if (valid > 0 && valid < invalid) {
        // One damaged byte inside a character cuts its run in two invalid halves; counted as
        // two, they would outvote a single valid run before them and turn its text to
        // mojibake. They are one damaged place.
        qsizetype previousBegin = -1;
        qsizetype previousEnd = -1;
        bool previousInvalid = false;
        forEachHighRun(bytes, [&](qsizetype begin, qsizetype end) {
            const QByteArrayView run = all.sliced(begin, end - begin);
            const bool runInvalid = !readsAsUtf8(run);
            if (runInvalid && previousInvalid && begin == previousEnd + 1 &&
                halvesOfOneRun(all.sliced(previousBegin, previousEnd - previousBegin), run)) {
                --invalid;
                previousInvalid = false; // each half pairs with one other only
            } else {
                previousInvalid = runInvalid;
            }
            previousBegin = begin;
            previousEnd = end;
        });
    }
    if (valid == 0 || valid < invalid) {
        if (windows1252)
            *windows1252 = true;
        return decodeWindows1252(bytes);
    }
    // UTF-8 with damage: each run is read on its own, so one bad byte costs only its own run.
    if (damaged)
        *damaged = true;
    text.clear();
    text.reserve(bytes.size());
    qsizetype done = 0;
    forEachHighRun(bytes, [&](qsizetype begin, qsizetype end) {
        text.append(QLatin1StringView(bytes.constData() + done, begin - done));
        const QByteArrayView run = all.sliced(begin, end - begin);
        QString decoded;
        text.append(readsAsUtf8(run, &decoded) ? decoded : decodeWindows1252(run));
        done = end;
    });
    text.append(QLatin1StringView(bytes.constData() + done, bytes.size() - done));
    return text;
}

QByteArray encodeRecordText(const QString& text) {
    if (std::optional<QByteArray> classic = encodeWindows1252(text)) {
        // A run of bytes that happens to form valid UTF-8 could be read back as UTF-8.
        if (!hasUtf8HighRun(*classic))
            return *classic;
    }
    return text.toUtf8();
}

} // namespace tallyvan
