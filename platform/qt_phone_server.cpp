#include "platform/qt_phone_server.h"

#include "core/phone_check_off.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <deque>

namespace tallyvan {

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

const QByteArray kBarePolicy = "default-src 'none'; frame-ancestors 'none'; base-uri 'none'; "
                               "form-action 'none'";

// A connection is kept for the client's next request only after a good answer; every refusal
// closes it. Either way the next request's header is judged (length, chunks, rate) before the
// HTTP server reads a byte of it.
QByteArray response(int status, const QByteArray& type, const QByteArray& body,
                    const QByteArray& policy = kBarePolicy, const QByteArray& extra = {},
                    bool keepAlive = false) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!type.isEmpty())
        out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Content-Security-Policy: " + policy + "\r\n";
    out += "X-Content-Type-Options: nosniff\r\n"
           "X-Frame-Options: DENY\r\n"
           "Referrer-Policy: no-referrer\r\n"
           "Cache-Control: no-store\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += extra;
    out += "\r\n";
    out += body;
    return out;
}

// The header of the first request on a connection, once it is all there: its length and what
// it says about the body.
struct HeaderVerdict {
    int refusal = 0; // the status to refuse with, 0 when the request may go on
    qint64 requestBytes = 0;
};

std::optional<HeaderVerdict> judgeHeader(const QByteArray& seen, int maxHeaderBytes) {
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end < 0) {
        if (seen.size() > maxHeaderBytes)
            return HeaderVerdict{431, 0};
        return std::nullopt;
    }
    if (end > maxHeaderBytes)
        return HeaderVerdict{431, 0};
    qint64 length = 0;
    const QList<QByteArray> lines = seen.left(end).split('\n');
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return HeaderVerdict{411, 0}; // chunked bodies are refused: a length comes first
        if (name == "content-length") {
            bool number = false;
            const qint64 given = value.toLongLong(&number);
            if (!number || given < 0 || (lengthSeen && given != length))
                return HeaderVerdict{400, 0};
            if (given > kMaxCheckMessageBytes)
                return HeaderVerdict{413, 0};
            length = given;
            lengthSeen = true;
        }
    }
    return HeaderVerdict{0, end + 4 + length};
}

QString addressText(QHostAddress address) {
    address.setScopeId({});
    return address.toString();
}

QByteArray addressBytes(const QHostAddress& address) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 v4 = address.toIPv4Address();
        const char bytes[4] = {char(v4 >> 24), char(v4 >> 16), char(v4 >> 8), char(v4)};
        return QByteArray(bytes, 4);
    }
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(v6.c), 16);
}

// The interfaces the default routes leave through, from the kernel's routing tables.
QSet<QString> defaultRouteInterfaces() {
    QSet<QString> names;
    QFile v4(QStringLiteral("/proc/net/route"));
    if (v4.open(QIODevice::ReadOnly)) {
        v4.readLine();
        while (!v4.atEnd()) {
            const QList<QByteArray> fields = v4.readLine().simplified().split(' ');
            if (fields.size() > 3 && fields.at(1) == "00000000" && fields.at(7) == "00000000")
                names.insert(QString::fromLatin1(fields.at(0)));
        }
    }
    QFile v6(QStringLiteral("/proc/net/ipv6_route"));
    if (v6.open(QIODevice::ReadOnly)) {
        while (!v6.atEnd()) {
            const QList<QByteArray> fields = v6.readLine().simplified().split(' ');
            if (fields.size() >= 10 && fields.at(0) == QByteArray(32, '0') &&
                fields.at(1) == "00" && fields.at(9) != "lo")
                names.insert(QString::fromLatin1(fields.at(9)));
        }
    }
    return names;
}

// Takes every connection, but hands one to the HTTP server only once the header of its request
// is in and within the limits; refusals are answered here and never reach it. A connection kept
// for more requests has each next header judged the same way: this server's slot runs before the
// HTTP server's on every read, so it sees the bytes first and can take them away.
class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(const PhoneServerLimits& limits, QObject* parent)
        : QTcpServer(parent), m_limits(limits) {}

    int heldBack = 0;

    // The HTTP server answered the connection's request: what comes next is a new request.
    void answered(QTcpSocket* socket) {
        const auto found = m_connections.constFind(socket);
        if (found == m_connections.cend())
            return;
        Connection& state = **found;
        state.inRequest = false;
        state.requestBytes = state.received = 0;
        state.pending.clear();
    }

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        const QString peer = socket->peerAddress().toString();
        if (m_live >= m_limits.maxConnections ||
            m_perPeer.value(peer) >= m_limits.maxConnectionsPerPeer) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++m_live;
        ++m_perPeer[peer];
        auto state = std::make_shared<Connection>();
        m_connections.insert(socket, state);
        connect(socket, &QObject::destroyed, this, [this, peer, socket] {
            m_connections.remove(socket);
            --m_live;
            if (--m_perPeer[peer] <= 0)
                m_perPeer.remove(peer);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(m_limits.idleMs);
        connect(idle, &QTimer::timeout, socket, [socket] { drop(socket); });
        idle->start();
        QTimer::singleShot(m_limits.connectionLifeMs, socket, [socket] { drop(socket); });

        // Connected before the HTTP server's own slot, so it runs first on every read.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, idle, state, peer] {
            idle->start();
            onReadable(socket, *state, peer);
        });
    }

private:
    struct Connection {
        bool judged = false;     // the first request's header was judged
        bool handedOver = false; // the HTTP server has the connection
        bool inRequest = false;  // a request is being received or answered
        bool refused = false;
        bool replaying = false;
        qint64 requestBytes = 0;
        qint64 received = 0;
        QByteArray pending; // a next request's header, until it is judged
    };

    static void drop(QTcpSocket* socket) {
        socket->abort();
        socket->deleteLater();
    }

    void onReadable(QTcpSocket* socket, Connection& state, const QString& peer) {
        if (state.replaying)
            return;
        if (state.refused) {
            // Read and dropped, so the refusal is not lost to a reset while the client still
            // sends; the connection ends when the client closes or its time is up.
            socket->skip(socket->bytesAvailable());
            return;
        }
        if (state.handedOver) {
            if (state.inRequest) {
                // The HTTP server reads all there is on each read, so what is there now is new.
                state.received += socket->bytesAvailable();
                if (state.received > state.requestBytes)
                    drop(socket); // more than the request said: requests sent ahead are not served
                return;
            }
            nextRequest(socket, state, peer);
            return;
        }
        if (state.judged)
            return; // held back, waiting for its turn
        const QByteArray seen = socket->peek(m_limits.maxHeaderBytes + 1);
        const std::optional<HeaderVerdict> verdict = judgeHeader(seen, m_limits.maxHeaderBytes);
        if (!verdict)
            return;
        state.judged = true;
        if (verdict->refusal != 0) {
            refuse(socket, state, verdict->refusal);
            return;
        }
        state.requestBytes = verdict->requestBytes;
        const qint64 wait = waitFor(peer);
        if (wait <= 0) {
            handOver(socket, state);
            return;
        }
        ++heldBack;
        QPointer<QTcpSocket> guard(socket);
        Connection* kept = &state;
        QTimer::singleShot(int(wait), this, [this, guard, kept] {
            if (guard)
                handOver(guard, *kept);
        });
    }

    // A request on a connection kept from an earlier one. Its header may come in several reads;
    // the HTTP server keeps the bytes it reads meanwhile, and has nothing to act on until the
    // header is whole and judged here.
    void nextRequest(QTcpSocket* socket, Connection& state, const QString& peer) {
        state.pending += socket->peek(socket->bytesAvailable());
        const std::optional<HeaderVerdict> verdict =
            judgeHeader(state.pending, m_limits.maxHeaderBytes);
        if (!verdict)
            return;
        if (verdict->refusal != 0) {
            refuse(socket, state, verdict->refusal);
            return;
        }
        if (waitFor(peer) > 0) {
            // Too fast: the connection goes, and the client's next one waits its turn.
            ++heldBack;
            drop(socket);
            return;
        }
        state.inRequest = true;
        state.requestBytes = verdict->requestBytes;
        state.received = state.pending.size();
        state.pending.clear();
        if (state.received > state.requestBytes)
            drop(socket);
    }

    // How long the peer's next request must wait: none while it sent fewer than the limit in the
    // last second.
    qint64 waitFor(const QString& peer) {
        std::deque<qint64>& times = m_times[peer];
        const qint64 now = m_clock.isValid() ? m_clock.elapsed() : (m_clock.start(), 0);
        while (!times.empty() && now - times.front() >= 1000)
            times.pop_front();
        qint64 at = now;
        if (qsizetype(times.size()) >= m_limits.requestsPerSecond)
            at = times[times.size() - m_limits.requestsPerSecond] + 1000;
        times.push_back(at);
        return at - now;
    }

    void handOver(QTcpSocket* socket, Connection& state) {
        state.handedOver = true;
        state.inRequest = true;
        state.received = socket->bytesAvailable();
        if (state.received > state.requestBytes) {
            drop(socket);
            return;
        }
        addPendingConnection(socket);
        if (hasPendingConnections())
            emit newConnection();
        // The request is already buffered: the HTTP server hears of it as if it came now.
        if (socket->bytesAvailable() > 0) {
            state.replaying = true;
            emit socket->readyRead();
            state.replaying = false;
        }
    }

    static void refuse(QTcpSocket* socket, Connection& state, int status) {
        state.refused = true;
        // Taken away before the HTTP server's slot runs: it never sees this request.
        socket->skip(socket->bytesAvailable());
        socket->write(response(status, "text/plain; charset=utf-8", reasonPhrase(status) + '\n'));
        socket->flush();
        // Half-closed: the client sees the end of the answer while its body is read and dropped.
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        QTimer::singleShot(2000, socket, [socket] { drop(socket); });
    }

    PhoneServerLimits m_limits;
    int m_live = 0;
    QHash<QString, int> m_perPeer;
    QHash<QString, std::deque<qint64>> m_times;
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
    QElapsedTimer m_clock;
};

// Routes by hand rather than through QHttpServer's router: the token must be compared in
// constant time, and a wrong one must look exactly like any other unknown path.
class PhoneHttpServer : public QAbstractHttpServer {
public:
    PhoneHttpServer(const QByteArray& token, const PhoneServer::Handlers& handlers)
        : m_token(token), m_handlers(handlers) {}

    void setGuard(GuardedTcpServer* guard) { m_guard = guard; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const QString path = request.url().path();
        const QStringList parts = path.split(u'/');
        // "/<token>/" and "/<token>/<name>": three parts, the first empty.
        const bool tokenOk = parts.size() == 3 && parts.at(0).isEmpty() &&
                             sameToken(parts.at(1).toLatin1(), m_token);
        const QString name = parts.size() == 3 ? parts.at(2) : QString();
        const bool known = tokenOk && (name.isEmpty() || name == u"state" || name == u"checks");
        if (!known) {
            answer(socket, response(404, "text/plain; charset=utf-8", "Not Found\n"));
            return true;
        }
        // A client that asks has its connection closed after the answer.
        const bool keepAlive = request.value(QByteArrayLiteral("connection")).toLower() != "close";
        const auto method = request.method();
        const bool post = method == QHttpServerRequest::Method::Post;
        const bool get = method == QHttpServerRequest::Method::Get;
        if (name == u"checks" ? !post : !get) {
            const QByteArray allow = name == u"checks" ? "Allow: POST\r\n" : "Allow: GET\r\n";
            answer(socket, response(405, "text/plain; charset=utf-8", "Method Not Allowed\n",
                                    kBarePolicy, allow));
            return true;
        }
        if (name.isEmpty()) {
            const PhonePage page = m_handlers.page();
            answer(socket,
                   response(200, "text/html; charset=utf-8", page.html, page.contentSecurityPolicy,
                            {}, keepAlive),
                   keepAlive);
        } else if (name == u"state") {
            answer(
                socket,
                response(200, "application/json", m_handlers.state(), kBarePolicy, {}, keepAlive),
                keepAlive);
        } else {
            QPointer<QTcpSocket> socketGuard(socket);
            m_handlers.checks(request.body(), [this, socketGuard, keepAlive](int status) {
                if (!socketGuard)
                    return;
                const bool keep = keepAlive && status == 204;
                answer(socketGuard,
                       response(status, {}, {}, kBarePolicy,
                                status == 503 ? "Retry-After: 1\r\n" : QByteArray(), keep),
                       keep);
            });
        }
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        answer(socket, response(404, "text/plain; charset=utf-8", "Not Found\n"));
    }

private:
    void answer(QTcpSocket* socket, const QByteArray& bytes, bool keepAlive = false) {
        socket->write(bytes);
        if (keepAlive && m_guard)
            m_guard->answered(socket);
        else
            socket->disconnectFromHost();
    }

    QByteArray m_token;
    PhoneServer::Handlers m_handlers;
    GuardedTcpServer* m_guard = nullptr;
};

} // namespace

class QtPhoneServer::Running {
public:
    Running(const QByteArray& token, const PhoneServer::Handlers& handlers,
            const PhoneServerLimits& limits)
        : http(token, handlers), tcp(new GuardedTcpServer(limits, &http)) {
        http.setGuard(tcp);
    }

    PhoneHttpServer http;
    GuardedTcpServer* tcp;
};

QtPhoneServer::QtPhoneServer(AddressAllowance allowance, const PhoneServerLimits& limits)
    : m_allowance(allowance), m_limits(limits) {}

QtPhoneServer::~QtPhoneServer() = default;

QList<NetworkInterfaceInfo> QtPhoneServer::interfaces() {
    const QSet<QString> routed = defaultRouteInterfaces();
    QList<NetworkInterfaceInfo> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceInfo info;
        info.name = iface.name();
        info.up = iface.flags().testFlag(QNetworkInterface::IsUp) &&
                  iface.flags().testFlag(QNetworkInterface::IsRunning);
        info.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        info.defaultRoute = routed.contains(iface.name());
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol &&
                ip.protocol() != QAbstractSocket::IPv6Protocol)
                continue;
            info.addresses.append({addressBytes(ip), addressText(ip)});
        }
        out.append(info);
    }
    return out;
}

std::optional<quint16> QtPhoneServer::start(const QString& host, quint16 port,
                                            const QByteArray& token, const Handlers& handlers,
                                            QString* error) {
    stop();
    auto running = std::make_unique<Running>(token, handlers, m_limits);
    if (!running->tcp->listen(QHostAddress(host), port)) {
        if (error)
            *error = running->tcp->errorString();
        return std::nullopt;
    }
    running->http.bind(running->tcp);
    const quint16 listening = running->tcp->serverPort();
    m_running = std::move(running);
    return listening;
}

void QtPhoneServer::stop() {
    m_running.reset();
}

bool QtPhoneServer::isRunning() const {
    return m_running != nullptr;
}

int QtPhoneServer::heldBack() const {
    return m_running ? m_running->tcp->heldBack : 0;
}

} // namespace tallyvan
