#include "platform/scroll_bar.h"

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

void ScrollBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    if (change == SliderValueChange && !m_applying)
        m_value = direction() * value();
}

} // namespace tallyvan
