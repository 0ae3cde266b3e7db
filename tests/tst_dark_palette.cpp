/*
 * Opens the windows that everyWindow() lists under a dark application palette and measures the
 * contrast of the colours they set themselves. initTestCase installs style and palette once,
 * before a window is built, since a widget's palette is later compared with the application's to
 * tell a fixed colour from an inherited one. For a pair with a fixed side, luminance and contrast
 * give the ratio, and paintedGround supplies the ground under a translucent widget. Failures are
 * gathered per window and reported together.
 */
#include "fakes/every_window.h"

#include <QImage>
#include <QStyleFactory>

#include <cmath>
#include <memory>

using namespace tallyvan;

namespace {

// A dark theme as a desktop hands one out: light text on dark grounds in every role.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

// Undoes the gamma curve of each channel, then weights the channels by the eye's response; the
// weights add up to 1, so black gives 0 and white 1.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of the web's accessibility guidelines: 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The larger luminance goes on top, so the argument order does not matter; white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a see-through widget's text lies on: its parent's own painting under it, averaged.
QColor paintedGround(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    QImage image(parent->size(), QImage::Format_RGB32);
    // Pixels the parent does not paint stay magenta and tint the average.
    image.fill(Qt::magenta);
    // Without DrawChildren the widget's own text stays out of the average.
    parent->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The geometry is in the parent's coordinates, like the image; what lies outside is cut off
    // before pixels are read.
    const QRect area = widget->geometry() & image.rect();
    double r = 0, g = 0, b = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
        }
    const double n = double(area.width()) * area.height();
    // An empty overlap gives an invalid colour instead of a division by zero.
    return n > 0 ? QColor::fromRgbF(float(r / n), float(g / n), float(b / n)) : QColor();
}

struct RolePair {
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
};
const RolePair kPairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
};

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFixedColourStaysReadable_data();
    void everyFixedColourStaysReadable();
};

void TestDarkPalette::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}

void TestDarkPalette::everyFixedColourStaysReadable_data() {
    QTest::addColumn<WindowMaker>("make");
    for (const auto& [name, make] : everyWindow())
        QTest::newRow(name) << make;
}

// A colour a window fixes for itself does not follow the theme: it must come with its ground, and
// the two must read well together. Colours left to the theme are the theme's business.
void TestDarkPalette::everyFixedColourStaysReadable() {
    QFETCH(WindowMaker, make);
    MainWindowHarness h;
    QWidget* window = make(h);
    // The maker may return the harness's own window, a member that must not be deleted here;
    // another window is destroyed before the harness.
    std::unique_ptr<QWidget> owned(window == &h.window ? nullptr : window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList unreadable;
    int fixed = 0;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QPalette theme = QApplication::palette(w);
        const QPalette own = w->palette();
        for (const RolePair& pair : kPairs) {
            const QColor text = own.color(QPalette::Active, pair.text);
            QColor ground = own.color(QPalette::Active, pair.ground);
            // A fixed colour equal to the theme's cannot be told apart and counts as inherited.
            const bool textFixed = text != theme.color(QPalette::Active, pair.text);
            const bool groundFixed = ground != theme.color(QPalette::Active, pair.ground);
            if (!textFixed && !groundFixed)
                continue;
            ++fixed;
            if (pair.ground == QPalette::Window && w->testAttribute(Qt::WA_TranslucentBackground) &&
                w->parentWidget())
                ground = paintedGround(w);
            const double ratio = contrast(text, ground);
            // 4.5 is the guidelines' minimum for text of normal size.
            if (ratio < 4.5)
                unreadable << QStringLiteral("%1 %2 on %3: %4")
                                  .arg(w->objectName(), text.name(), ground.name())
                                  .arg(ratio, 0, 'f', 1);
        }
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    qDebug("%d fixed colour pairs checked", fixed);
}

QTEST_MAIN(TestDarkPalette)
#include "tst_dark_palette.moc"
