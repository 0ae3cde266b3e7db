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
#include <QEventLoop>
#include <QHttpServer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTemporaryDir>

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

// Sends the request and runs the event loop until its answer is in; the answer's body.
QByteArray finish(QNetworkReply* reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

QByteArray checkMessage(const QString& item, bool checked) {
    return QStringLiteral("{\"checks\":[{\"item\":\"%1\",\"occurrence\":0,\"checked\":%2}]}")
        .arg(item, checked ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

void phoneServer(bench::Table& table) {
    const QList<YourListEntry> entries = categorizedEntries(1000, 25);
    PhoneWindow phone(entries);
    QNetworkAccessManager net;
    if (phone.url.isEmpty()) {
        table.add(QStringLiteral("phone page: the server did not start"), 1e9, 1.0, QString());
        return;
    }
    const QUrl pageUrl(phone.url);
    const QUrl stateUrl(phone.url + QStringLiteral("state"));
    const QUrl checksUrl(phone.url + QStringLiteral("checks"));
    const QByteArray page = finish(net.get(QNetworkRequest(pageUrl)));
    const QByteArray state = finish(net.get(QNetworkRequest(stateUrl)));

    // The same bytes from a bare server: no token, no limits, no headers of ours.
    QHttpServer bare;
    bare.route(QStringLiteral("/page"), [&page] { return QHttpServerResponse("text/html", page); });
    bare.route(QStringLiteral("/state"),
               [&state] { return QHttpServerResponse("application/json", state); });
    bare.route(
        QStringLiteral("/echo"), QHttpServerRequest::Method::Post,
        [](const QHttpServerRequest& request) { return QHttpServerResponse(request.body()); });
    const quint16 port = bare.listen(QHostAddress::LocalHost);
    const QString bareBase = QStringLiteral("http://127.0.0.1:%1/").arg(port);

    qsizetype served = 0;
    const BestPair pages = bestInTurns(
        [&] {
            served = finish(net.get(QNetworkRequest(pageUrl))).size() +
                     finish(net.get(QNetworkRequest(stateUrl))).size();
        },
        [&] {
            finish(net.get(QNetworkRequest(QUrl(bareBase + QStringLiteral("page")))));
            finish(net.get(QNetworkRequest(QUrl(bareBase + QStringLiteral("state")))));
        },
        20);
    if (served != page.size() + state.size()) {
        table.add(QStringLiteral("phone page: the answers changed"), 1e9, 1.0, QString());
        return;
    }
    table.addRatio(QStringLiteral("phone page + list state of 1,000 entries vs a bare "
                                  "QHttpServer (%1 KB)")
                       .arg((page.size() + state.size()) / 1024),
                   pages.first, pages.second, 1.5);

    // One check there and back: posted, taken, held by the desktop's checks.
    bool checked = false;
    const QString item = entries.first().item;
    const auto post = [&](const QUrl& url, const QByteArray& body) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        return finish(net.post(request, body));
    };
    const BestPair trips = bestInTurns(
        [&] {
            checked = !checked;
            post(checksUrl, checkMessage(item, checked));
            QEventLoop loop;
            while (phone.checks().isChecked(0) != checked)
                loop.processEvents(QEventLoop::AllEvents, 1);
        },
        [&] { post(QUrl(bareBase + QStringLiteral("echo")), checkMessage(item, !checked)); }, 20);
    table.addRatio(QStringLiteral("one check from the phone until the desktop holds it vs a bare "
                                  "echo route"),
                   trips.first, trips.second, 2.0);
}

} // namespace

TALLYVAN_BENCH("phone server", phoneServer);
