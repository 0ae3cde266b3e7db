#pragma once

// Whether the captions of a window show whole, asked by every suite that changes their room or
// their text (translations, zoom).

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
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

// A caption is cut off when its text is wider than the room its control gives it.
inline bool fits(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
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
