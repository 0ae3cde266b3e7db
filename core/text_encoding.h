#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tallyvan {

// Windows-1252 both ways, without depending on the code pages the Qt build happens to carry. The
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points
// of the same value, so every byte sequence survives a round trip.
QString decodeWindows1252(QByteArrayView bytes);
// nullopt when a character has no Windows-1252 byte.
std::optional<QByteArray> encodeWindows1252(QStringView text);
// The Windows-1252 byte of `c`, or -1 when it has none.
inline int windows1252Byte(char16_t c);

// True when the reader would decode `bytes` as UTF-8: they form valid UTF-8 throughout. On true,
// `decoded` (when given) receives the text.
bool readsAsUtf8(QByteArrayView bytes, QString* decoded = nullptr);

// True when some run of bytes >= 0x80 in `bytes` is valid UTF-8 on its own: such bytes, written
// as Windows-1252, could be taken for UTF-8 by the reader.
bool hasUtf8HighRun(QByteArrayView bytes);

namespace detail {
int windows1252ByteOutsideLatin1(char16_t c);
} // namespace detail

inline int windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    return detail::windows1252ByteOutsideLatin1(c);
}

} // namespace tallyvan
