// Checking off on the phone, from the check-off window to a real server on the loopback address:
// the code the window shows, the page and list state it serves, the phone's checks arriving in
// the window, and checks held back while a command of the main window runs its event pump.
#include "core/check_marks.h"
#include "fakes/phone_run.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <future>

using namespace tallyvan;

namespace {

// Leaves the amount and the second field empty, so the display line is the item name alone:
// entry("milk", "Dairy") reads "milk". The tests that compare lines with item names depend on
// that. With an amount of "2" the same builder gives "2 - milk".
YourListEntry entry(const QString& item, const QString& category) {
    return {buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// A default reply has status 0, which no test expects, so a connection that never came about fails
// the caller's status comparison instead of needing an error path of its own.
struct Reply {
    int status = 0;
    QByteArray head;
    QByteArray body;
};

// Blocks its thread on the socket, so it has to run away from the test's thread, whose event loop
// must stay free to let the server answer. The arguments are taken by value because the caller's
// strings may be gone while the thread still uses them.
Reply exchangeBlocking(QUrl url, QByteArray method, QByteArray path, QByteArray body) {
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(5000))
        return {};
    // The answer ends the connection, so the reading below ends with it.
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    // A POST states its length even when the body is empty, so the server can tell where the
    // request ends. A GET without a body sends neither header.
    if (method == "POST" || !body.isEmpty())
        request +=
            "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\n";
    socket.write(request + "\r\n" + body);
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // Waiting in slices of 50 ms lets the loop look at the connection and the clock again and
    // again. It ends when the server closes the connection, or after about 10 seconds, and then
    // whatever has arrived is used as the reply.
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 10000) {
        socket.waitForReadyRead(50);
        got += socket.readAll();
    }
    // Bytes that came in together with the disconnect are still in the socket's buffer after the
    // loop has ended; without this read the end of the body could be lost.
    got += socket.readAll();
    Reply reply;
    const qsizetype end = got.indexOf("\r\n\r\n");
    reply.head = got.left(end);
    reply.body = got.mid(end + 4);
    // In "HTTP/1.1 200 OK" the version and the space take positions 0 to 8, so the three
    // characters from 9 are "200". If nothing was received, toInt() gives 0.
    reply.status = got.mid(9, 3).toInt();
    return reply;
}

// Starts the request and returns at once. The name is joined to the address's path without a
// separator, so the address has to end in a slash. The async policy matters: a deferred call would
// never report itself ready, and await() would loop for ever.
std::future<Reply> send(const QString& url, const QByteArray& method, const QByteArray& name,
                        const QByteArray& body = {}) {
    const QUrl parsed(url);
    return std::async(std::launch::async, exchangeBlocking, parsed, method,
                      parsed.path().toLatin1() + name, body);
}

// Polls the future without waiting and handles events between polls, because the server answers
// from this thread's event loop; calling get() straight away would block the very loop the reply
// depends on. It has no time limit of its own and relies on those in exchangeBlocking(). The
// future is used up afterwards.
template <typename T> T await(std::future<T>& future) {
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.get();
}

// For the usual case of one request at a time. A test that has to do something while the request
// is under way calls send() and await() itself.
Reply exchange(const QString& url, const QByteArray& method, const QByteArray& name,
               const QByteArray& body = {}) {
    std::future<Reply> reply = send(url, method, name, body);
    return await(reply);
}

// Builds a request with a single change; check("apples", 1, true) gives
// {"checks":[{"item":"apples","occurrence":1,"checked":true}]}. The item goes in unescaped, so a
// name with a quote or backslash would break the JSON. Occurrences count from 0 among entries of
// the same name.
QByteArray check(const QString& item, int occurrence, bool checked) {
    return QStringLiteral(R"({"checks":[{"item":"%1","occurrence":%2,"checked":%3}]})")
        .arg(item)
        .arg(occurrence)
        .arg(checked ? "true" : "false")
        .toUtf8();
}

// The tests rely on these positions: row 1 is milk, and apples stands in rows 0 and 3, which the
// phone tells apart as occurrences 0 and 1. Row 2 carries markup as its name, to see that it stays
// text.
const QList<YourListEntry> shopping{entry("apples", "Fruit"), entry("milk", "Dairy"),
                                    entry("<img src=x onerror=alert(1)>", "Dairy"),
                                    entry("apples", "Fruit")};

} // namespace

// Each test sets up its own PhoneRun from the constant shopping list, so no checks or addresses
// carry over and the tests can run in any order.
class TestPhoneCheckOff : public QObject {
    Q_OBJECT
private slots:
    void theCodeCarriesTheAddressInWords();
    void pageAndStateAreServed();
    void phoneChecksShowInTheWindow();
    void hostileRequestsChangeNothing();
    void checksWaitWhileACommandPumps();
    void stopEndsThePageAndTheMark();
    void theMarkLeavesTheStatusPanelsAsTheyWere();
    void theStateFollowsEveryChange();
};

// Visibility is asked relative to the window with isVisibleTo(), which answers correctly even when
// that window itself is not on screen.
void TestPhoneCheckOff::theCodeCarriesTheAddressInWords() {
    PhoneRun run(shopping);
    QVERIFY(run.phone->startButton()->isVisibleTo(run.checkOff));
    QVERIFY(!run.window->checkOffCommands().phone().mark()->isVisibleTo(run.window.get()));
    const QString url = run.start();
    QVERIFY2(url.startsWith("http://127.0.0.1:"), qPrintable(url));
    QVERIFY(run.phone->addressLabel()->text().contains(url));
    QVERIFY(run.phone->stopButton()->isVisibleTo(run.checkOff));
    QVERIFY(run.phone->newAddressButton()->isVisibleTo(run.checkOff));
    QVERIFY(run.window->checkOffCommands().phone().mark()->isVisibleTo(run.window.get()));

    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    // The skip comes after the checks of buttons, label and mark, so those still run on a machine
    // without the reader.
    if (zbarimg.isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed: the code cannot be read back");
    QTemporaryDir dir;
    const QString png = dir.filePath("code.png");
    QVERIFY(run.phone->codeLabel()->pixmap().save(png));
    QProcess reader;
    reader.start(zbarimg, {"--quiet", "--raw", png});
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), url);
}

void TestPhoneCheckOff::pageAndStateAreServed() {
    PhoneRun run(shopping);
    const QString url = run.start();
    const Reply page = exchange(url, "GET", "");
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("<!DOCTYPE html>"));
    QVERIFY(page.body.contains(R"("keepOpen":"Keep this tab open until they are sent.")"));
    // The policy names the hashes of exactly the style and script the page holds.
    QVERIFY(page.head.contains("script-src 'sha256-"));
    QVERIFY(page.head.contains("style-src 'sha256-"));
    QVERIFY(page.head.contains("frame-ancestors 'none'"));
    QVERIFY(!page.head.contains("unsafe-inline"));

    // Checked on the desktop side, so the state request has something to report: of four entries,
    // three are left.
    run.checks().setChecked(1, true);
    const Reply state = exchange(url, "GET", "state");
    QCOMPARE(state.status, 200);
    const QJsonObject parsed = QJsonDocument::fromJson(state.body).object();
    QCOMPARE(parsed["left"].toInt(), 3);
    // Each entry becomes "item|line|occurrence", so one comparison covers all three fields, as in
    // "milk|milk|0".
    QStringList items;
    for (const QJsonValue& group : parsed["groups"].toArray()) {
        for (const QJsonValue& entry : group["entries"].toArray())
            items.append(entry["item"].toString() + u'|' + entry["line"].toString() + u'|' +
                         QString::number(entry["occurrence"].toInt()));
    }
    QVERIFY2(items.contains("milk|milk|0"), qPrintable(items.join(u',')));
    // The hostile name travels as a JSON string, its markup escaped, and is only ever shown as
    // text by the page.
    QVERIFY2(items.contains("<img src=x onerror=alert(1)>|<img src=x onerror=alert(1)>|0"),
             qPrintable(items.join(u',')));
    // Looks at the raw bytes, because parsing the JSON turns the escapes back into the plain
    // characters.
    QVERIFY(!state.body.contains("<img"));
}

// Occurrence 1 of apples is row 3, so row 0 must stay unchecked although it has the same name. The
// list is checked as soon as the 204 is back, while the window's label is given time to follow.
void TestPhoneCheckOff::phoneChecksShowInTheWindow() {
    PhoneRun run(shopping);
    const QString url = run.start();
    QCOMPARE(exchange(url, "POST", "checks", check("apples", 1, true)).status, 204);
    QVERIFY(run.checks().isChecked(3));
    QVERIFY(!run.checks().isChecked(0));
    QTRY_COMPARE(run.checkOff->leftLabel()->text(), QString("3 of 4 left"));
    // The later of two changes of one entry wins.
    QCOMPARE(exchange(url, "POST", "checks", check("apples", 1, false)).status, 204);
    QVERIFY(!run.checks().isChecked(3));
}

// Milk is checked beforehand, so a refused request that cleared marks would show just as one that
// added them: at the end exactly row 1 must be checked.
void TestPhoneCheckOff::hostileRequestsChangeNothing() {
    PhoneRun run(shopping);
    const QString url = run.start();
    run.checks().setChecked(1, true);
    // In order: an item not on the list, a third apples where only occurrences 0 and 1 exist, an
    // unknown key, an occurrence given as a string, JSON that breaks off, and 3000 nested arrays.
    const QList<std::pair<QByteArray, int>> bodies{
        {check("bread", 0, true), 400},
        {check("apples", 2, true), 400},
        {R"({"checks":[{"item":"apples","occurrence":0,"checked":true,"admin":1}]})", 400},
        {R"({"checks":[{"item":"apples","occurrence":"0","checked":true}]})", 400},
        {"{\"checks\":[", 400},
        {QByteArray(3000, '['), 400},
    };
    for (const auto& [body, status] : bodies)
        QCOMPARE(exchange(url, "POST", "checks", body).status, status);
    QCOMPARE(exchange(url, "PUT", "checks", check("apples", 0, true)).status, 405);
    QCOMPARE(exchange(url, "DELETE", "").status, 405);
    QString wrong = url;
    // Overwrites the four characters before the last one, so the address keeps its length and its
    // closing character. The body is a valid check, which leaves the address as the only reason
    // for the 404.
    wrong.replace(wrong.length() - 5, 4, "0000");
    QCOMPARE(exchange(wrong, "POST", "checks", check("apples", 0, true)).status, 404);
    QCOMPARE(run.checks().checkedRows(), QList<int>{1});
}

void TestPhoneCheckOff::checksWaitWhileACommandPumps() {
    PhoneRun run(shopping);
    const QString url = run.start();
    // Sent without waiting, so the request is under way while the loop below pumps.
    std::future<Reply> reply = send(url, "POST", "checks", check("milk", 0, true));
    // A command pumping events for a while, as adding many items does: the check waits.
    EventPump* pump = run.window->context().services.pump;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 700) {
        pump->pump();
        QVERIFY(!run.checks().isChecked(1));
    }
    // The request is held back, not refused: after 700 ms of pumping it still has no reply. Events
    // handled by await(), outside the pump, then let the check through and bring the 204.
    QVERIFY(reply.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready);
    QCOMPARE(await(reply).status, 204);
    QVERIFY(run.checks().isChecked(1));
}

void TestPhoneCheckOff::stopEndsThePageAndTheMark() {
    PhoneRun run(shopping);
    const QString url = run.start();
    run.phone->stopButton()->click();
    QVERIFY(!run.window->checkOffCommands().phone().isOn());
    QVERIFY(!run.window->checkOffCommands().phone().mark()->isVisibleTo(run.window.get()));
    QVERIFY(run.phone->startButton()->isVisibleTo(run.checkOff));
    QTcpSocket socket;
    const QUrl parsed(url);
    socket.connectToHost(parsed.host(), quint16(parsed.port()));
    // The port itself must be closed; a page that merely answered with an error would still accept
    // this connection.
    QVERIFY(!socket.waitForConnected(1000));
    // Turned on again, the list keeps its address.
    QCOMPARE(run.start(), url);
    // Pressed while the page is on: the address changes and the page stays on, unlike stopping and
    // starting, which keeps the address.
    run.phone->newAddressButton()->click();
    QVERIFY(run.window->checkOffCommands().phone().url() != url);
    QVERIFY(run.window->checkOffCommands().phone().isOn());
}

// The window is really shown here, since panel positions and pixels mean something only after the
// layout has run.
void TestPhoneCheckOff::theMarkLeavesTheStatusPanelsAsTheyWere() {
    PhoneRun run(shopping);
    MainWindow& window = *run.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStatusBar* bar = window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    QVERIFY(bar);
    // Panel1 to Panel8 land at indexes 0 to 7, so at(6) is the list name's panel and at(7) the
    // position panel.
    const auto panels = [bar] {
        QList<QRect> places;
        for (int i = 1; i <= 8; ++i)
            places.append(bar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->geometry());
        return places;
    };
    // The clock panels tick: the picture is compared from the third panel on.
    const auto picture = [bar, &panels] {
        return bar->grab(QRect(panels().at(2).left(), 0, bar->width(), bar->height())).toImage();
    };
    const QList<QRect> before = panels();
    const QImage pictureBefore = picture();

    run.start();
    QLabel* mark = run.window->checkOffCommands().phone().mark();
    QTRY_VERIFY(mark->isVisible());
    const QList<QRect> on = panels();
    // The mark takes its room from the list name's panel, at the right end where the position
    // panel ended; the other panels stay put.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(on.at(i), before.at(i));
    // The list name's panel keeps its left edge and gives up width, while the position panel keeps
    // its width and moves left to make room for the mark.
    QCOMPARE(on.at(6).left(), before.at(6).left());
    QCOMPARE(on.at(7).width(), before.at(7).width());
    QCOMPARE(mark->geometry().right(), before.at(7).right());
    QVERIFY(on.at(7).right() < mark->geometry().left());

    run.phone->stopButton()->click();
    // The layout may settle a moment after the click, so the positions are retried first; the
    // pixels are compared only once they match.
    QTRY_COMPARE(panels(), before);
    QCOMPARE(picture(), pictureBefore);
}

void TestPhoneCheckOff::theStateFollowsEveryChange() {
    // The state is kept between the phone's polls: each change must still reach the next one.
    PhoneRun run(shopping);
    const QString url = run.start();
    // Every call is a new request, as a phone's poll would be, and the two helpers below go
    // through it, so each comparison sees what the server gives out at that moment.
    const auto state = [&url] {
        const Reply reply = exchange(url, "GET", "state");
        return QJsonDocument::fromJson(reply.body).object();
    };
    const auto firstCategories = [&state] {
        QStringList categories;
        for (const QJsonValue& group : state()["groups"].toArray())
            categories.append(group["category"].toString());
        return categories;
    };
    const auto lines = [&state] {
        QStringList shown;
        for (const QJsonValue& group : state()["groups"].toArray()) {
            for (const QJsonValue& e : group["entries"].toArray())
                shown.append(e["line"].toString() + (e["checked"].toBool() ? "+" : ""));
        }
        return shown;
    };
    MainWindowState& s = run.window->state();
    QCOMPARE(state()["total"].toInt(), int(shopping.size()));
    QCOMPARE(state()["total"].toInt(), int(shopping.size())); // kept: asked again, the same

    s.yourListDocument.setTitle(QStringLiteral("Saturday"));
    QCOMPARE(state()["title"].toString(), QStringLiteral("Saturday"));
    run.checks().setChecked(0, true);
    QVERIFY(lines().contains(QStringLiteral("apples+")));
    // The display line is stored apart from the amount, so it is built again by hand before the
    // row is replaced; otherwise the phone would still get "milk".
    YourListEntry edited = s.yourList.at(1);
    edited.amount = QStringLiteral("2");
    edited.displayLine = buildDisplayLine(edited.amount, {}, edited.item, {});
    s.yourList.replaceRows(1, 1, {edited});
    QVERIFY2(lines().contains(QStringLiteral("2 - milk")), qPrintable(lines().join(u',')));
    s.yourList.appendMany({entry("bread", "Bakery")});
    QCOMPARE(state()["total"].toInt(), int(shopping.size()) + 1);
    s.shopOrder = {QStringLiteral("Fruit")};
    QCOMPARE(firstCategories().first(), QStringLiteral("Fruit"));
    // Removes the checked apples, bringing five entries back to four. The other apples now becomes
    // the first occurrence and must not inherit the check.
    s.yourList.remove(0);
    QCOMPARE(state()["total"].toInt(), int(shopping.size()));
    QVERIFY(!lines().contains(QStringLiteral("apples+")));
}

QTEST_MAIN(TestPhoneCheckOff)
#include "tst_phone_check_off.moc"
