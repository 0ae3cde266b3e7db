/*
 * Picks the addresses the phone page may be offered on from a description of the machine's
 * interfaces. An interface is first taken or passed over as a whole, by its state, route and name;
 * then its addresses are tested one by one on their raw bytes. Nothing is asked of the system
 * here, so the same description gives the same choices.
 */
#include "core/phone_addresses.h"

namespace tallyvan {

namespace {

// A plain char may be signed, and 192 would then compare as -64.
quint8 byteAt(const QByteArray& bytes, int i) {
    return static_cast<quint8>(bytes.at(i));
}

} // namespace

bool isPrivateAddress(const QByteArray& bytes) {
    if (bytes.size() == 4) {
        const quint8 a = byteAt(bytes, 0);
        const quint8 b = byteAt(bytes, 1);
        // The mask keeps the upper four bits, so 16 to 31 pass: 20 & 0xf0 is 16, while 32 stays
        // 32.
        return a == 10 || (a == 172 && (b & 0xf0) == 16) || (a == 192 && b == 168);
    }
    // Dropping the lowest bit lets both 0xfc and 0xfd match.
    if (bytes.size() == 16)
        return (byteAt(bytes, 0) & 0xfe) == 0xfc;
    return false;
}

bool isBridgeOrTunnel(const QString& interfaceName) {
    // Containers and virtual machines (docker0, br-1a2b, virbr0, veth…, lxcbr0, vboxnet0,
    // vmnet8), VPNs and overlay networks (tun0, tap0, wg0, tailscale0, zt…, ppp0).
    static const QStringList prefixes = {
        QStringLiteral("docker"),  QStringLiteral("br-"),     QStringLiteral("virbr"),
        QStringLiteral("veth"),    QStringLiteral("lxcbr"),   QStringLiteral("lxdbr"),
        QStringLiteral("vboxnet"), QStringLiteral("vmnet"),   QStringLiteral("tun"),
        QStringLiteral("tap"),     QStringLiteral("wg"),      QStringLiteral("tailscale"),
        QStringLiteral("zt"),      QStringLiteral("ppp"),     QStringLiteral("podman"),
        QStringLiteral("cni"),     QStringLiteral("flannel"), QStringLiteral("utun"),
    };
    for (const QString& prefix : prefixes) {
        if (interfaceName.startsWith(prefix))
            return true;
    }
    return false;
}

QList<PhoneAddressChoice> phoneAddressChoices(const QList<NetworkInterfaceInfo>& interfaces,
                                              AddressAllowance allowance) {
    QList<PhoneAddressChoice> ipv4;
    QList<PhoneAddressChoice> ipv6;
    for (const NetworkInterfaceInfo& info : interfaces) {
        if (!info.up)
            continue;
        // An allowed loopback interface skips the route and name tests, but then only its loopback
        // addresses count.
        const bool loopbackAllowed = info.loopback && allowance == AddressAllowance::LoopbackToo;
        if (!loopbackAllowed &&
            (info.loopback || !info.defaultRoute || isBridgeOrTunnel(info.name)))
            continue;
        for (const InterfaceAddress& address : info.addresses) {
            const bool loopbackAddress =
                (address.bytes.size() == 4 && byteAt(address.bytes, 0) == 127) ||
                address.bytes == QByteArray(15, '\0') + '\x01';
            const bool allowed =
                loopbackAllowed ? loopbackAddress : isPrivateAddress(address.bytes);
            // Both tests accept only 4 or 16 bytes, so what is not IPv4 below is IPv6.
            if (!allowed)
                continue;
            (address.bytes.size() == 4 ? ipv4 : ipv6).append({info.name, address});
        }
    }
    return ipv4 + ipv6;
}

} // namespace tallyvan
