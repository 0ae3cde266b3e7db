/*
 * Paints the program's icons with QPainter instead of loading image files. Each icon function
 * passes a drawing to iconOf(), which has render() paint it once per size; statusPicture() calls
 * render() directly for a single pixmap. The drawings share helpers for a page, text lines and a
 * tick, and later shapes cover earlier ones, so their order matters. Helpers leave their pen and
 * brush set in the painter, so a drawing has to set its own again before its next shape.
 */
#include "picture_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace tallyvan::pictures {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Every drawing is made on a 16 x 16 grid; the pixmap sizes below keep it sharp when scaled.
// A devicePixelRatio above 1 gives a pixmap of the same logical size with more pixels in it.
QPixmap render(const Drawing& draw, int size, qreal devicePixelRatio = 1.0) {
    // Size 16 at ratio 1.5 gives 24 x 24 pixels. The ratio is set before the painter is opened, so
    // that painting is in logical units.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 24 the factor is 1.5, so grid point 8 lands at 12. The device pixel ratio stays out
    // of it, because the painter applies that itself.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return pixmap;
}

QIcon iconOf(const Drawing& draw) {
    QIcon icon;
    // Each size is painted from the shapes, not scaled from another pixmap, so edges stay sharp at
    // these sizes.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(render(draw, size));
    return icon;
}

// Blue marks the Master List, green any other kind.
QColor accent(ListKind kind) {
    return kind == ListKind::Master ? QColor(0x1f, 0x6f, 0xb5) : QColor(0x2e, 0x8b, 0x3e);
}

const QColor kOutline(0x30, 0x30, 0x30);
const QColor kPaper(0xfb, 0xfb, 0xf4);

void drawPage(QPainter& p, const QRectF& r) {
    // For a page 10 wide with its right edge at 13, the fold is 3.5 and the cut starts at x = 9.5.
    // The outline leaves that corner out, and the darker triangle is laid on afterwards.
    const qreal fold = r.width() * 0.35;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kPaper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xd8, 0xd8, 0xd0));
    p.drawPath(corner);
}

void drawTextLines(QPainter& p, const QRectF& r, int lines, const QColor& color) {
    p.setPen(QPen(color, 0.9));
    // Dividing by one more than the number of lines keeps them off the edges: three lines in a
    // height of 6 from y = 3 lie at 4.5, 6 and 7.5.
    const qreal step = r.height() / (lines + 1);
    for (int i = 1; i <= lines; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * step), QPointF(r.right(), r.top() + i * step));
}

// The point given is the tick's left end, not its lowest point; both other points are offsets from
// it. At scale 0.55 the tick is 1.87 wide.
void drawTick(QPainter& p, const QPointF& at, qreal scale, const QColor& color) {
    p.setPen(QPen(color, 1.3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, the open path would be filled with whatever brush the last shape left.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(at);
    tick.lineTo(at + QPointF(1.2 * scale, 1.2 * scale));
    tick.lineTo(at + QPointF(3.4 * scale, -1.8 * scale));
    p.drawPath(tick);
}

void drawNewList(QPainter& p) {
    drawPage(p, QRectF(3, 1, 10, 14));
    // A small star says "new".
    p.setPen(QPen(QColor(0xd9, 0x8c, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(11.5, 11.5);
    p.drawLine(c + QPointF(-2.2, 0), c + QPointF(2.2, 0));
    p.drawLine(c + QPointF(0, -2.2), c + QPointF(0, 2.2));
    // The diagonals reach 1.5 each way, about 2.1 in length, which nearly matches the straight
    // rays of 2.2.
    p.drawLine(c + QPointF(-1.5, -1.5), c + QPointF(1.5, 1.5));
    p.drawLine(c + QPointF(-1.5, 1.5), c + QPointF(1.5, -1.5));
}

void drawOpenList(QPainter& p, ListKind kind) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(0xe8, 0xc0, 0x50));
    p.drawRect(QRectF(1, 4, 13, 10)); // back of the folder
    p.drawRect(QRectF(1, 3, 5, 1.5)); // its tab
    drawPage(p, QRectF(4, 1.5, 8, 9));
    drawTextLines(p, QRectF(5, 3, 5, 6), 3, accent(kind));
    // The text lines left the accent colour in the pen. The front comes last and hides the page
    // from y = 7.5 down, so the page seems to stick out of the folder.
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(0xf5, 0xd4, 0x70));
    QPainterPath front;
    front.moveTo(1, 14);
    front.lineTo(3.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13, 14);
    front.closeSubpath();
    p.drawPath(front);
}

void drawSaveList(QPainter& p, ListKind kind) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(accent(kind));
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12.5, 1.5);
    disk.lineTo(14.5, 3.5);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5)); // label
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(9, 2.5, 2, 3)); // shutter
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRect(QRectF(3.5, 9, 9, 5.5)); // metal plate
}

void drawPrint(QPainter& p) {
    drawPage(p, QRectF(4, 1, 8, 6));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(0x9a, 0x9a, 0xa4));
    // The body covers the lowest unit of the sheet behind it, while the printed sheet is drawn
    // later and lies over the body from y = 10.
    p.drawRoundedRect(QRectF(1, 6, 14, 6), 1.2, 1.2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 10, 8, 5));
    drawTextLines(p, QRectF(5, 10, 6, 5), 2, QColor(0x55, 0x55, 0x55));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xc8, 0x50));
    p.drawEllipse(QPointF(13, 8), 0.8, 0.8);
}

void drawClipboardList(QPainter& p) {
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 0.8));
    p.setBrush(QColor(0xb0, 0x7a, 0x40));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 14), 1.5, 1.5);
    p.setBrush(kPaper);
    p.setPen(QPen(kOutline, 0.6));
    p.drawRect(QRectF(3, 3.5, 10, 11));
    p.setBrush(QColor(0xa0, 0xa0, 0xa8));
    p.drawRoundedRect(QRectF(5.5, 0.5, 5, 3), 1, 1);
    const QColor green(0x2e, 0x8b, 0x3e);
    // The rows lie at y = 6.3, 9.3 and 12.3, inside the paper that ends at 14.5. The pen is set in
    // each round because drawTick() changes it.
    for (int i = 0; i < 3; ++i) {
        drawTick(p, QPointF(4.2, 6.3 + i * 3), 0.55, green);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.9));
        p.drawLine(QPointF(7.5, 6.3 + i * 3), QPointF(11.8, 6.3 + i * 3));
    }
}

} // namespace

QIcon newListIcon() {
    return iconOf(drawNewList);
}

QIcon openListIcon(ListKind kind) {
    return iconOf([kind](QPainter& p) { drawOpenList(p, kind); });
}

QIcon saveListIcon(ListKind kind) {
    return iconOf([kind](QPainter& p) { drawSaveList(p, kind); });
}

QIcon printIcon() {
    return iconOf(drawPrint);
}

QIcon windowIcon() {
    return iconOf(drawClipboardList);
}

// Painted at exactly the size and ratio asked for, unlike the icons, which are rendered at ratio
// 1.
QPixmap statusPicture(int size, qreal devicePixelRatio) {
    return render(drawClipboardList, size, devicePixelRatio);
}

} // namespace tallyvan::pictures
