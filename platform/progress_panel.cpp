/*
 * Draws a job's progress as a highlighted fill and reports it to assistive technology as a
 * progress bar. setPercent() stores the value, announces it, then paints; the accessible object
 * keeps no copy but reads percent() from the panel. The constructor registers the factory that
 * makes that object.
 */
#include "platform/progress_panel.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace tallyvan {

namespace {

// Qt would present the panel as a plain frame, which screen readers call a window frame; it is a
// progress bar, and its fill is its value.
class ProgressPanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressPanelAccessible(ProgressPanel* panel)
        : QAccessibleWidget(panel, QAccessible::ProgressBar) {}

    // Assistive code reaches the value methods through this cast; without the ValueInterface
    // branch they would never be found.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(panel()->percent());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return panel()->percent(); }
    // The panel shows the job's progress; nobody sets it from outside.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressPanel* panel() const { return static_cast<ProgressPanel*>(widget()); }
};

// Qt asks with a widget's class name, then with its base classes' names; null leaves other widgets
// to other factories.
QAccessibleInterface* progressPanelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ProgressPanel::staticMetaObject.className()))
        return new ProgressPanelAccessible(static_cast<ProgressPanel*>(object));
    return nullptr;
}

} // namespace

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(progressPanelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAccessibleName(tr("Print progress"));
}

void ProgressPanel::setPercent(int percent) {
    // Clamping comes before the comparison, so 120 on a full panel announces and repaints nothing.
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    // Stored before the event goes out, since a listener may read currentValue() while being told.
    m_percent = percent;
    QAccessibleValueChangeEvent changed(this, m_percent);
    QAccessible::updateAccessibility(&changed);
    if (isVisible())
        repaint();
}

void ProgressPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_percent == 0)
        return;
    const QRect inside = contentsRect();
    // Rounds down: 33% of 50 rows is 16. QRect::bottom() is the last row inside, so the + 1 below
    // makes the fill end exactly on it.
    const int height = inside.height() * m_percent / 100;
    QPainter painter(this);
    painter.fillRect(QRect(inside.left(), inside.bottom() - height + 1, inside.width(), height),
                     palette().color(QPalette::Highlight));
}

} // namespace tallyvan
