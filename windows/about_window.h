#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace tallyvan {

class SoundCues;

// The About window: the splash window's picture with the version and the home page, closed by OK.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(SoundCues& sounds, QWidget* parent = nullptr);

    static QString versionText(); // "Version 2.0.0"

    void okClicked(); // "OK", and Escape

    QPushButton* okButton() const { return m_okButton; }
    QLabel* versionLabel() const { return m_versionLabel; }
    QLabel* homePageLabel() const { return m_homePageLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SoundCues& m_sounds;
    QImage m_picture;
    qreal m_pictureZoom = 1.0;
    QPushButton* m_okButton = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLabel* m_homePageLabel = nullptr;
};

} // namespace tallyvan
