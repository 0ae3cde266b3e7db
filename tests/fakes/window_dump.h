#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace tallyvan {

// One line per widget of a window, in the order the widgets were made: its class and name, its
// place (the window's own place is left out, it follows the screen), whether it is hidden, its
// font and its text. Two builds of a window that look alike give the same lines.
struct WidgetLine {
    QString path;
    QRect geometry;
    double points = 0;
    QString line;
    bool inStatusBar = false; // placed by the status bar's own layout
    bool inQtPart = false;    // placed by a part of a Qt control (a tab widget's page stack)
    bool inLayout = false;    // placed by a layout, from the heights of its fonts
    bool visible = false;     // on screen: itself and all that holds it shown
};

inline QString widgetPath(const QWidget* widget, const QWidget* window, int index) {
    if (widget == window)
        return QStringLiteral("window");
    return QStringLiteral("%1 %2 %3")
        .arg(index)
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             widget->objectName().isEmpty() ? QStringLiteral("-") : widget->objectName());
}

inline QString shownText(const QWidget* widget) {
    // The clock panels of the status bar change by the minute.
    const QString name = widget->objectName();
    if (name == QLatin1String("Panel1") || name == QLatin1String("Panel2"))
        return QStringLiteral("<clock>");
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? label->text() : QStringLiteral("<picture>");
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts.join(QLatin1Char('|'));
    }
    return {};
}

inline QList<WidgetLine> dumpLines(QWidget* window) {
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    QList<WidgetLine> lines;
    int index = 0;
    for (QWidget* widget : widgets) {
        // Pop-ups of combo boxes and menus are windows of their own, shown only on demand.
        if (widget != window && widget->isWindow())
            continue;
        WidgetLine line;
        line.path = widgetPath(widget, window, index++);
        line.inStatusBar = qobject_cast<const QStatusBar*>(widget->parentWidget()) != nullptr;
        line.inLayout = widget->isWindow() ? widget->layout() != nullptr
                                           : widget->parentWidget()->layout() != nullptr;
        line.visible = widget->isVisible();
        line.inQtPart = widget->parentWidget() &&
                        (widget->parentWidget()->objectName().startsWith(QLatin1String("qt_")) ||
                         qobject_cast<const QTabBar*>(widget->parentWidget()));
        line.geometry = widget == window ? QRect(QPoint(), widget->size()) : widget->geometry();
        const QFont font = widget->font();
        line.points = font.pointSizeF();
        QString text = shownText(widget);
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        line.line =
            QStringLiteral("%1 | %2,%3 %4x%5 | %6 | %7 %8%9%10 | %11")
                .arg(line.path)
                .arg(line.geometry.x())
                .arg(line.geometry.y())
                .arg(line.geometry.width())
                .arg(line.geometry.height())
                .arg(widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                .arg(font.family())
                .arg(line.points)
                .arg(font.bold() ? QStringLiteral(" bold") : QString())
                .arg(font.italic() ? QStringLiteral(" italic") : QString())
                .arg(text);
        lines.append(line);
    }
    return lines;
}

inline QStringList dumpText(QWidget* window) {
    QStringList text;
    for (const WidgetLine& line : dumpLines(window))
        text << line.line;
    return text;
}

} // namespace tallyvan
