#pragma once

#include <QObject>

class QLabel;
class QTimer;

namespace tallyvan {

// Keeps the status bar's own panels current: the time and date panels tick with the clock, and
// the NUM, CAPS and INS panels are drawn enabled while their key state is on.
class StatusBarIndicators : public QObject {
    Q_OBJECT
public:
    struct Panels {
        QLabel* time = nullptr;
        QLabel* date = nullptr;
        QLabel* num = nullptr;
        QLabel* caps = nullptr;
        QLabel* ins = nullptr;
    };
    explicit StatusBarIndicators(const Panels& panels, QObject* parent = nullptr);
    ~StatusBarIndicators() override;

    void refreshClock();
    bool numLock() const { return m_num; }
    bool capsLock() const { return m_caps; }
    bool insertMode() const { return m_ins; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showKeyStates();

    Panels m_panels;
    QTimer* m_clock = nullptr;
    bool m_num = false;
    bool m_caps = false;
    bool m_ins = false;
};

} // namespace tallyvan
