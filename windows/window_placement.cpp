#include "windows/window_placement.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tallyvan {

namespace {
// Room a button leaves its caption: the style's margins on both sides.
constexpr int kButtonPadding = 8;

struct Caption {
    QWidget* widget;
    bool button;
    QString text; // as drawn: without its access key marker
};

// Whether `caption` shows its whole text in `font`. An empty caption fits any size: it takes the
// size of its neighbours, so a text it is given later matches theirs.
bool fitsIn(const Caption& caption, const QFont& font) {
    if (caption.text.isEmpty())
        return true;
    const int width = QFontMetrics(font).horizontalAdvance(caption.text);
    return caption.button ? width + kButtonPadding <= caption.widget->width()
                          : width <= caption.widget->contentsRect().width();
}

// Captions of one kind and one type side by side in a row, or one under the other in a column,
// are read as a set.
bool neighbours(const Caption& a, const Caption& b) {
    const QWidget* x = a.widget;
    const QWidget* y = b.widget;
    return a.button == b.button && x->parentWidget() == y->parentWidget() &&
           x->height() == y->height() && x->font() == y->font() &&
           (x->y() == y->y() || x->x() == y->x());
}

QList<Caption> captionsUnder(QWidget* root) {
    QList<Caption> captions;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull())
            captions.append({label, false, label->text()});
    for (QPushButton* button : root->findChildren<QPushButton*>())
        captions.append({button, true, button->text().remove(QLatin1Char('&'))});
    return captions;
}

// The captions in sets of neighbours (and neighbours' neighbours).
QList<QList<Caption>> neighbourSets(const QList<Caption>& captions) {
    QList<qsizetype> set(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i)
        set[i] = i;
    const auto root = [&set](qsizetype i) {
        while (set[i] != i)
            i = set[i] = set[set[i]];
        return i;
    };
    for (qsizetype i = 0; i < captions.size(); ++i)
        for (qsizetype j = i + 1; j < captions.size(); ++j)
            if (neighbours(captions[i], captions[j]))
                set[root(j)] = root(i);
    QHash<qsizetype, QList<Caption>> sets;
    for (qsizetype i = 0; i < captions.size(); ++i)
        sets[root(i)].append(captions[i]);
    return sets.values();
}

// The set shrinks together to the size its longest caption needs, never one caption alone beside
// a neighbour in the larger type.
void shrinkTogether(const QList<Caption>& set) {
    if (set.isEmpty())
        return;
    QFont font = set.first().widget->font();
    const auto allFit = [&set](const QFont& in) {
        return std::all_of(set.begin(), set.end(),
                           [&in](const Caption& caption) { return fitsIn(caption, in); });
    };
    if (allFit(font))
        return;
    while (!allFit(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    for (const Caption& caption : set)
        caption.widget->setFont(font);
}
} // namespace

void fitCaptions(QWidget* root) {
    for (const QList<Caption>& set : neighbourSets(captionsUnder(root)))
        shrinkTogether(set);
}

void fitCaptionsTogether(const QList<QPushButton*>& buttons) {
    QList<Caption> set;
    for (QPushButton* button : buttons)
        set.append({button, true, button->text().remove(QLatin1Char('&'))});
    shrinkTogether(set);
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
