/*
 * Turns a list of texts into QR codes and shows them one at a time. The constructor encodes all
 * the texts up front, so paging only swaps a ready matrix into the view. Texts and codes share one
 * index, m_current, and showCode is the one place that changes it, updating the view, counter,
 * accessible texts and buttons together.
 */
#include "windows/send_to_phone_window.h"

#include "windows/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallyvan {

namespace {
// The largest code at five pixels a module: about ten centimetres on a common screen, which a
// phone's camera reads from arm's length.
constexpr int kCodeSide = (4 * kLargestQrVersion + 17 + 2 * kQrQuietZone) * 5;
} // namespace

// The size is fixed for the largest code, so the window does not jump when paging between codes.
// The opaque attribute stops Qt from clearing the background first, which obliges paintEvent to
// cover the whole widget.
QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kCodeSide, kCodeSide);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QrCodeView::setCode(const QrMatrix& code) {
    m_code = code;
    update();
}

void QrCodeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // In device pixels, so every module covers the same whole pixels at any scale factor.
    const qreal ratio = devicePixelRatioF();
    // Cancels the screen's scaling so one painter unit is one device pixel. At a ratio of 1.5, a
    // side of 100 becomes an area of 150 units; floor keeps a fractional size from reaching past
    // the edge.
    painter.scale(1 / ratio, 1 / ratio);
    const QRect area(0, 0, int(std::floor(width() * ratio)), int(std::floor(height() * ratio)));
    paintQrCode(painter, m_code, area);
}

SendToPhoneWindow::SendToPhoneWindow(const QStringList& codeTexts, QWidget* parent)
    : QDialog(parent), m_texts(codeTexts) {
    setObjectName(QStringLiteral("SendToPhone"));
    setWindowTitle(tr("Send to phone"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));

    // A text that cannot be encoded still adds an empty matrix; skipping it would shift later
    // codes away from their texts. allEncoded finds such entries by their size of 0.
    for (const QString& text : m_texts)
        m_codes.append(encodeQrCode(text).value_or(QrMatrix()));

    auto* hint =
        new QLabel(tr("Point your phone's camera at the code to take Your List along."), this);
    hint->setObjectName(QStringLiteral("hintLabel"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    m_view = new QrCodeView(this);
    m_view->setObjectName(QStringLiteral("codeView"));
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("counterLabel"));
    m_counter->setTextFormat(Qt::PlainText);
    m_previous = new QPushButton(tr("&Previous"), this);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next = new QPushButton(tr("&Next"), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : {m_previous, m_next, m_close})
        button->setAutoDefault(false);
    // Enter moves on to the next code while there is one; Escape closes, as in every window.
    m_close->setDefault(codeCount() == 1);
    m_next->setDefault(codeCount() > 1);
    m_previous->setAccessibleName(tr("Previous code"));
    m_next->setAccessibleName(tr("Next code"));
    const bool split = codeCount() > 1;
    m_previous->setVisible(split);
    m_next->setVisible(split);
    m_counter->setVisible(split);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_counter, 1, Qt::AlignCenter);
    buttons->addWidget(m_next);
    // The hidden counter no longer takes up the spare width, so a stretch does it instead.
    if (!split)
        buttons->addStretch(1); // Close keeps its own width at the right
    buttons->addSpacing(12);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_view, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    // Ties the window to the layout's preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_previous, &QPushButton::clicked, this, [this] { showCode(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showCode(m_current + 1); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Fills in the first code; it needs the view, counter and buttons to exist already.
    showCode(0);
}

// Gives an empty string when there is no text at the current index.
QString SendToPhoneWindow::currentText() const {
    return m_texts.value(m_current);
}

bool SendToPhoneWindow::allEncoded() const {
    return std::all_of(m_codes.cbegin(), m_codes.cend(),
                       [](const QrMatrix& code) { return code.size() > 0; });
}

// An index out of range is ignored, so the Previous and Next handlers can pass m_current - 1 or +
// 1 unchecked. With three codes, index 2 reads "Code 3 of 3" and disables Next, since 2 + 1 is not
// below 3.
void SendToPhoneWindow::showCode(int index) {
    if (index < 0 || index >= codeCount())
        return;
    m_current = index;
    m_view->setCode(m_codes.at(index));
    const QString counter = tr("Code %1 of %2").arg(index + 1).arg(codeCount());
    m_counter->setText(counter);
    m_view->setAccessibleName(
        codeCount() > 1 ? tr("QR code %1 of %2").arg(index + 1).arg(codeCount()) : tr("QR code"));
    // What the code holds, for those who cannot see it.
    m_view->setAccessibleDescription(m_texts.at(index));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < codeCount());
}

void SendToPhoneWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows skip the centring and keep the position the user chose.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

} // namespace tallyvan
