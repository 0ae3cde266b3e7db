#pragma once

#include <QFrame>

namespace tallyvan {

// A raised panel that fills from the bottom up to show how far a long job has come.
class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    int percent() const { return m_percent; }
    // 0 .. 100; values outside are held to the range. The panel is repainted at once, because
    // the jobs it follows do not return to the event loop until they are done.
    void setPercent(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percent = 0;
};

} // namespace tallyvan
