#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tallyvan {

// Where the phone page may be offered: only on a private address of the interface that carries
// the default route (the home network), never on a public address, a link-local one (phone
// browsers cannot open those), a bridge of containers or virtual machines or a VPN tunnel. The
// rule is a pure function over a description of the machine's interfaces, so it is tested
// against any machine's shape.

struct InterfaceAddress {
    QByteArray bytes; // 4 bytes for IPv4, 16 for IPv6, network order
    QString text;     // as it is written in an address bar, without brackets or scope

    friend bool operator==(const InterfaceAddress&, const InterfaceAddress&) = default;
};

struct NetworkInterfaceInfo {
    QString name;
    bool up = false;
    bool loopback = false;
    bool defaultRoute = false; // the default route (IPv4 or IPv6) leaves through it
    QList<InterfaceAddress> addresses;
};

struct PhoneAddressChoice {
    QString interfaceName;
    InterfaceAddress address;

    bool isIpv6() const { return address.bytes.size() == 16; }
    friend bool operator==(const PhoneAddressChoice&, const PhoneAddressChoice&) = default;
};

enum class AddressAllowance {
    HomeNetworkOnly,
    // For the tests alone: a machine under test may have no private address at all, so the
    // loopback address is allowed too. The program never passes it.
    LoopbackToo,
};

// IPv4 10/8, 172.16/12, 192.168/16 and IPv6 unique-local fc00::/7.
bool isPrivateAddress(const QByteArray& bytes);
// Bridges of containers and virtual machines, and tunnels of VPNs, by their usual names.
bool isBridgeOrTunnel(const QString& interfaceName);

// The addresses the page may be offered on, IPv4 first, in the order the interfaces came.
QList<PhoneAddressChoice> phoneAddressChoices(const QList<NetworkInterfaceInfo>& interfaces,
                                              AddressAllowance allowance);

} // namespace tallyvan
