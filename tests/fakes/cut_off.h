#pragma once

// Whether the captions of a window show whole, asked by every suite that changes their room or
// their text (translations, zoom).

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocumentFragment>

namespace tallyvan {

inline QString nameOf(const QObject* object, int index) {
    return QStringLiteral("%1#%2 %3")
        .arg(QString::fromLatin1(object->metaObject()->className()))
        .arg(index)
        .arg(object->objectName());
}

inline QString plainText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// The room a one-line field gives its text: inside its frame, its text margins and the two pixels
// Qt keeps clear on either side.
inline int textRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QRect room = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins());
    return room.width() - 2 * 2;
}

inline bool textFitsField(const QLineEdit* field) {
    // Qt scrolls a text once it reaches the last pixel, where the cursor goes.
    return field->fontMetrics().horizontalAdvance(field->displayText()) + 1 <= textRoom(field);
}

// A caption is cut off when its text is wider than the room its control gives it.
inline bool fits(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return textFitsField(field);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        QString text = plainText(label);
        if (label->buddy())
            text.remove(QLatin1Char('&'));
        return metrics.horizontalAdvance(text) <= label->contentsRect().width();
    }
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return widget->sizeHint().width() <= widget->width();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QString text = button->text().remove(QLatin1Char('&'));
        return text.isEmpty() || metrics.horizontalAdvance(text) + 8 <= button->width();
    }
    return true;
}

inline QStringList cutOff(QWidget* window) {
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    int index = 0;
    for (QWidget* widget : widgets) {
        const QString at = nameOf(widget, index++);
        if (!widget->isHidden() && !fits(widget))
            found << at;
    }
    return found;
}

} // namespace tallyvan
