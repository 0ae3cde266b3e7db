#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace tallyvan {

// A QR code's modules, row by row: true for a dark module. The quiet zone is not part of it.
class QrMatrix {
public:
    QrMatrix() = default;
    QrMatrix(int size, std::vector<bool> dark) : m_size(size), m_dark(std::move(dark)) {}

    int size() const { return m_size; }
    int version() const { return (m_size - 17) / 4; }
    bool isDark(int x, int y) const { return m_dark[std::size_t(y) * m_size + x]; }

private:
    int m_size = 0;
    std::vector<bool> m_dark;
};

// The largest code the program makes: one a phone still reads from a screen at arm's length.
inline constexpr int kLargestQrVersion = 15;
// The light modules kept around a code so a reader finds its edges.
inline constexpr int kQrQuietZone = 4;

// `text` as a QR code in byte mode, UTF-8, error correction level M. A text that is not plain
// ASCII carries the UTF-8 designator, so readers need not guess the encoding. Empty when the text
// needs a code larger than kLargestQrVersion or the library fails.
std::optional<QrMatrix> encodeQrCode(const QString& text);

// The most UTF-8 bytes encodeQrCode() takes, whatever the text: found once from the library.
qsizetype qrCapacityBytes();

// Paints the code with its quiet zone into the largest square of `area` (device pixels of the
// painter's device, whose origin is the painter's) that gives every module the same whole number
// of pixels, centred; light modules are filled too. Nothing is smoothed, so the edges stay sharp
// at any scale.
void paintQrCode(QPainter& painter, const QrMatrix& code, const QRect& area);

// The code with its quiet zone as an image, `modulePixels` pixels to a module.
QImage qrCodeImage(const QrMatrix& code, int modulePixels);

} // namespace tallyvan
