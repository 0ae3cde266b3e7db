// Which addresses the phone page may be offered on, over descriptions of machines of every shape.
#include "core/phone_addresses.h"

#include <QTest>

using namespace tallyvan;

namespace {

// "192.168.1.2" or "fd12::1" as the bytes an interface reports.
InterfaceAddress address(const QString& text) {
    QByteArray bytes;
    // A colon decides the family. The text is not validated, so rows must give well-formed
    // addresses: four decimal parts, or hexadecimal groups with at most one "::".
    if (!text.contains(u':')) {
        for (const QString& part : text.split(u'.'))
            bytes.append(char(part.toInt()));
        return {bytes, text};
    }
    // "::" stands for a run of zero groups, so the text before it fills the address from the front
    // and the text after it from the back.
    const QStringList halves = text.split(QStringLiteral("::"));
    const auto groups = [](const QString& half) {
        QByteArray out;
        if (half.isEmpty())
            return out;
        // Each group is 16 bits, high byte first: "fd12" gives fd 12, and the short "114" gives 01
        // 14.
        for (const QString& group : half.split(u':')) {
            const uint value = group.toUInt(nullptr, 16);
            out.append(char(value >> 8)).append(char(value & 0xff));
        }
        return out;
    };
    const QByteArray head = groups(halves.at(0));
    const QByteArray tail = halves.size() > 1 ? groups(halves.at(1)) : QByteArray();
    // The zeros fill whatever is left of 16 bytes. "fd12::1" has 2 bytes in front and 2 behind, so
    // 12 zeros go between; an address written out in full has 16 in front and gets none.
    bytes = head + QByteArray(16 - head.size() - tail.size(), '\0') + tail;
    return {bytes, text};
}

// An interface that is up, is not loopback and has the default route. The rows below vary one of
// these at a time or rely on the addresses and the name alone.
NetworkInterfaceInfo routed(const QString& name, const QStringList& addresses) {
    NetworkInterfaceInfo info{name, true, false, true, {}};
    for (const QString& text : addresses)
        info.addresses.append(address(text));
    return info;
}

NetworkInterfaceInfo notRouted(const QString& name, const QStringList& addresses) {
    NetworkInterfaceInfo info = routed(name, addresses);
    info.defaultRoute = false;
    return info;
}

// Has no default route either, so the row that allows loopback also shows that loopback addresses
// are then offered without one.
NetworkInterfaceInfo loopback() {
    NetworkInterfaceInfo info = notRouted(QStringLiteral("lo"), {"127.0.0.1", "::1"});
    info.loopback = true;
    return info;
}

// One string per choice, interface name first, so a comparison covers which addresses were chosen,
// on which interface and in what order.
QStringList texts(const QList<PhoneAddressChoice>& choices) {
    QStringList out;
    for (const PhoneAddressChoice& choice : choices)
        out.append(choice.interfaceName + u' ' + choice.address.text);
    return out;
}

} // namespace

class TestCorePhoneAddresses : public QObject {
    Q_OBJECT
private slots:
    void privateAddresses_data();
    void privateAddresses();
    void choices_data();
    void choices();
};

void TestCorePhoneAddresses::privateAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isPrivate");
    QTest::newRow("10/8 start") << "10.0.0.1" << true;
    QTest::newRow("10/8 end") << "10.255.255.254" << true;
    QTest::newRow("below 10") << "9.255.255.255" << false;
    QTest::newRow("above 10") << "11.0.0.1" << false;
    QTest::newRow("172.16/12 start") << "172.16.0.1" << true;
    QTest::newRow("172.16/12 end") << "172.31.255.1" << true;
    // 172.16/12 fixes the first 12 bits, so the second number may run from 16 to 31; this row and
    // the next stand just outside on either side.
    QTest::newRow("172.15 is public") << "172.15.0.1" << false;
    QTest::newRow("172.32 is public") << "172.32.0.1" << false;
    QTest::newRow("192.168/16") << "192.168.1.20" << true;
    QTest::newRow("192.169 is public") << "192.169.1.20" << false;
    QTest::newRow("IPv4 link-local") << "169.254.3.4" << false;
    QTest::newRow("documentation range") << "192.0.2.10" << false;
    QTest::newRow("carrier-grade NAT") << "100.64.0.1" << false;
    QTest::newRow("public IPv4") << "8.8.8.8" << false;
    QTest::newRow("IPv4 loopback") << "127.0.0.1" << false;
    // Unique-local addresses are fc00::/7: the first byte is fc or fd, and fe already falls
    // outside.
    QTest::newRow("unique-local fd") << "fd12:3456::1" << true;
    QTest::newRow("unique-local fc") << "fc00::1" << true;
    QTest::newRow("fe is not unique-local") << "fe00::1" << false;
    QTest::newRow("IPv6 link-local") << "fe80::1" << false;
    QTest::newRow("global IPv6") << "2001:db8::1" << false;
    QTest::newRow("IPv6 loopback") << "::1" << false;
    QTest::newRow("IPv4-mapped private") << "::ffff:c0a8:114" << false;
}

void TestCorePhoneAddresses::privateAddresses() {
    QFETCH(QString, text);
    QFETCH(bool, isPrivate);
    QCOMPARE(isPrivateAddress(address(text).bytes), isPrivate);
}

void TestCorePhoneAddresses::choices_data() {
    QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
    QTest::addColumn<bool>("loopbackAllowed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("home Wi-Fi") << QList<NetworkInterfaceInfo>{loopback(),
                                                               routed("wlan0",
                                                                      {"192.168.1.20", "fe80::2"})}
                                << false << QStringList{"wlan0 192.168.1.20"};
    QTest::newRow("public address only")
        << QList<NetworkInterfaceInfo>{routed("eth0", {"203.0.113.7", "2001:db8::7"})} << false
        << QStringList{};
    // The unique-local address is reported first but must come second, so the order is not simply
    // that of the interface.
    QTest::newRow("IPv6 unique-local after IPv4")
        << QList<NetworkInterfaceInfo>{routed("eth0", {"fd00::5", "10.1.2.3", "2001:db8::5"})}
        << false << QStringList{"eth0 10.1.2.3", "eth0 fd00::5"};
    QTest::newRow("private but not the default route")
        << QList<NetworkInterfaceInfo>{routed("eth0", {"203.0.113.7"}),
                                       notRouted("eth1", {"192.168.50.2"})}
        << false << QStringList{};
    // All five are up, have the default route and carry private addresses. Only their names tell
    // them from a home network, so this row fails if the names are not looked at.
    QTest::newRow("bridges and tunnels")
        << QList<NetworkInterfaceInfo>{routed("docker0", {"172.17.0.1"}),
                                       routed("virbr0", {"192.168.122.1"}),
                                       routed("tun0", {"10.8.0.2"}), routed("wg0", {"10.9.0.2"}),
                                       routed("br-5f2c", {"172.18.0.1"})}
        << false << QStringList{};
    // Neither interface may stand in for the other: wg0 has the route but is a tunnel, and wlan0
    // is on a home network but has no route.
    QTest::newRow("a VPN carries the route, the Wi-Fi does not")
        << QList<NetworkInterfaceInfo>{routed("wg0", {"10.9.0.2"}),
                                       notRouted("wlan0", {"192.168.1.20"})}
        << false << QStringList{};
    // Differs from a routed eth0 only in its first flag, so being down is the one reason for the
    // empty result.
    QTest::newRow("an interface that is down")
        << QList<NetworkInterfaceInfo>{NetworkInterfaceInfo{
               "eth0", false, false, true, {address("192.168.1.20")}}}
        << false << QStringList{};
    // Both are offered, in the order the interfaces were given; the function does not pick one.
    QTest::newRow("two home networks")
        << QList<NetworkInterfaceInfo>{routed("eth0", {"192.168.1.20"}),
                                       routed("wlan0", {"192.168.2.30"})}
        << false << QStringList{"eth0 192.168.1.20", "wlan0 192.168.2.30"};
    QTest::newRow("CI: documentation IPv4 and unique-local IPv6")
        << QList<NetworkInterfaceInfo>{routed("eth0", {"192.0.2.10", "fd42::10"})} << false
        << QStringList{"eth0 fd42::10"};
    QTest::newRow("loopback is refused in the program")
        << QList<NetworkInterfaceInfo>{loopback()} << false << QStringList{};
    // The allowance lets in loopback and nothing more: the public address on eth0 is still left
    // out.
    QTest::newRow("loopback allowed in tests")
        << QList<NetworkInterfaceInfo>{loopback(), routed("eth0", {"203.0.113.7"})} << true
        << QStringList{"lo 127.0.0.1", "lo ::1"};
}

void TestCorePhoneAddresses::choices() {
    QFETCH(QList<NetworkInterfaceInfo>, interfaces);
    QFETCH(bool, loopbackAllowed);
    QFETCH(QStringList, expected);
    const QList<PhoneAddressChoice> found =
        phoneAddressChoices(interfaces, loopbackAllowed ? AddressAllowance::LoopbackToo
                                                        : AddressAllowance::HomeNetworkOnly);
    QCOMPARE(texts(found), expected);
}

QTEST_GUILESS_MAIN(TestCorePhoneAddresses)
#include "tst_core_phone_addresses.moc"
