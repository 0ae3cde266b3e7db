#include "platform/window_zoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace tallyvan {

namespace {

// What a widget was at 100 %, kept on the widget itself so that it goes when the widget goes.
struct ActualSize {
    QRect geometry;
    QSize minimum;
    QSize maximum;
    bool ownFont = false;
    QFont font;
    QSize iconSize;
    bool placedByHand = false;
    // A caption a layout places is as large as its text at the least; the style adds margins
    // that do not grow with the font, so the least size is given at each step.
    QSize leastSize;
};

// What a layout was at 100 %: the room around and between what it holds.
struct ActualSpacing {
    QMargins margins;
    int spacing = -1;
};

constexpr char kActualSizeProperty[] = "tallyvanActualSize";
constexpr char kPercentProperty[] = "tallyvanZoomPercent";

int scaled(int value, double factor) {
    return int(std::lround(value * factor));
}

// A size limit times the factor; "none" (0 for a minimum, the largest size for a maximum) stays.
int scaledLimit(int value, double factor) {
    if (value <= 0 || value >= QWIDGETSIZE_MAX)
        return value;
    return scaled(value, factor);
}

QSize scaledLimits(const QSize& size, double factor) {
    return {scaledLimit(size.width(), factor), scaledLimit(size.height(), factor)};
}

QFont scaledFont(const QFont& font, double factor) {
    QFont zoomed = font;
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        zoomed.setPixelSize(scaled(font.pixelSize(), factor));
    return zoomed;
}

// Qt's composite controls place their own parts (a combo box its field, a scroll area its
// viewport and bars, a tab widget its bar and pages), and a layout places what it holds: only
// the controls the program placed itself get their places scaled.
bool isPlacedByHand(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || parent->layout())
        return false;
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractScrollArea*>(parent) &&
           !qobject_cast<const QTabWidget*>(parent) && !qobject_cast<const QTabBar*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent) &&
           !qobject_cast<const QMenuBar*>(parent) && !qobject_cast<const QStatusBar*>(parent);
}

ActualSize actualSizeOf(QWidget* widget) {
    const QVariant kept = widget->property(kActualSizeProperty);
    if (kept.isValid())
        return kept.value<ActualSize>();
    ActualSize actual;
    actual.geometry = widget->geometry();
    actual.minimum = widget->minimumSize();
    actual.maximum = widget->maximumSize();
    // A window without a font of its own takes the application's; it gets its own while zoomed.
    actual.ownFont = widget->testAttribute(Qt::WA_SetFont);
    actual.font = widget->font();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        actual.iconSize = button->iconSize();
    actual.placedByHand = isPlacedByHand(widget);
    const QWidget* parent = widget->parentWidget();
    auto* label = qobject_cast<QLabel*>(widget);
    // (Only for what shows: a hidden control's size hint is its text's, but its layout has not
    // placed it yet.)
    if (widget->isVisible() && parent && parent->layout() &&
        !parent->objectName().startsWith(QLatin1String("qt_")) &&
        !qobject_cast<const QStatusBar*>(parent) &&
        (qobject_cast<QAbstractButton*>(widget) || (label && !label->wordWrap())))
        actual.leastSize = widget->sizeHint();
    widget->setProperty(kActualSizeProperty, QVariant::fromValue(actual));
    return actual;
}

// A font's text does not grow quite in step with its points: where a one-line caption that fits
// at 100 % would lose a pixel or two, its font gives up a quarter point at a time (at most one
// point), as the captions fitted for the translations do.
void keepCaptionWhole(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
        label->textFormat() == Qt::RichText)
        return;
    QString text = label->text();
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    QFont font = label->font();
    const double largest = font.pointSizeF();
    while (QFontMetrics(font).horizontalAdvance(text) > label->contentsRect().width() &&
           font.pointSizeF() > largest - 1.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

void zoomWidget(QWidget* widget, double factor) {
    const ActualSize actual = actualSizeOf(widget);
    const bool actualSize = factor == 1.0;
    // Limits first, opened wide, so that no limit of the old size stands in the way of the new.
    if (actual.leastSize.isValid()) {
        widget->setMinimumSize(actualSize ? actual.minimum
                                          : QSize(scaled(actual.leastSize.width(), factor),
                                                  scaled(actual.leastSize.height(), factor)));
    } else if (actual.minimum != QSize(0, 0) ||
               actual.maximum != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->setMaximumSize(scaledLimits(actual.maximum, factor));
        widget->setMinimumSize(scaledLimits(actual.minimum, factor));
    } // Qt's own parts of a control have no limits; they are left alone.
    if (actual.ownFont)
        widget->setFont(scaledFont(actual.font, factor));
    else if (widget->isWindow())
        widget->setFont(actualSize ? QFont() : scaledFont(actual.font, factor));
    else if (widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(QFont()); // a caption's font shrunk at another step
    if (!actual.iconSize.isEmpty())
        static_cast<QAbstractButton*>(widget)->setIconSize(actual.iconSize * factor);
    if (actual.placedByHand)
        widget->setGeometry(actualSize ? actual.geometry : zoomedRect(actual.geometry, factor));
    if (!actualSize && (actual.placedByHand || actual.leastSize.isValid()))
        keepCaptionWhole(widget);
}

// A layout's margins and spacing come from the style, in pixels; they grow with the rest, so a
// window laid out by a layout keeps its shape.
ActualSpacing actualSpacingOf(QLayout* layout) {
    const QVariant kept = layout->property(kActualSizeProperty);
    if (kept.isValid())
        return kept.value<ActualSpacing>();
    ActualSpacing actual;
    actual.margins = layout->contentsMargins();
    actual.spacing = layout->spacing();
    layout->setProperty(kActualSizeProperty, QVariant::fromValue(actual));
    return actual;
}

void zoomLayout(QLayout* layout, double factor) {
    const ActualSpacing actual = actualSpacingOf(layout);
    const QMargins& m = actual.margins;
    layout->setContentsMargins(scaled(m.left(), factor), scaled(m.top(), factor),
                               scaled(m.right(), factor), scaled(m.bottom(), factor));
    if (actual.spacing >= 0)
        layout->setSpacing(scaled(actual.spacing, factor));
}

} // namespace

QRect zoomedRect(const QRect& rect, double factor) {
    const int left = scaled(rect.left(), factor);
    const int top = scaled(rect.top(), factor);
    return QRect(left, top, scaled(rect.left() + rect.width(), factor) - left,
                 scaled(rect.top() + rect.height(), factor) - top);
}

bool zoomFits(const QSize& sizeAtActualSize, const QSize& frameExtra, int percent,
              const QSize& available) {
    const double factor = percent / 100.0;
    const QSize needed =
        QSize(scaled(sizeAtActualSize.width(), factor), scaled(sizeAtActualSize.height(), factor)) +
        frameExtra;
    return needed.width() <= available.width() && needed.height() <= available.height();
}

WindowZoom::WindowZoom(int percent, QObject* parent) : QObject(parent), m_percent(percent) {
    qApp->installEventFilter(this);
}

WindowZoom::~WindowZoom() {
    qApp->removeEventFilter(this);
}

bool WindowZoom::isOurs(const QWidget* window) {
    return window->isWindow() &&
           QByteArray(window->metaObject()->className()).startsWith("tallyvan::");
}

int WindowZoom::percentOf(const QWidget* window) {
    const QVariant percent = window->property(kPercentProperty);
    return percent.isValid() ? percent.toInt() : 100;
}

void WindowZoom::setPercent(int percent) {
    if (percent == m_percent)
        return;
    m_percent = percent;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isOurs(window))
            apply(window);
    emit percentChanged(percent);
}

void WindowZoom::apply(QWidget* window) {
    const int from = percentOf(window);
    if (from == m_percent)
        return;
    const double factor = m_percent / 100.0;
    const QPoint centre = window->frameGeometry().center();
    const QSize freeSize = window->size();
    const bool fixedSize = window->minimumSize() == window->maximumSize();

    QList<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window)
            widgets.append(child);
    // All is taken as it is before anything changes: a control's size asked for by its text
    // follows the font of its window.
    for (QWidget* widget : widgets)
        actualSizeOf(widget);
    for (QWidget* widget : widgets)
        zoomWidget(widget, factor);
    QList<QLayout*> layouts;
    for (QLayout* layout : window->findChildren<QLayout*>())
        if (layout->parentWidget() && layout->parentWidget()->window() == window &&
            !qobject_cast<const QStatusBar*>(layout->parentWidget()) &&
            !qobject_cast<const QMainWindow*>(layout->parentWidget()))
            layouts.append(layout);
    // A layout inside another takes its spacing from it until it has its own.
    for (QLayout* layout : layouts)
        actualSpacingOf(layout);
    for (QLayout* layout : layouts)
        zoomLayout(layout, factor);
    window->setProperty(kPercentProperty, m_percent);

    // A window the user may size keeps the size the user gave it, zoomed.
    if (!fixedSize)
        window->resize(freeSize * (m_percent / double(from)));
    // Laid out again at once, the window's own layout first for its size, then each control's
    // for what it holds (the status bar places its panels only when asked).
    // Hidden controls are laid out as they are shown.
    for (QWidget* widget : widgets)
        if (QLayout* layout = widget->layout(); layout && !widget->isHidden())
            layout->invalidate();
    for (QWidget* widget : widgets)
        if (QLayout* layout = widget->layout(); layout && !widget->isHidden())
            layout->activate();
    if (window->isVisible()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(centre);
        window->move(frame.topLeft());
    }
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    // After the window's own show event: some windows finish their layout there (the tools
    // window moves its pages' controls into the tabs), and the zoom scales what they made.
    if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isOurs(widget))
            apply(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallyvan
