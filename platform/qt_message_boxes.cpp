#include "platform/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace

void QtMessageBoxes::prepare(QMessageBox& box, const MessageRequest& request) {
    box.setText(request.text);
    box.setWindowTitle(request.caption);
    box.setTextFormat(Qt::PlainText);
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
