#pragma once

#include "core/phone_addresses.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tallyvan {

// The page the server hands out, with the Content-Security-Policy that lets exactly its own
// script and style run.
struct PhonePage {
    QByteArray html;
    QByteArray contentSecurityPolicy;
};

// The small web server behind "Check off on your phone", and what the machine's network looks
// like to it. The page lives under a random token: GET <token>/ is the page, GET <token>/state
// the list as JSON, POST <token>/checks the phone's taps. Anything else gets a bare 404 (or 405
// for another method on one of those paths), so a stranger on the network learns nothing.
class PhoneServer {
public:
    // Answers a POST of checks: 204 when taken, 400 when refused, 503 to try again later.
    using Reply = std::function<void(int status)>;

    struct Handlers {
        std::function<PhonePage()> page;
        std::function<QByteArray()> state;
        // May answer at once or keep `reply` and answer later; a reply for a client that has gone
        // meanwhile is dropped.
        std::function<void(const QByteArray& body, Reply reply)> checks;
    };

    virtual ~PhoneServer() = default;

    // The machine's interfaces as the address rule needs them.
    virtual QList<NetworkInterfaceInfo> interfaces() = 0;
    // Which addresses the rule lets the page be offered on. Only tests ever allow more.
    virtual AddressAllowance allowance() const { return AddressAllowance::HomeNetworkOnly; }

    // Listens on `host` at `port` (0: any free port) for the page under `token`; the port
    // listened on, or nullopt with the reason in `error` (the port is taken, the address gone).
    virtual std::optional<quint16> start(const QString& host, quint16 port, const QByteArray& token,
                                         const Handlers& handlers, QString* error) = 0;
    // Stops listening and drops every connection.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace tallyvan
