/*
 * Builds the labels and buttons the tools windows share, and holds the behaviour they have in
 * common: a label that shortens a long file name, a close that can be refused, and a wheel filter
 * for drop-down boxes. The builders go through placeControl and leave ownership with the parent
 * widget. In the file name label, shortening and painting both start from textRect, so the cut
 * text fits the place where it is drawn.
 */
#include "tools/tool_controls.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace tallyvan {

QLabel* toolLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* label = placeControl(new QLabel(text, parent), name, rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Texts shown in a label are the program's or the user's own, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* borderedToolLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& rect) {
    auto* label = toolLabel(parent, name, text, rect);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    return label;
}

FileNameLabel::FileNameLabel(QWidget* parent, const char* name, const QRect& rect)
    : QLabel(parent) {
    placeControl(this, name, rect);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

QRect FileNameLabel::textRect() const {
    const int inset = margin();
    QRect rect = contentsRect().adjusted(inset, inset, -inset, -inset);
    // The same indent Qt's label keeps from its frame on the side the text is aligned to.
    int indent = this->indent();
    // A negative indent leaves the choice to the label: half the width of an x less the margin,
    // and only when there is a frame.
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - inset;
    // A right-to-left layout swaps left and right, so the indent goes to the side the text really
    // starts from. Centred text gets none.
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment());
    if (indent <= 0)
        return rect;
    if (side & Qt::AlignLeft)
        rect.setLeft(rect.left() + indent);
    else if (side & Qt::AlignRight)
        rect.setRight(rect.right() - indent);
    return rect;
}

QString FileNameLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

// The text is set before QLabel handles the event, because the base class shows whatever tooltip
// is set at that moment.
bool FileNameLabel::event(QEvent* event) {
    // The tooltip follows the name however the name was set.
    if (event->type() == QEvent::ToolTip && toolTip() != text())
        setToolTip(text());
    return QLabel::event(event);
}

// QLabel's own painting would draw the whole text(), so the frame and the shortened text are drawn
// here instead.
void FileNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

void captionFileName(QLabel* caption, FileNameLabel* fileNameLabel) {
    caption->setBuddy(fileNameLabel);
}

QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tooltip, const QRect& rect) {
    auto* button = placeControl(new QPushButton(caption, parent), name, rect);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    button->setAutoDefault(false);
    return button;
}

void nameField(QLabel* caption, QWidget* field) {
    caption->setBuddy(field);
    QString name = caption->text();
    // "Saved Units lists:" becomes the name "Saved Units lists"; shortcut ampersands go as well.
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name.remove(QLatin1Char('&')).trimmed());
}

void closeThroughClosingSequence(QDialog* window, QCloseEvent* event, bool& closed,
                                 const std::function<bool()>& closingSequence) {
    if (closed || closingSequence()) {
        // Set before done, so that a close arriving while the dialog finishes does not ask again.
        closed = true;
        event->accept();
        window->QDialog::done(QDialog::Accepted);
        return;
    }
    event->ignore();
}

bool ClosedComboWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box && !box->view()->isVisible())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallyvan
