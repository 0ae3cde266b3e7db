#include "platform/qt_message_boxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tallyvan {

namespace {

QMessageBox::StandardButton standardButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

// Qt's message box wraps its text only between words, so an item or a path wider than the box
// runs off its edge. Words wider than the box's usual width get a zero-width break chance
// between every two letters, which wraps them where they reach the edge and shows nothing.
QString breakableText(const QString& text, const QFontMetrics& metrics, int widest) {
    const QChar breakChance(0x200B);
    QString result;
    qsizetype wordStart = 0;
    const auto takeWord = [&](qsizetype end) {
        const QString word = text.mid(wordStart, end - wordStart);
        if (metrics.horizontalAdvance(word) <= widest) {
            result += word;
            return;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
            if (from > 0)
                result += breakChance;
            result += word.mid(from, to - from);
            from = to;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            takeWord(i);
            result += text.at(i);
            wordStart = i + 1;
        }
    }
    takeWord(text.size());
    return result;
}

} // namespace

void QtMessageBoxes::prepare(QMessageBox& box, const MessageRequest& request) {
    box.setTextFormat(Qt::PlainText);
    // Half the screen, at most 500 pixels: where Qt's box starts to wrap its text.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? std::min(screen->availableGeometry().width() / 2, 500) : 500;
    box.setText(breakableText(request.text, box.fontMetrics(), widest));
    // A screen reader reads the text as it was written, without the break chances.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(request.text);
    box.setWindowTitle(request.caption);
    box.setIcon(request.icon == MessageIcon::Question ? QMessageBox::Question
                                                      : QMessageBox::NoIcon);
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (QAbstractButton* yes = box.button(QMessageBox::Yes); yes && !request.yesText.isEmpty())
        yes->setText(request.yesText);
    if (QAbstractButton* no = box.button(QMessageBox::No); no && !request.noText.isEmpty())
        no->setText(request.noText);
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel);
        cancel && !request.cancelText.isEmpty())
        cancel->setText(request.cancelText);
    if (QAbstractButton* button = box.button(standardButton(request.defaultButton)))
        box.setDefaultButton(qobject_cast<QPushButton*>(button));
    box.setEscapeButton(standardButton(dismissedAnswer(request.buttons)));
}

MessageAnswer QtMessageBoxes::show(const MessageRequest& request) {
    QMessageBox box(m_parent);
    prepare(box, request);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return dismissedAnswer(request.buttons);
    }
}

} // namespace tallyvan
