#include "platform/scroll_bar.h"

#include <QKeyEvent>

#include <algorithm>

namespace tallyvan {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // The value follows the thumb only when it is released; while it is dragged the bar
    // reports scrolled() and keeps its value.
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    applyRange();
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!m_applying)
            emit changed();
    });
    connect(this, &QAbstractSlider::sliderMoved, this, [this] { emit scrolled(); });
}

// A bar whose maximum lies below its minimum still has its minimum at the left end: the Qt range
// then runs over the negated values, so the right arrow moves the value towards the maximum.
int ScrollBar::direction() const {
    return m_max >= m_min ? 1 : -1;
}

int ScrollBar::current() const {
    return direction() * sliderPosition();
}

void ScrollBar::setCurrent(int value) {
    const int low = std::min(m_min, m_max);
    const int high = std::max(m_min, m_max);
    setValue(direction() * std::clamp(value, low, high));
}

void ScrollBar::setMin(int value) {
    m_min = value;
    applyRange(false);
}

void ScrollBar::setMax(int value) {
    m_max = value;
    applyRange(true);
}

void ScrollBar::setSmallChange(int step) {
    setSingleStep(step);
}

void ScrollBar::setLargeChange(int step) {
    setPageStep(step);
}

void ScrollBar::applyRange() {
    applyRange(false);
}

void ScrollBar::applyRange(bool maxMoved) {
    const int before = m_value;
    const int low = std::min(m_min, m_max);
    const int high = std::max(m_min, m_max);
    int after = std::clamp(before, low, high);
    // A maximum lowered below the value takes the value with it, whichever way the bar runs.
    if (maxMoved && after != before && m_max < before)
        after = m_max;
    const int sign = direction();
    m_applying = true;
    setRange(std::min(sign * m_min, sign * m_max), std::max(sign * m_min, sign * m_max));
    setValue(sign * after);
    m_applying = false;
    m_value = after;
    if (after != before)
        emit changed();
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    // Qt inverts a horizontal scroll bar's controls, which runs its Left and Right keys against
    // its arrow buttons. Each key moves the way the arrow button on its side does; Page Up and
    // Page Down keep Qt's own steps.
    const int key = event->key();
    if (orientation() == Qt::Horizontal && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const bool towardsEnd = (key == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsEnd ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    if (change == SliderValueChange && !m_applying)
        m_value = direction() * value();
}

} // namespace tallyvan
