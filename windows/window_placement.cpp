#include "windows/window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tallyvan {

namespace {
// Room a button leaves its caption: the style's margins on both sides.
constexpr int kButtonPadding = 8;

template <class Fits> void shrinkUntil(QWidget* widget, const Fits& fits) {
    QFont font = widget->font();
    while (!fits(QFontMetrics(font)) && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}
} // namespace

void fitCaptions(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap())
            continue;
        shrinkUntil(label, [&](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(text) <= label->contentsRect().width();
        });
    }
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        shrinkUntil(button, [&](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(text) + kButtonPadding <= button->width();
        });
    }
}

void centreOnScreen(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    const QScreen* screen = parent ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                     window->frameGeometry().size(), screen->availableGeometry())
                     .topLeft());
}

} // namespace tallyvan
