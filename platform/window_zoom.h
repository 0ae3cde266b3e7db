#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace tallyvan {

// The edges of `rect` times `factor`, each rounded on its own, so controls that touch at 100 %
// touch at every zoom too.
QRect zoomedRect(const QRect& rect, double factor);

// True when a window of `sizeAtActualSize` (its frame included) laid out for `percent` fits in
// `available`. The frame's own edges (`frameExtra`) keep their size at every zoom.
bool zoomFits(const QSize& sizeAtActualSize, const QSize& frameExtra, int percent,
              const QSize& available);

// Shows every window of the program at one zoom, on top of the screen's own scale. Qt 6.4 cannot
// change its scale factor while running, so each window is laid out again instead: the places,
// fixed sizes, fonts and button pictures of its controls become their size at 100 % times the
// factor. Everything is drawn anew at the larger size, so text and pictures stay sharp. What a
// window was at 100 % is kept on its widgets, so going back gives exactly the window as it was.
//
// Windows of ours follow as they are shown; Qt's own dialogs (file, font, print, message boxes)
// keep the screen's scale.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    explicit WindowZoom(int percent, QObject* parent = nullptr);
    ~WindowZoom() override;

    int percent() const { return m_percent; }
    // Every open window of ours is laid out for `percent` at once, each keeping its centre.
    void setPercent(int percent);
    // Lays `window` out for the current percent, if it is not already.
    void apply(QWidget* window);

    // Windows the program made itself, as against Qt's own dialogs and pop-ups.
    static bool isOurs(const QWidget* window);
    // The percent `window` is laid out for.
    static int percentOf(const QWidget* window);

signals:
    void percentChanged(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_percent;
};

} // namespace tallyvan
