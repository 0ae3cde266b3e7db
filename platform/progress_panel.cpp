#include "platform/progress_panel.h"

#include <QPainter>

#include <algorithm>

namespace tallyvan {

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAccessibleName(QStringLiteral("Print progress"));
}

void ProgressPanel::setPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    m_percent = percent;
    setAccessibleDescription(QStringLiteral("%1%").arg(m_percent));
    if (isVisible())
        repaint();
}

void ProgressPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_percent == 0)
        return;
    const QRect inside = contentsRect();
    const int height = inside.height() * m_percent / 100;
    QPainter painter(this);
    painter.fillRect(QRect(inside.left(), inside.bottom() - height + 1, inside.width(), height),
                     palette().color(QPalette::Highlight));
}

} // namespace tallyvan
