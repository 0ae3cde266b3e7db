#pragma once

#include "platform/qr_code.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tallyvan {

// Shows one QR code, drawn module by module on whole device pixels so it stays sharp at any
// screen scale.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(QWidget* parent = nullptr);
    void setCode(const QrMatrix& code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QrMatrix m_code;
};

// "Send to phone": Your List as QR codes a phone's camera reads without a network. A list too
// long for one code is shown one code at a time, with Previous and Next.
class SendToPhoneWindow : public QDialog {
    Q_OBJECT
public:
    // `codeTexts`: the text of every code, in order (at least one).
    explicit SendToPhoneWindow(const QStringList& codeTexts, QWidget* parent = nullptr);

    int codeCount() const { return int(m_codes.size()); }
    int currentCode() const { return m_current; }
    // The text the code now shown holds.
    QString currentText() const;
    // False when the library could not make one of the codes.
    bool allEncoded() const;
    void showCode(int index);

    QrCodeView* codeView() const { return m_view; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QLabel* counterLabel() const { return m_counter; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList m_texts;
    QList<QrMatrix> m_codes;
    int m_current = 0;
    bool m_placed = false;

    QrCodeView* m_view = nullptr;
    QLabel* m_counter = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace tallyvan
