#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace tallyvan {

// A notice in the status bar that is seen and heard: the permanent panels fill the whole bar, so
// they step aside while it shows and come back when it goes; a screen reader is told at once.
class StatusNotice : public QObject {
    Q_OBJECT
public:
    StatusNotice(QStatusBar* bar, QList<QLabel*> panels, QObject* parent = nullptr);

    void show(const QString& text, int timeoutMs);

private:
    void messageChanged(const QString& text);

    QStatusBar* m_bar;
    QList<QLabel*> m_panels;
    bool m_panelsHidden = false;
};

} // namespace tallyvan
