// The phone check-off server against a bare Qt HttpServer on the same machine: the page and the
// list state of a long list, and one check from the POST until the desktop's checks hold it.
#include "bench.h"

#include "bench_services.h"
#include "bench_window.h"
#include "main_window/check_off_commands.h"
#include "main_window/main_window.h"
#include "main_window/menus.h"
#include "main_window/phone_check_off.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_phone_server.h"
#include "windows/check_off_window.h"
#include "windows/phone_section.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpServer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

using namespace tallyvan;
using namespace tallyvan::bench;

// A main window with the check-off window open and the phone server on, on the loopback address.
class PhoneWindow {
public:
    explicit PhoneWindow(const QList<YourListEntry>& entries) {
        Services services;
        services.sounds = &m_sounds;
        services.messages = &m_messages;
        services.beep = &m_beep;
        services.pump = &m_pump;
        services.phone = &m_server;
        m_window = std::make_unique<MainWindow>(services, m_dir.path());
        m_window->load();
        m_window->state().yourList.appendMany(entries);
        m_window->menus().entry(QStringLiteral("mnuCheckOff"))->trigger();
        m_window->checkOffCommands().window()->phoneSection()->startButton()->click();
        url = m_window->checkOffCommands().phone().url();
    }
    CheckMarks& checks() { return m_window->state().yourListChecks; }

    QString url;

private:
    QTemporaryDir m_dir;
    QuietSounds m_sounds;
    OkMessages m_messages;
    QuietBeep m_beep;
    QtEventPump m_pump;
    // Held back past a few requests a second, the runs would time the holding back.
    QtPhoneServer m_server{AddressAllowance::LoopbackToo, [] {
                               PhoneServerLimits limits;
                               limits.requestsPerSecond = 100000;
                               return limits;
                           }()};
    std::unique_ptr<MainWindow> m_window;
};

// A client that keeps one connection to a server and reads each answer whole from its buffer,
// as a phone's browser does. QNetworkAccessManager reads an answer's header one byte per system
// call, which would time our longer security headers in the client rather than the server.
class KeptConnection {
public:
    explicit KeptConnection(const QUrl& base) : m_base(base) {
        m_socket.connectToHost(base.host(), quint16(base.port()));
    }

    // The body of the answer to `method` on `path` (below the base's path).
    QByteArray exchange(const QByteArray& method, const QString& path,
                        const QByteArray& body = {}) {
        QByteArray request = method + ' ' + (m_base.path() + path).toUtf8() +
                             " HTTP/1.1\r\nHost: " + m_base.authority().toUtf8() + "\r\n";
        if (method == "POST")
            request += "Content-Type: application/json\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\n";
        request += "\r\n" + body;
        m_socket.write(request);
        QByteArray got;
        QEventLoop loop;
        for (;;) {
            got += m_socket.readAll();
            const qsizetype end = got.indexOf("\r\n\r\n");
            if (end >= 0) {
                const qsizetype at = got.toLower().indexOf("content-length:");
                const qsizetype length =
                    at < 0
                        ? 0
                        : got.mid(at + 15, got.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                if (got.size() >= end + 4 + length)
                    return got.mid(end + 4, length);
            }
            if (m_socket.state() != QAbstractSocket::ConnectedState &&
                m_socket.state() != QAbstractSocket::ConnectingState &&
                m_socket.bytesAvailable() == 0)
                return {};
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

private:
    QUrl m_base;
    QTcpSocket m_socket;
};

QByteArray checkMessage(const QString& item, bool checked) {
    return QStringLiteral("{\"checks\":[{\"item\":\"%1\",\"occurrence\":0,\"checked\":%2}]}")
        .arg(item, checked ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

void phoneServer(bench::Table& table) {
    const QList<YourListEntry> entries = categorizedEntries(1000, 25);
    PhoneWindow phone(entries);
    if (phone.url.isEmpty()) {
        table.add(QStringLiteral("phone page: the server did not start"), 1e9, 1.0, QString());
        return;
    }

    // The same bytes from a bare server: no token, no limits, no headers of ours.
    KeptConnection ours(QUrl(phone.url));
    const QByteArray page = ours.exchange("GET", QString());
    const QByteArray state = ours.exchange("GET", QStringLiteral("state"));
    QHttpServer bare;
    bare.route(QStringLiteral("/page"), [&page] { return QHttpServerResponse("text/html", page); });
    bare.route(QStringLiteral("/state"),
               [&state] { return QHttpServerResponse("application/json", state); });
    bare.route(
        QStringLiteral("/echo"), QHttpServerRequest::Method::Post,
        [](const QHttpServerRequest& request) { return QHttpServerResponse(request.body()); });
    const quint16 port = bare.listen(QHostAddress::LocalHost);
    KeptConnection plain(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));

    qsizetype served = 0;
    const BestPair pages = bestInTurns(
        [&] {
            served = ours.exchange("GET", QString()).size() +
                     ours.exchange("GET", QStringLiteral("state")).size();
        },
        [&] {
            plain.exchange("GET", QStringLiteral("page"));
            plain.exchange("GET", QStringLiteral("state"));
        },
        20);
    if (page.isEmpty() || served != page.size() + state.size()) {
        table.add(QStringLiteral("phone page: the answers changed"), 1e9, 1.0, QString());
        return;
    }
    table.addRatio(QStringLiteral("phone page + list state of 1,000 entries vs a bare "
                                  "QHttpServer (%1 KB)")
                       .arg((page.size() + state.size()) / 1024),
                   pages.first, pages.second, 1.5);

    // One check from the phone until the desktop's checks hold it, timed to the moment they
    // change; what the check-off window then does (its entry moved, the view painted) happens
    // between the runs, as the answer's way back does. The bare route is timed there and back.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    bool checked = false;
    const QString item = entries.first().item;
    double trip = 1e9;
    double echo = 1e9;
    for (int round = 0; round < 20; ++round) {
        settle();
        QElapsedTimer clock;
        double heldAfter = -1;
        const QMetaObject::Connection watch =
            QObject::connect(&phone.checks(), &CheckMarks::changed, [&] {
                if (heldAfter < 0)
                    heldAfter = double(clock.nsecsElapsed()) / 1e6;
            });
        checked = !checked;
        clock.start();
        ours.exchange("POST", QStringLiteral("checks"), checkMessage(item, checked));
        QObject::disconnect(watch);
        if (heldAfter < 0 || phone.checks().isChecked(0) != checked) {
            table.add(QStringLiteral("phone check: the desktop did not take it"), 1e9, 1.0,
                      QString());
            return;
        }
        trip = std::min(trip, heldAfter);
        settle();
        clock.restart();
        plain.exchange("POST", QStringLiteral("echo"), checkMessage(item, !checked));
        echo = std::min(echo, double(clock.nsecsElapsed()) / 1e6);
    }
    const BestPair trips{trip, echo};
    table.addRatio(QStringLiteral("one check from the phone until the desktop holds it vs a bare "
                                  "echo route"),
                   trips.first, trips.second, 2.0);
}

} // namespace

TALLYVAN_BENCH("phone server", phoneServer);
