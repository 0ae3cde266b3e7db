#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;

namespace tallyvan {

// The splash window: the picture shown while the program starts. Its timer runs from the moment the
// window is made and fires once; what happens then is up to whoever listens to timerElapsed().
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = 3000;

    explicit SplashWindow(int delayMs = kDefaultDelayMs, QWidget* parent = nullptr);

    // "Tallyvan on the Web:", three spaces and the home page address.
    static QString homePageText();
    // The background picture, 556 x 274 pixels, 24-bit colour; `zoom` times as wide and high when
    // the windows are zoomed, drawn at that size so that it stays sharp.
    static QImage paintPicture(qreal devicePixelRatio = 1.0, qreal zoom = 1.0);
    // The picture's zoom for a window that is `width` wide and `actualWidth` wide at 100 %.
    static qreal pictureZoom(int width, int actualWidth);

    QLabel* label() const { return m_homePageLabel; }
    QTimer* timer() const { return m_delayTimer; }

signals:
    void timerElapsed(); // the delay is over

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage m_picture;
    qreal m_pictureZoom = 1.0;
    QLabel* m_homePageLabel = nullptr;
    QTimer* m_delayTimer = nullptr;
};

} // namespace tallyvan
