#pragma once

#include "core/entry_identity.h"
#include "core/your_list.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

// What the phone's page and the desktop say to each other. The page posts its taps as
//
//     {"checks": [{"item": "apples", "occurrence": 1, "checked": true}, ...]}
//
// in the order they were made; the desktop applies them in that order, so of two changes of one
// entry the later one wins. A message is taken whole or not at all: anything but exactly that
// shape (another field, a wrong type, an occurrence that is not a whole number, an entry the list
// does not hold, a body over kMaxCheckMessageBytes) leaves every check as it was.

inline constexpr qsizetype kMaxCheckMessageBytes = 64 * 1024;

struct CheckChange {
    EntryIdentity entry;
    bool checked = false;

    friend bool operator==(const CheckChange&, const CheckChange&) = default;
};

// The changes `body` asks for, against the list as it is now; nullopt when the message is
// refused, with the reason in `why` (for the log and the tests, never shown to the phone).
std::optional<QList<CheckChange>> parseCheckMessage(const QByteArray& body,
                                                    const QList<YourListEntry>& entries,
                                                    QString* why = nullptr);

// The list as the page shows it: its title, the groups in the shop order (the grouping of the
// check-off window), each entry with its identity, display line and check, in list order.
//
//     {"title": "...", "left": 3, "total": 5,
//      "groups": [{"category": "Dairy", "entries": [{"item": "milk", "occurrence": 0,
//                                                   "line": "2 - l - milk", "checked": false}]}]}
QByteArray listStateJson(const QString& title, const QList<YourListEntry>& entries,
                         const QList<bool>& checked, const QStringList& shopOrder);

// A fresh random 128-bit token, as 32 lower-case hex digits (safe in a path as it is).
QByteArray newAccessToken();
// True when the two are the same, taking as long whatever their bytes: a wrong token tells
// nothing of the right one by how soon it is refused.
bool sameToken(QByteArrayView given, QByteArrayView expected);
// True for a token as newAccessToken() makes them.
bool isWellFormedToken(QByteArrayView token);

// Where the page of one list is found: kept beside the list's check file so a page left open on
// the phone reaches the desktop at the same address after a restart.
struct PhoneAddress {
    QString listPath;
    quint16 port = 0;
    QByteArray token;

    friend bool operator==(const PhoneAddress&, const PhoneAddress&) = default;
};

QString phoneAddressFilePath(const QString& checksFolder, const QString& listPath);
// nullopt when there is none, it is another list's, or it does not read whole.
std::optional<PhoneAddress> readPhoneAddressFile(const QString& path, const QString& listPath);
[[nodiscard]] bool writePhoneAddressFile(const QString& path, const PhoneAddress& address,
                                         QString* error = nullptr);

// "http://192.168.1.20:8123/<token>/", with an IPv6 host in brackets.
QString phonePageUrl(const QString& host, quint16 port, QByteArrayView token);

} // namespace tallyvan
