/*
 * Turns text into a QR matrix through libqrencode, then draws it as whole-pixel squares.
 * encodeQrCode() and qrCapacityBytes() share encodeBytes() and the same version limit, so the
 * measured capacity agrees with what encoding accepts. qrCodeImage() sizes a canvas and leaves the
 * drawing to paintQrCode().
 */
#include "platform/qr_code.h"

#include <QPainter>
#include <QRect>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace tallyvan {

namespace {

constexpr unsigned int kUtf8Designator = 26;

struct InputDeleter {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The code of `bytes` at the smallest version that holds them; null when none does or the
// library fails.
std::unique_ptr<QRcode, CodeDeleter> encodeBytes(const QByteArray& bytes, bool utf8Designator) {
    std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, QR_ECLEVEL_M));
    if (!input)
        return nullptr;
    // The designator must precede the bytes, as it applies to the data after it.
    if (utf8Designator && QRinput_appendECIheader(input.get(), kUtf8Designator) != 0)
        return nullptr;
    if (!bytes.isEmpty() &&
        QRinput_append(input.get(), QR_MODE_8, int(bytes.size()),
                       reinterpret_cast<const unsigned char*>(bytes.constData())) != 0)
        return nullptr;
    return std::unique_ptr<QRcode, CodeDeleter>(QRcode_encodeInput(input.get()));
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<QrMatrix> encodeQrCode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const auto code = encodeBytes(bytes, !isAscii(bytes));
    if (!code || code->version > kLargestQrVersion)
        return std::nullopt;
    // Width counts modules per side without the quiet zone: 21 for version 1, 77 for version 15.
    const int size = code->width;
    std::vector<bool> dark(std::size_t(size) * size);
    for (std::size_t i = 0; i < dark.size(); ++i)
        dark[i] = (code->data[i] & 1) != 0; // the lowest bit is the module's colour
    return QrMatrix(size, std::move(dark));
}

qsizetype qrCapacityBytes() {
    static const qsizetype capacity = [] {
        // With the designator, as the worst case every text may meet.
        const auto fits = [](qsizetype n) {
            const auto code = encodeBytes(QByteArray(n, 'a'), true);
            return code && code->version <= kLargestQrVersion;
        };
        qsizetype low = 0;     // fits
        qsizetype high = 8192; // does not: larger than any version's byte capacity
        // Bisection keeps low fitting and high not, halving the gap from 8192 to 1 in 13
        // encodings; the static holds the result, so only the first call pays.
        while (high - low > 1) {
            const qsizetype middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }();
    return capacity;
}

void paintQrCode(QPainter& painter, const QrMatrix& code, const QRect& area) {
    const int modules = code.size() + 2 * kQrQuietZone;
    if (code.size() <= 0 || area.isEmpty())
        return;
    // A 21-module code is 29 wide with its quiet zone, so a 100 by 120 area gives 3 pixels a
    // module, a side of 87, and an origin 6 right and 16 down.
    const int modulePixels = std::max(1, std::min(area.width(), area.height()) / modules);
    const int side = modulePixels * modules;
    const QPoint origin(area.x() + (area.width() - side) / 2,
                        area.y() + (area.height() - side) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // White goes down first, so the loop paints only dark modules and the quiet zone stays light
    // on any background.
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    for (int y = 0; y < code.size(); ++y) {
        for (int x = 0; x < code.size(); ++x) {
            if (code.isDark(x, y))
                painter.fillRect(origin.x() + (x + kQrQuietZone) * modulePixels,
                                 origin.y() + (y + kQrQuietZone) * modulePixels, modulePixels,
                                 modulePixels, Qt::black);
        }
    }
    painter.restore();
}

QImage qrCodeImage(const QrMatrix& code, int modulePixels) {
    // At 4 pixels a module, 29 modules make 116; paintQrCode() divides that back to exactly 4 with
    // no margin left over. An empty matrix yields a plain white image.
    const int side = (code.size() + 2 * kQrQuietZone) * std::max(1, modulePixels);
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintQrCode(painter, code, image.rect());
    return image;
}

} // namespace tallyvan
