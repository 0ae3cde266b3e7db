#pragma once

#include "context/main_context.h"
#include "core/phone_check_off.h"
#include "platform/phone_server.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QLabel;

namespace tallyvan {

class PhoneSection;

// Checking off on the phone: turns the server on and off for the check-off window, keeps each
// list's address (port and token) beside its check file so a page left open on the phone still
// reaches the desktop after a restart, and applies the phone's checks, never while a command of
// the main window is running its event pump: those wait and are applied once it is over.
class PhoneCheckOff : public QObject {
    Q_OBJECT

public:
    // `busy` is true while a command runs the event pump.
    PhoneCheckOff(MainContext& ctx, std::function<bool()> busy, QObject* parent = nullptr);
    ~PhoneCheckOff() override;

    void attach(PhoneSection* section);

    void start(int choice);
    void stop();
    void newAddress();
    bool isOn() const { return m_on; }
    QString url() const { return m_url; }
    // The mark in the main window's status bar while the page is on.
    QLabel* mark() const { return m_mark; }

signals:
    void onChanged(bool on);

private:
    QList<PhoneAddressChoice> choices() const;
    void showOff();
    PhoneAddress addressOfList();
    void keepAddress();
    void tieChanged();
    void checksPosted(const QByteArray& body, PhoneServer::Reply reply);
    void applyWaiting();
    int apply(const QByteArray& body);
    QByteArray listState();

    MainContext& m_ctx;
    std::function<bool()> m_busy;
    QPointer<PhoneSection> m_section;
    QLabel* m_mark = nullptr;
    bool m_on = false;
    QString m_host;
    QString m_url;
    QString m_listPath;
    std::optional<PhoneAddress> m_address; // of the list m_listPath names
    struct Waiting {
        QByteArray body;
        PhoneServer::Reply reply;
    };
    QList<Waiting> m_waiting;
    QTimer m_retry;
    // The list state last sent, and what it was made from besides the list and its checks
    // (whose every change marks it stale): the phone asks for it every few seconds.
    struct SentState {
        QByteArray json;
        QString title;
        QStringList shopOrder;
        bool stale = true;
    };
    SentState m_sent;
};

} // namespace tallyvan
