// The phone server for real: a listening server on the loopback address, spoken to over raw
// sockets as any client on the network could, hostile ones included.
#include "core/phone_check_off.h"
#include "platform/qt_phone_server.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <future>

using namespace tallyvan;

namespace {

struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
    bool hasHeader(const QByteArray& line) const {
        return head.toLower().contains("\r\n" + line.toLower() + "\r\n");
    }
};

Answer parse(const QByteArray& bytes) {
    Answer answer;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    answer.head = end < 0 ? bytes : bytes.left(end + 2);
    answer.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
    if (bytes.startsWith("HTTP/1.1 "))
        answer.status = bytes.mid(9, 3).toInt();
    return answer;
}

// Sends `request` as it is and reads until the server closes. The client blocks on a thread of
// its own while the server runs on this thread's event loop.
Answer exchangeBlocking(quint16 port, const QByteArray& request, int timeoutMs) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(request);
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < timeoutMs) {
        socket.waitForReadyRead(50);
        got += socket.readAll();
    }
    got += socket.readAll();
    return parse(got);
}

Answer exchange(quint16 port, const QByteArray& request, int timeoutMs = 5000) {
    std::future<Answer> answer =
        std::async(std::launch::async, exchangeBlocking, port, request, timeoutMs);
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return answer.get();
}

bool closedByServer(QTcpSocket& socket, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        socket.readAll();
    }
    return socket.state() == QAbstractSocket::UnconnectedState;
}

// A request that asks for its connection to be closed after the answer, so exchange() ends when
// the answer is in.
QByteArray request(const QByteArray& method, const QByteArray& path, const QByteArray& body = {},
                   const QByteArray& extra = "Connection: close\r\n") {
    QByteArray out = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra;
    if (!body.isEmpty() || method == "POST")
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

// Sends the requests one after another on one connection, each once the answer to the one before
// is in; the answers, ending where the server closed the connection.
QList<Answer> exchangeKeptBlocking(quint16 port, const QList<QByteArray>& requests) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return {};
    QList<Answer> answers;
    QByteArray got;
    for (const QByteArray& request : requests) {
        if (socket.state() != QAbstractSocket::ConnectedState)
            break;
        socket.write(request);
        QElapsedTimer clock;
        clock.start();
        bool whole = false;
        while (!whole && clock.elapsed() < 5000) {
            const qsizetype end = got.indexOf("\r\n\r\n");
            if (end >= 0) {
                const Answer head = parse(got.left(end + 4));
                const QList<QByteArray> lines = head.head.split('\n');
                qint64 length = 0;
                for (const QByteArray& line : lines) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                if (got.size() >= end + 4 + length) {
                    answers.append(parse(got.left(end + 4 + length)));
                    got.remove(0, end + 4 + length);
                    whole = true;
                    break;
                }
            }
            if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
                break;
            socket.waitForReadyRead(50);
            got += socket.readAll();
        }
        if (!whole)
            break;
    }
    return answers;
}

QList<Answer> exchangeKept(quint16 port, const QList<QByteArray>& requests) {
    std::future<QList<Answer>> answers =
        std::async(std::launch::async, exchangeKeptBlocking, port, requests);
    while (answers.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return answers.get();
}

} // namespace

class TestPhoneServer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageAndStateCarryTheirHeaders();
    void strangersGetBare404_data();
    void strangersGetBare404();
    void otherMethodsGet405_data();
    void otherMethodsGet405();
    void checksReachTheHandler();
    void aLaterReplyStillArrives();
    void oversizedAndChunkedBodiesAreRefusedUnread_data();
    void oversizedAndChunkedBodiesAreRefusedUnread();
    void idleConnectionsAreDropped();
    void connectionsAreCapped();
    void aFastClientIsHeldBack();
    void keptConnectionsJudgeEveryRequest_data();
    void keptConnectionsJudgeEveryRequest();
    void aFastClientLosesItsKeptConnection();
    void stopEndsListening();

private:
    PhoneServerLimits m_limits;
    std::unique_ptr<QtPhoneServer> m_server;
    QByteArray m_token;
    quint16 m_port = 0;
    QList<QByteArray> m_posted;
    int m_status = 204;
    PhoneServer::Reply m_kept;
    bool m_keepReply = false;
    void startServer();
};

void TestPhoneServer::startServer() {
    m_server = std::make_unique<QtPhoneServer>(AddressAllowance::LoopbackToo, m_limits);
    m_token = newAccessToken();
    PhoneServer::Handlers handlers;
    handlers.page = [] {
        return PhonePage{"<!doctype html><title>t</title>", "default-src 'none'; x-test 'page'"};
    };
    handlers.state = [] { return QByteArray(R"({"title":"t"})"); };
    handlers.checks = [this](const QByteArray& body, PhoneServer::Reply reply) {
        m_posted.append(body);
        if (m_keepReply)
            m_kept = std::move(reply);
        else
            reply(m_status);
    };
    QString error;
    const std::optional<quint16> port =
        m_server->start(QStringLiteral("127.0.0.1"), 0, m_token, handlers, &error);
    QVERIFY2(port, qPrintable(error));
    m_port = *port;
}

void TestPhoneServer::init() {
    m_limits = PhoneServerLimits{};
    m_limits.requestsPerSecond = 1000;
    m_posted.clear();
    m_status = 204;
    m_keepReply = false;
    m_kept = {};
    startServer();
}

void TestPhoneServer::cleanup() {
    m_server.reset();
}

void TestPhoneServer::pageAndStateCarryTheirHeaders() {
    const Answer page = exchange(m_port, request("GET", "/" + m_token + "/"));
    QCOMPARE(page.status, 200);
    QCOMPARE(page.body, QByteArray("<!doctype html><title>t</title>"));
    QVERIFY(page.hasHeader("Content-Type: text/html; charset=utf-8"));
    QVERIFY(page.hasHeader("Content-Security-Policy: default-src 'none'; x-test 'page'"));
    QVERIFY(page.hasHeader("X-Content-Type-Options: nosniff"));
    QVERIFY(page.hasHeader("Referrer-Policy: no-referrer"));
    QVERIFY(page.hasHeader("X-Frame-Options: DENY"));
    QVERIFY(!page.head.toLower().contains("access-control"));

    const Answer state = exchange(m_port, request("GET", "/" + m_token + "/state?t=1", {},
                                                  "Origin: http://evil.example\r\n"));
    QCOMPARE(state.status, 200);
    QCOMPARE(state.body, QByteArray(R"({"title":"t"})"));
    QVERIFY(state.hasHeader("Content-Type: application/json"));
    QVERIFY(state.head.contains("frame-ancestors 'none'"));
    QVERIFY(!state.head.toLower().contains("access-control"));
}

void TestPhoneServer::strangersGetBare404_data() {
    QTest::addColumn<QByteArray>("path"); // "T" stands for the token
    QTest::newRow("root") << QByteArray("/");
    QTest::newRow("wrong token") << QByteArray("/0123456789abcdef0123456789abcdef/");
    QTest::newRow("token without slash") << QByteArray("/T");
    QTest::newRow("token upper case") << QByteArray("/U/");
    QTest::newRow("token cut short") << QByteArray("/S/");
    QTest::newRow("unknown name") << QByteArray("/T/admin");
    QTest::newRow("below state") << QByteArray("/T/state/x");
    QTest::newRow("dot segments") << QByteArray("/T/../T/");
    QTest::newRow("double slash") << QByteArray("//T/");
    QTest::newRow("favicon") << QByteArray("/favicon.ico");
}

void TestPhoneServer::strangersGetBare404() {
    QFETCH(QByteArray, path);
    path.replace("T", m_token).replace("U", m_token.toUpper()).replace("S", m_token.left(31));
    for (const QByteArray method : {"GET", "POST"}) {
        const Answer answer =
            exchange(m_port, request(method, path, method == "POST" ? "{\"checks\":[]}" : ""));
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.body, QByteArray("Not Found\n"));
    }
    QVERIFY(m_posted.isEmpty());
}

void TestPhoneServer::otherMethodsGet405_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("PUT page") << QByteArray("PUT") << QByteArray("");
    QTest::newRow("DELETE page") << QByteArray("DELETE") << QByteArray("");
    QTest::newRow("POST page") << QByteArray("POST") << QByteArray("");
    QTest::newRow("PUT state") << QByteArray("PUT") << QByteArray("state");
    QTest::newRow("PUT checks") << QByteArray("PUT") << QByteArray("checks");
    QTest::newRow("DELETE checks") << QByteArray("DELETE") << QByteArray("checks");
    QTest::newRow("GET checks") << QByteArray("GET") << QByteArray("checks");
    QTest::newRow("OPTIONS checks") << QByteArray("OPTIONS") << QByteArray("checks");
}

void TestPhoneServer::otherMethodsGet405() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, name);
    const Answer answer =
        exchange(m_port, request(method, "/" + m_token + "/" + name, "{\"checks\":[]}"));
    QCOMPARE(answer.status, 405);
    QVERIFY(!answer.head.toLower().contains("access-control"));
    QVERIFY(m_posted.isEmpty());
}

void TestPhoneServer::checksReachTheHandler() {
    const QByteArray body = R"({"checks":[{"item":"milk","occurrence":0,"checked":true}]})";
    QCOMPARE(exchange(m_port, request("POST", "/" + m_token + "/checks", body)).status, 204);
    QCOMPARE(m_posted, QList<QByteArray>{body});
    m_status = 400;
    QCOMPARE(exchange(m_port, request("POST", "/" + m_token + "/checks", "x")).status, 400);
    // A body just under the limit is read whole.
    const QByteArray big = "{\"checks\":[]}" + QByteArray(kMaxCheckMessageBytes - 20, ' ');
    m_status = 204;
    QCOMPARE(exchange(m_port, request("POST", "/" + m_token + "/checks", big)).status, 204);
    QCOMPARE(m_posted.last(), big);
}

void TestPhoneServer::aLaterReplyStillArrives() {
    m_keepReply = true;
    QTimer::singleShot(300, this, [this] { m_kept(204); });
    QElapsedTimer clock;
    clock.start();
    const Answer answer = exchange(m_port, request("POST", "/" + m_token + "/checks", "{}"));
    QCOMPARE(answer.status, 204);
    QVERIFY(clock.elapsed() >= 250);
    // A client gone before the answer: the answer is dropped, nothing breaks.
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        QVERIFY(socket.waitForConnected(2000));
        socket.write(request("POST", "/" + m_token + "/checks", "{}"));
        QTRY_COMPARE(m_posted.size(), 2);
        socket.abort();
    }
    QTest::qWait(100);
    m_kept(204);
    QCOMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
}

void TestPhoneServer::oversizedAndChunkedBodiesAreRefusedUnread_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("10 MB") << QByteArray("Content-Length: 10485760\r\n")
                           << QByteArray(10 * 1024 * 1024, 'x') << 413;
    QTest::newRow("one byte over 64 KB")
        << QByteArray("Content-Length: 65537\r\n") << QByteArray(65537, ' ') << 413;
    QTest::newRow("a length that lies about nothing yet")
        << QByteArray("Content-Length: 99999999999\r\n") << QByteArray() << 413;
    QTest::newRow("chunked") << QByteArray("Transfer-Encoding: chunked\r\n")
                             << QByteArray("5\r\nhello\r\n0\r\n\r\n") << 411;
    QTest::newRow("two lengths") << QByteArray("Content-Length: 2\r\nContent-Length: 9\r\n")
                                 << QByteArray("{}") << 400;
    QTest::newRow("a header without end")
        << QByteArray("X-Long: " + QByteArray(20000, 'a')) << QByteArray() << 431;
}

void TestPhoneServer::oversizedAndChunkedBodiesAreRefusedUnread() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const QByteArray bytes = "POST /" + m_token + "/checks HTTP/1.1\r\nHost: x\r\n" + head +
                             (head.endsWith("\r\n") ? "\r\n" : "") + body;
    const Answer answer = exchange(m_port, bytes);
    QCOMPARE(answer.status, status);
    QVERIFY(m_posted.isEmpty());
    // The server still serves the next client.
    QCOMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
}

void TestPhoneServer::idleConnectionsAreDropped() {
    m_limits.idleMs = 300;
    startServer();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    QVERIFY(socket.waitForConnected(2000));
    socket.write("GET /" + m_token); // and then nothing more
    QElapsedTimer clock;
    clock.start();
    QVERIFY(closedByServer(socket, 5000));
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(m_posted.isEmpty());
}

void TestPhoneServer::connectionsAreCapped() {
    m_limits.maxConnectionsPerPeer = 3;
    startServer();
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<QTcpSocket>());
        open.back()->connectToHost(QStringLiteral("127.0.0.1"), m_port);
        QVERIFY(open.back()->waitForConnected(2000));
    }
    QTest::qWait(100);
    QTcpSocket extra;
    extra.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    QVERIFY(extra.waitForConnected(2000));
    QVERIFY(closedByServer(extra, 2000));
    for (const auto& socket : open)
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    open.clear();
    // Once they are gone, a new client is served again.
    QTRY_COMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
}

void TestPhoneServer::aFastClientIsHeldBack() {
    m_limits.requestsPerSecond = 3;
    startServer();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
    QVERIFY(m_server->heldBack() >= 1);
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
}

void TestPhoneServer::keptConnectionsJudgeEveryRequest_data() {
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<QList<int>>("statuses"); // the answers given before the connection ended
    QTest::addColumn<int>("posted");
    const QByteArray state = "GET /@/state HTTP/1.1\r\nHost: x\r\n\r\n";
    const QByteArray page = "GET /@/ HTTP/1.1\r\nHost: x\r\n\r\n";
    const QByteArray check = request("POST", "/@/checks", "{}", {});
    QTest::newRow("page, state and a check on one connection")
        << QList<QByteArray>{page, state, check, state} << QList<int>{200, 200, 204, 200} << 1;
    QTest::newRow("a 10 MB body after a good request")
        << QList<QByteArray>{state,
                             "POST /@/checks HTTP/1.1\r\nHost: x\r\nContent-Length: "
                             "10485760\r\n\r\n" +
                                 QByteArray(200000, 'x'),
                             state}
        << QList<int>{200, 413} << 0;
    QTest::newRow("a chunked body after a good request")
        << QList<QByteArray>{state, "POST /@/checks HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: "
                                    "chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}
        << QList<int>{200, 411} << 0;
    QTest::newRow("a header without end after a good request")
        << QList<QByteArray>{state, "GET /@/state HTTP/1.1\r\nX-Long: " + QByteArray(20000, 'a')}
        << QList<int>{200, 431} << 0;
    // Sent ahead of the answer, a second request is not served, and a check in it is not taken.
    QTest::newRow("two requests in one go")
        << QList<QByteArray>{state + check, state} << QList<int>{} << 0;
    QTest::newRow("a stranger's path ends the connection")
        << QList<QByteArray>{"GET /x/state HTTP/1.1\r\nHost: x\r\n\r\n", state} << QList<int>{404}
        << 0;
    QTest::newRow("a refused check ends the connection")
        << QList<QByteArray>{check, state} << QList<int>{400} << 1;
    QTest::newRow("a client that asks for the end")
        << QList<QByteArray>{request("GET", "/@/state"), state} << QList<int>{200} << 0;
}

void TestPhoneServer::keptConnectionsJudgeEveryRequest() {
    QFETCH(QList<QByteArray>, requests);
    QFETCH(QList<int>, statuses);
    QFETCH(int, posted);
    if (QByteArray(QTest::currentDataTag()).startsWith("a refused check"))
        m_status = 400;
    for (QByteArray& request : requests)
        request.replace("/@/", "/" + m_token + "/");
    const QList<Answer> answers = exchangeKept(m_port, requests);
    QList<int> got;
    for (const Answer& answer : answers)
        got.append(answer.status);
    QCOMPARE(got, statuses);
    // Kept only after a good answer to a client that did not ask for the end, and said so.
    const bool askedForEnd = QByteArray(QTest::currentDataTag()).contains("asks for the end");
    for (const Answer& answer : answers) {
        const bool kept = answer.status < 300 && !askedForEnd;
        QVERIFY2(answer.hasHeader(kept ? "Connection: keep-alive" : "Connection: close"),
                 answer.head.constData());
    }
    QCOMPARE(m_posted.size(), posted);
    // The server still serves the next client.
    QCOMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
}

void TestPhoneServer::aFastClientLosesItsKeptConnection() {
    m_limits.requestsPerSecond = 3;
    startServer();
    const QByteArray state = "GET /" + m_token + "/state HTTP/1.1\r\nHost: x\r\n\r\n";
    const QList<Answer> answers = exchangeKept(m_port, QList<QByteArray>(6, state));
    // Three within the second, then the connection goes rather than the server waiting on it.
    QCOMPARE(answers.size(), 3);
    QVERIFY(m_server->heldBack() >= 1);
    // A new connection waits its turn and is served.
    QCOMPARE(exchange(m_port, request("GET", "/" + m_token + "/state")).status, 200);
}

void TestPhoneServer::stopEndsListening() {
    QVERIFY(m_server->isRunning());
    m_server->stop();
    QVERIFY(!m_server->isRunning());
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    QVERIFY(!socket.waitForConnected(1000) || closedByServer(socket, 1000));
}

QTEST_GUILESS_MAIN(TestPhoneServer)
#include "tst_phone_server.moc"
