/*
 * Switches one set of widgets between an off state, an on state and a failure message. The
 * constructor creates every widget once and ends in the off state; after that showOff, showOn and
 * showFailure only change texts and visibility. Button presses leave as signals and alter nothing
 * here, so the display changes only when the owner answers with one of those three calls.
 */
#include "windows/phone_section.h"

#include "platform/qr_code.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvan {

PhoneSection::PhoneSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("checkOffPhone"));
    m_start = new QPushButton(tr("Check off on your &phone"), this);
    m_start->setObjectName(QStringLiteral("checkOffPhoneStart"));
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("checkOffPhoneChoice"));
    m_choice->setAccessibleName(tr("Address for the phone"));
    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("checkOffPhoneCode"));
    m_code->setAccessibleName(tr("Code to scan with the phone"));
    m_address = new QLabel(this);
    m_address->setObjectName(QStringLiteral("checkOffPhoneAddress"));
    m_address->setWordWrap(true);
    // Lets the user select the address with the mouse and copy it.
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("checkOffPhoneMessage"));
    m_message->setWordWrap(true);
    m_hints = new QLabel(
        tr("If the phone cannot open the page: it must be on the same network as this computer; "
           "a firewall (ufw, firewalld) may block the port, and some Wi-Fi networks keep their "
           "devices apart (client isolation)."),
        this);
    m_hints->setObjectName(QStringLiteral("checkOffPhoneHints"));
    m_hints->setWordWrap(true);
    m_newAddress = new QPushButton(tr("&New address"), this);
    m_newAddress->setObjectName(QStringLiteral("checkOffPhoneNewAddress"));
    m_stop = new QPushButton(tr("&Stop"), this);
    m_stop->setObjectName(QStringLiteral("checkOffPhoneStop"));

    auto* words = new QVBoxLayout;
    words->addWidget(m_address);
    words->addWidget(m_hints);
    words->addStretch();
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_code, 0, Qt::AlignTop);
    // The stretch gives spare width to the words, while the code keeps its own size at the top
    // left.
    codeRow->addLayout(words, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_choice, 1);
    buttons->addWidget(m_newAddress);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_message);
    layout->addLayout(codeRow);

    // An empty combo box has index -1, which max turns into 0; the owner therefore gets 0 when no
    // choices were given and must allow for that. With two choices and the second picked it gets
    // 1.
    connect(m_start, &QPushButton::clicked, this,
            [this] { emit startRequested(std::max(0, m_choice->currentIndex())); });
    connect(m_stop, &QPushButton::clicked, this, &PhoneSection::stopRequested);
    connect(m_newAddress, &QPushButton::clicked, this, &PhoneSection::newAddressRequested);
    // Runs last because it touches nearly all the widgets made above.
    showOff({});
}

// Clears the old choices before adding the new ones, so repeated calls do not pile them up. A
// single choice is hidden but still held, so Start sends index 0 for it.
void PhoneSection::showOff(const QStringList& choices) {
    m_choice->clear();
    m_choice->addItems(choices);
    m_choice->setVisible(choices.size() > 1);
    m_start->setVisible(true);
    m_start->setEnabled(true);
    m_stop->setVisible(false);
    m_newAddress->setVisible(false);
    // The code and address are emptied as well as hidden, so nothing of an earlier address lingers
    // in the labels.
    m_code->clear();
    m_code->setVisible(false);
    m_address->clear();
    m_address->setVisible(false);
    m_hints->setVisible(false);
    m_message->clear();
    m_message->setVisible(false);
}

// May be called again while already on, for example with a new address; the code and the words are
// then replaced in place.
void PhoneSection::showOn(const QString& url) {
    m_start->setVisible(false);
    m_choice->setVisible(false);
    m_stop->setVisible(true);
    m_newAddress->setVisible(true);
    m_message->setVisible(false);
    // Encoding can yield nothing; the address in words is set regardless, so it can still be typed
    // into the browser.
    if (const std::optional<QrMatrix> code = encodeQrCode(url)) {
        m_code->setPixmap(QPixmap::fromImage(qrCodeImage(*code, 5)));
        m_code->setVisible(true);
    }
    const QString words =
        tr("Scan the code with the phone's camera, or open this address in its browser: %1")
            .arg(url);
    m_address->setText(words);
    m_address->setAccessibleName(words);
    m_address->setVisible(true);
    m_hints->setVisible(true);
}

// Leaves the buttons and choices as they are, so Start can be pressed again if it was showing. The
// hints go because they concern a page that is already on. The message stays until showOff or
// showOn hides it.
void PhoneSection::showFailure(const QString& why) {
    m_message->setText(why);
    m_message->setAccessibleName(why);
    m_message->setVisible(true);
    m_hints->setVisible(false);
}

} // namespace tallyvan
