#pragma once

#include "platform/phone_server.h"

#include <memory>

namespace tallyvan {

// Limits of the server: Qt HttpServer 6.4 has none of its own (no body limit, no connection
// cap, no idle timeout, and it reads a whole body before a route runs), so its connections come
// through a TCP server of ours that enforces them before the HTTP server sees a byte.
struct PhoneServerLimits {
    int maxConnections = 32;
    int maxConnectionsPerPeer = 8;
    int idleMs = 10000;           // no byte for this long: the connection is dropped
    int connectionLifeMs = 30000; // kept for several requests, a connection lasts this long at most
    int maxHeaderBytes = 8 * 1024;
    int requestsPerSecond = 5; // more from one peer are held back until the second has passed
};

class QtPhoneServer : public PhoneServer {
public:
    explicit QtPhoneServer(AddressAllowance allowance = AddressAllowance::HomeNetworkOnly,
                           const PhoneServerLimits& limits = {});
    ~QtPhoneServer() override;

    QList<NetworkInterfaceInfo> interfaces() override;
    AddressAllowance allowance() const override { return m_allowance; }
    std::optional<quint16> start(const QString& host, quint16 port, const QByteArray& token,
                                 const Handlers& handlers, QString* error) override;
    void stop() override;
    bool isRunning() const override;

    // Requests held back (or whose kept connection was dropped) so far because their peer sent
    // too many (for the tests).
    int heldBack() const;

private:
    class Running;
    AddressAllowance m_allowance;
    PhoneServerLimits m_limits;
    std::unique_ptr<Running> m_running;
};

} // namespace tallyvan
