/*
 * Paints a start-up picture in code, caches it as an image and shows it in a frameless window
 * under a text label. The drawing helpers work in the fixed coordinates of a 556 x 274 picture and
 * paint over one another, so their order matters. paintPicture() scales them to the pixels needed,
 * and paintEvent() calls it again only when the pixel density or zoom has changed. The single-shot
 * timer is independent of the painting: its timeout is passed on as timerElapsed(), and nothing
 * here closes the window.
 */
#include "splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace tallyvan {

namespace {

// The helpers below place their shapes by fixed numbers within this size, so changing it means
// moving them too.
constexpr QSize kPictureSize(556, 274);

QFont arialPixels(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels, not points, so the text keeps its proportion to the picture whatever the
    // screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void paintBackground(QPainter& p) {
    QLinearGradient sky(0, 0, kPictureSize.width(), kPictureSize.height());
    sky.setColorAt(0.0, QColor(0x0d, 0x26, 0x45));
    sky.setColorAt(1.0, QColor(0x16, 0x6a, 0x72));
    p.fillRect(QRect(QPoint(0, 0), kPictureSize), sky);
    // Faint ruled lines, like the page of a notebook.
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // Twelve lines, from y = 22 to y = 264; the next would be at 286, below the picture.
    for (int y = 22; y < kPictureSize.height(); y += 22)
        p.drawLine(0, y, kPictureSize.width(), y);
}

void paintTitle(QPainter& p) {
    p.setPen(Qt::white);
    p.setFont(arialPixels(52, true));
    p.drawText(QRect(36, 26, 360, 66), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tallyvan"));
    p.setPen(QColor(0xbf, 0xe3, 0xe6));
    p.setFont(arialPixels(15, false));
    // A free function has no tr() of its own, so the text is looked up in SplashWindow's
    // translation context.
    p.drawText(QRect(40, 92, 380, 22), Qt::AlignLeft | Qt::AlignVCenter,
               SplashWindow::tr("shopping lists, packing lists, every list"));
}

void paintListCard(QPainter& p) {
    p.save();
    // Puts the origin at the card's centre, so the card spans -62 to 62 and -102 to 102 and tilts
    // about its middle. The shadow is the same shape 4 units right and down, drawn first so that
    // the card covers it.
    p.translate(468, 136);
    p.rotate(6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-58, -98, 124, 204), 6, 6); // shadow
    p.setBrush(QColor(0xfb, 0xfa, 0xf2));
    p.drawRoundedRect(QRectF(-62, -102, 124, 204), 6, 6);
    p.setBrush(QColor(0x9a, 0x9c, 0xa8));
    p.drawRoundedRect(QRectF(-22, -110, 44, 16), 4, 4); // clip
    const QColor ink(0x3a, 0x3a, 0x44);
    const QColor tick(0x2e, 0x9b, 0x48);
    for (int i = 0; i < 7; ++i) {
        // Seven rows from y = -72 to y = 78. Their lines end at 36, 24 and 12 in turn to look like
        // words of different lengths, and the first four rows are ticked.
        const qreal y = -72 + i * 25;
        p.setPen(QPen(QColor(0xc8, 0xc8, 0xd0), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(-48, y - 7, 14, 14));
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-24, y), QPointF(36 - (i % 3) * 12, y));
        if (i < 4) {
            QPainterPath mark;
            mark.moveTo(-46, y - 1);
            mark.lineTo(-41, y + 5);
            mark.lineTo(-31, y - 10);
            p.setPen(QPen(tick, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(mark);
        }
    }
    p.restore();
}

void paintVan(QPainter& p) {
    p.save();
    // From here the van's top left corner is (0, 0). The wheels reach down to 46 + 9 = 55, which
    // is 245 in the picture, just touching the road drawn at 246 after restore().
    p.translate(40, 190);
    const QColor body(0xf2, 0xa5, 0x1a);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 2));
    p.setBrush(body);
    QPainterPath van;
    van.moveTo(0, 44);
    van.lineTo(0, 8);
    van.quadTo(0, 0, 8, 0);
    van.lineTo(78, 0);
    van.lineTo(100, 20);
    van.lineTo(112, 26);
    van.lineTo(112, 44);
    van.closeSubpath();
    p.drawPath(van);
    p.setBrush(QColor(0xcf, 0xec, 0xf5));
    QPainterPath window;
    window.moveTo(76, 6);
    window.lineTo(94, 22);
    window.lineTo(76, 22);
    window.closeSubpath();
    p.drawPath(window);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 2));
    p.drawLine(QPointF(10, 14), QPointF(62, 14)); // the lists it carries
    p.drawLine(QPointF(10, 24), QPointF(52, 24));
    p.setBrush(QColor(0x22, 0x22, 0x28));
    p.drawEllipse(QPointF(24, 46), 9, 9);
    p.drawEllipse(QPointF(90, 46), 9, 9);
    p.setBrush(QColor(0xb0, 0xb0, 0xb8));
    p.drawEllipse(QPointF(24, 46), 3.5, 3.5);
    p.drawEllipse(QPointF(90, 46), 3.5, 3.5);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawLine(20, 246, 300, 246); // the road
}

} // namespace

SplashWindow::SplashWindow(int delayMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(paintPicture()), m_homePageLabel(new QLabel(homePageText(), this)),
      m_delayTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("Form4"));
    setAccessibleName(tr("Tallyvan is starting"));
    setFixedSize(kPictureSize); // 8340 x 4110 twips
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    m_homePageLabel->setObjectName(QStringLiteral("Label1"));
    // At 15 twips to a pixel, 600 / 15 = 40 and 1920 / 15 = 128.
    m_homePageLabel->setGeometry(40, 128, 393, 25); // 600,1920; 5895 x 375 twips
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_homePageLabel->setFont(font);
    m_homePageLabel->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = m_homePageLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_homePageLabel->setPalette(palette);

    m_delayTimer->setObjectName(QStringLiteral("Timer1"));
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
    m_delayTimer->setInterval(delayMs);
    connect(m_delayTimer, &QTimer::timeout, this, &SplashWindow::timerElapsed);
    m_delayTimer->start();
}

QString SplashWindow::homePageText() {
    return tr("Tallyvan on the Web:") + QStringLiteral("   ") + QStringLiteral(TALLYVAN_HOME_PAGE);
}

QImage SplashWindow::paintPicture(qreal devicePixelRatio, qreal zoom) {
    // With a density of 1.5 and a zoom of 2 the image gets 1668 x 822 pixels and a ratio of 3, so
    // the helpers still draw in 556 x 274 units. Resetting the ratio to 1.5 at the end makes it
    // show as 1112 x 548.
    QImage image(kPictureSize * (devicePixelRatio * zoom), QImage::Format_RGB888);
    image.setDevicePixelRatio(devicePixelRatio * zoom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Must come first: a new QImage holds uninitialised pixels, and this fill would cover anything
    // drawn earlier.
    paintBackground(painter);
    paintTitle(painter);
    paintListCard(painter);
    paintVan(painter);
    painter.end();
    // Drawn with zoom times the pixels, it is shown zoom times as large.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

qreal SplashWindow::pictureZoom(int width, int actualWidth) {
    // Converted before dividing to keep the fraction: 834 over 556 gives 1.5, not 1. `actualWidth`
    // must not be 0.
    return qreal(width) / actualWidth;
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // Painted again for the screen's pixel density, so the picture stays sharp when scaled.
    const qreal zoom = pictureZoom(width(), kPictureSize.width());
    if (m_picture.devicePixelRatio() != devicePixelRatioF() || m_pictureZoom != zoom) {
        m_picture = paintPicture(devicePixelRatioF(), zoom);
        m_pictureZoom = zoom;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    // A thin dialog border around the picture.
    painter.setPen(QColor(0x08, 0x18, 0x2c));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the -1 the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashWindow::showEvent(QShowEvent* event) {
    // Runs on each show, before the base handler, and centres within the area that taskbars leave
    // free: on 1920 x 1040 the window goes to (682, 383).
    if (const QScreen* screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                 screen->availableGeometry())
                 .topLeft());
    QWidget::showEvent(event);
}

} // namespace tallyvan
