#include "about_window.h"

#include "platform/services.h"
#include "splash_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tallyvan {

namespace {

constexpr QSize kActualSize(555, 273);

QLabel* whiteLabel(const QString& text, const char* name, double points, const QRect& place,
                   QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

AboutWindow::AboutWindow(SoundCues& sounds, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_sounds(sounds),
      m_picture(SplashWindow::paintPicture()) {
    setObjectName(QStringLiteral("Form6"));
    setAccessibleName(tr("About Tallyvan"));
    setFixedSize(kActualSize); // 8325 x 4095 twips
    setModal(true);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("SSCommand1"));
    m_okButton->setGeometry(472, 8, 73, 25); // 7080,120; 1095 x 375 twips
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(8);
    m_okButton->setFont(buttonFont);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AboutWindow::okClicked);

    // 600,2040; 2295 x 375 twips: 18-point bold needs a little more width and height than the
    // twips give here, so the label keeps its place and grows to its text.
    m_versionLabel = whiteLabel(versionText(), "Label1", 18, QRect(40, 136, 153, 25), this);
    m_versionLabel->resize(m_versionLabel->sizeHint().expandedTo(m_versionLabel->size()));
    // 600,2520; 5775 x 375 twips
    m_homePageLabel =
        whiteLabel(SplashWindow::homePageText(), "Label2", 9.75, QRect(40, 168, 385, 25), this);
    m_homePageLabel->resize(m_homePageLabel->sizeHint().expandedTo(m_homePageLabel->size()));
}

QString AboutWindow::versionText() {
    return tr("Version %1").arg(QStringLiteral("2.0.0"));
}

void AboutWindow::okClicked() {
    m_sounds.play(Cue::Click);
    accept();
}

void AboutWindow::paintEvent(QPaintEvent*) {
    // Painted again for the screen's pixel density, so the picture stays sharp when scaled.
    // The window is a pixel narrower and lower than the picture.
    const qreal zoom = SplashWindow::pictureZoom(width(), kActualSize.width());
    if (m_picture.devicePixelRatio() != devicePixelRatioF() || m_pictureZoom != zoom) {
        m_picture = SplashWindow::paintPicture(devicePixelRatioF(), zoom);
        m_pictureZoom = zoom;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(QColor(0x08, 0x18, 0x2c));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AboutWindow::showEvent(QShowEvent* event) {
    // Centred on the screen, not on the main window.
    if (const QScreen* screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                 screen->availableGeometry())
                 .topLeft());
    QDialog::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the way OK does, cue included, so there is one way out.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tallyvan
