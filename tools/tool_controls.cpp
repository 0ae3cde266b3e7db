#include "tools/tool_controls.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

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
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name.remove(QLatin1Char('&')).trimmed());
}

void closeThroughClosingSequence(QDialog* window, QCloseEvent* event, bool& closed,
                                 const std::function<bool()>& closingSequence) {
    if (closed || closingSequence()) {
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
