#pragma once

#include <QScrollBar>

namespace tallyvan {

// A horizontal scroll bar with the classic events: changed() when its value changes by arrow,
// page click, released thumb, or by the program (setCurrent() to a different value, or a
// maximum lowered below the value); scrolled() while the thumb is dragged. The maximum may lie
// below the minimum, as the handlers rely on (a maximum of n - 1 for an empty list is -1).
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int current() const;
    void setCurrent(int value);
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setMin(int value);
    void setMax(int value);
    void setSmallChange(int step);
    void setLargeChange(int step);

signals:
    void changed();
    void scrolled();

protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int direction() const;
    void applyRange();
    void applyRange(bool maxMoved);
    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
    bool m_applying = false;
};

} // namespace tallyvan
