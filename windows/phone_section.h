#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace tallyvan {

// The check-off window's part for the phone: the button that turns the page on, the code to
// scan with the address in words beside it, "New address" and "Stop", the choice of address when
// the machine has several, and what to look at when the phone cannot connect. It shows what it
// is told and asks for the rest; the server itself is the main window's.
class PhoneSection : public QWidget {
    Q_OBJECT

public:
    explicit PhoneSection(QWidget* parent = nullptr);

    // Off; `choices` are the addresses it may be turned on at, in words.
    void showOff(const QStringList& choices);
    // On at `url`.
    void showOn(const QString& url);
    // Could not be turned on: `why`, in words.
    void showFailure(const QString& why);

    QPushButton* startButton() const { return m_start; }
    QPushButton* newAddressButton() const { return m_newAddress; }
    QPushButton* stopButton() const { return m_stop; }
    QComboBox* choiceBox() const { return m_choice; }
    QLabel* codeLabel() const { return m_code; }
    QLabel* addressLabel() const { return m_address; }
    QLabel* messageLabel() const { return m_message; }

signals:
    void startRequested(int choice);
    void stopRequested();
    void newAddressRequested();

private:
    QPushButton* m_start = nullptr;
    QComboBox* m_choice = nullptr;
    QLabel* m_code = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_hints = nullptr;
    QPushButton* m_newAddress = nullptr;
    QPushButton* m_stop = nullptr;
};

} // namespace tallyvan
