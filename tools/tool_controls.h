#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

#include <functional>

class QCloseEvent;
class QDialog;
class QPushButton;
class QRect;
class QWidget;

namespace tallyvan {

// Small builders shared by the tools windows: every control gets its objectName and place.
template <class Widget> Widget* placeControl(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

QLabel* toolLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect);
QLabel* borderedToolLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& rect);
// A sunken label that shows the name of the file a list came from. A name too long for the label
// is cut at its end when painted, and the pointer resting on it shows the whole name; text() is
// always the whole name. A screen reader hears the name itself: the caption beside it leads to
// it through the caption's buddy, not by lending it its words.
class FileNameLabel : public QLabel {
    Q_OBJECT
public:
    FileNameLabel(QWidget* parent, const char* name, const QRect& rect);

    // What is painted: the name, cut at its end with an ellipsis when it does not fit.
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};

// Makes `caption` the label of `fileNameLabel` for screen readers.
void captionFileName(QLabel* caption, FileNameLabel* fileNameLabel);

// No button is a default one: Enter typed in a box clicks nothing (a dialog would otherwise make
// the first button after the box its default). Space clicks the button that has the focus.
QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tooltip, const QRect& rect);
// Names `field` for screen readers by its caption label.
void nameField(QLabel* caption, QWidget* field);

// The close of a tools window, whichever way it was asked for (close box, Escape, its own
// button): the first time, `closingSequence` decides; once it has let the window go, the window
// is done, accepted, and any later close goes through unasked. Otherwise the window stays open.
void closeThroughClosingSequence(QDialog* window, QCloseEvent* event, bool& closed,
                                 const std::function<bool()>& closingSequence);

// Keeps the wheel from changing a closed drop-down box: a wheel turned while the pointer merely
// crosses the box must not pick an item. An open list still scrolls.
class ClosedComboWheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tallyvan
