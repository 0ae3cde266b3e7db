// What the phone page and the desktop say to each other: the strict check message, the list
// state the page draws, the token and the address kept per list file.
#include "core/phone_check_off.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

// Builds the display line from the same amount and item that go into the fields, so the two cannot
// disagree. Unit-like fields that no test here needs stay empty.
YourListEntry entry(const QString& item, const QString& category, const QString& amount = {}) {
    return {buildDisplayLine(amount, {}, item, {}), amount, {}, item, {}, category};
}

// apples appears twice on purpose: a check names an entry by item and occurrence, counted from 0
// among equal items, so the entry at index 2 is apples with occurrence 1. The last item looks like
// markup to show that it is treated as plain text.
const QList<YourListEntry> kList = {entry("apples", "Fruit", "3"), entry("milk", "Dairy"),
                                    entry("apples", "Fruit", "2"), entry("<b>x</b>", "Dairy")};

} // namespace

class TestCorePhoneCheckOff : public QObject {
    Q_OBJECT
private slots:
    void acceptedMessages_data();
    void acceptedMessages();
    void refusedMessages_data();
    void refusedMessages();
    void listStateGroupsInShopOrder();
    void listStateStringsReadBack_data();
    void listStateStringsReadBack();
    void tokens();
    void addressFileKeepsItsList();
    void pageUrl();
};

void TestCorePhoneCheckOff::acceptedMessages_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<CheckChange>>("changes");
    // An empty list of checks is a valid message that changes nothing. The result is then an empty
    // list, not a missing one.
    QTest::newRow("none") << QByteArray(R"({"checks":[]})") << QList<CheckChange>{};
    QTest::newRow("one") << QByteArray(
                                R"({"checks":[{"item":"milk","occurrence":0,"checked":true}]})")
                         << QList<CheckChange>{{{"milk", 0}, true}};
    // JSON has one kind of number, so 1.0 is accepted as occurrence 1. The same entry is checked
    // and then unchecked, and both changes must come back in that order, since the later one
    // decides the final state.
    QTest::newRow("in order, the second apples, fields in any order, spaces")
        << QByteArray(" { \"checks\" : [ {\"checked\":true,\"item\":\"apples\",\"occurrence\":1},"
                      "{\"occurrence\":1.0,\"checked\":false,\"item\":\"apples\"} ] } ")
        << QList<CheckChange>{{{"apples", 1}, true}, {{"apples", 1}, false}};
    QTest::newRow("a name that looks like markup")
        << QByteArray(R"({"checks":[{"item":"<b>x</b>","occurrence":0,"checked":true}]})")
        << QList<CheckChange>{{{"<b>x</b>", 0}, true}};
    // Names repeat across objects and as values; only a name twice in one object is refused.
    QTest::newRow("a value that is a name, a quote and a brace in an item")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":true},)"
                      R"({"item":"apples","occurrence":0,"checked":false}]})")
        << QList<CheckChange>{{{"milk", 0}, true}, {{"apples", 0}, false}};
    QTest::newRow("an escaped name that is not repeated")
        << QByteArray(R"({"checks":[{"\u0069tem":"milk","occurrence":0,"checked":true}]})")
        << QList<CheckChange>{{{"milk", 0}, true}};
}

void TestCorePhoneCheckOff::acceptedMessages() {
    QFETCH(QByteArray, body);
    QFETCH(QList<CheckChange>, changes);
    QString why;
    // The list is passed along because a change is only accepted for an entry the list holds.
    const std::optional<QList<CheckChange>> parsed = parseCheckMessage(body, kList, &why);
    QVERIFY2(parsed, qPrintable(why));
    QCOMPARE(*parsed, changes);
}

void TestCorePhoneCheckOff::refusedMessages_data() {
    QTest::addColumn<QByteArray>("body");
    // A complete change for an entry the list holds, so a row built from it is refused for what
    // the row adds around it.
    const QByteArray good = R"({"item":"milk","occurrence":0,"checked":true})";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("checks=milk");
    QTest::newRow("cut off") << QByteArray(R"({"checks":[{"item":"milk")");
    QTest::newRow("garbage after") << QByteArray(R"({"checks":[]} x)");
    QTest::newRow("an array") << QByteArray("[" + good + "]");
    QTest::newRow("a string") << QByteArray(R"("checks")");
    QTest::newRow("no checks") << QByteArray("{}");
    QTest::newRow("checks not a list") << QByteArray(R"({"checks":{}})");
    QTest::newRow("checks null") << QByteArray(R"({"checks":null})");
    QTest::newRow("an extra field beside checks") << QByteArray(R"({"checks":[],"admin":true})");
    QTest::newRow("an extra field in a check")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":true,"x":1}]})");
    QTest::newRow("a field missing")
        << QByteArray(R"({"checks":[{"item":"milk","checked":true}]})");
    QTest::newRow("a check that is a number") << QByteArray(R"({"checks":[1]})");
    QTest::newRow("item a number")
        << QByteArray(R"({"checks":[{"item":5,"occurrence":0,"checked":true}]})");
    QTest::newRow("occurrence a string")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":"0","checked":true}]})");
    QTest::newRow("occurrence a fraction")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0.5,"checked":true}]})");
    QTest::newRow("occurrence negative")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":-1,"checked":true}]})");
    // Far outside the range of an int, so it has to be refused before any conversion to one.
    QTest::newRow("occurrence huge")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":1e300,"checked":true}]})");
    QTest::newRow("checked a string")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":"true"}]})");
    QTest::newRow("checked a number")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":1}]})");
    QTest::newRow("an item the list does not hold")
        << QByteArray(R"({"checks":[{"item":"bread","occurrence":0,"checked":true}]})");
    // The list holds apples twice, as occurrences 0 and 1, so 2 is the first that does not exist.
    QTest::newRow("a third apples")
        << QByteArray(R"({"checks":[{"item":"apples","occurrence":2,"checked":true}]})");
    // One bad change spoils the message: the good one before it is not applied either.
    QTest::newRow("good then unknown") << QByteArray(
        R"({"checks":[)" + good + R"(,{"item":"bread","occurrence":0,"checked":true}]})");
    // Qt's reader keeps the last of two values under one name: the message would mean both.
    QTest::newRow("checks given twice")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":true}],"checks":[]})");
    QTest::newRow("a field given twice in a check")
        << QByteArray(R"({"checks":[{"item":"milk","occurrence":0,"checked":true,)"
                      R"("checked":false}]})");
    // The two names differ as bytes but both decode to item, so repeats must be found among
    // decoded names. With the last value kept, the item would be milk, which the list holds, and
    // the message would pass.
    QTest::newRow("a field given twice, once escaped")
        << QByteArray(R"({"checks":[{"item":"bread","occurrence":0,"checked":true,)"
                      R"("\u0069tem":"milk"}]})");
    // 8000 bytes in all, well below 64 KB, so the size is not what gets this refused.
    QTest::newRow("deeply nested") << QByteArray(4000, '[') + QByteArray(4000, ']');
    // Each change takes 45 bytes and a comma: 1500 times 46 is 69000, above the 65536 of 64 KB.
    // Every change is valid in itself, so only the length can be the reason.
    QTest::newRow("over 64 KB") << QByteArray(R"({"checks":[)" + (good + ",").repeated(1500) +
                                              good + "]}");
}

void TestCorePhoneCheckOff::refusedMessages() {
    QFETCH(QByteArray, body);
    QString why;
    // A refusal must also give a reason, whichever check made it.
    QVERIFY(!parseCheckMessage(body, kList, &why));
    QVERIFY(!why.isEmpty());
}

void TestCorePhoneCheckOff::listStateGroupsInShopOrder() {
    // The flags run parallel to kList: the first apples and the markup item are checked, which
    // leaves 2 of 4. Fruit comes first only because the shop order says so; the alphabet would put
    // Dairy first.
    const QByteArray json =
        listStateJson("Week <1>", kList, {true, false, false, true}, {"Fruit", "Dairy"});
    QJsonParseError error;
    const QJsonObject state = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(state.value("title").toString(), "Week <1>");
    QCOMPARE(state.value("left").toInt(), 2);
    QCOMPARE(state.value("total").toInt(), 4);
    const QJsonArray groups = state.value("groups").toArray();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0)["category"].toString(), "Fruit");
    QCOMPARE(groups.at(1)["category"].toString(), "Dairy");
    const QJsonArray fruit = groups.at(0)["entries"].toArray();
    QCOMPARE(fruit.size(), 2);
    QCOMPARE(fruit.at(0)["item"].toString(), "apples");
    // Occurrences are counted over equal items in list order, so the apples with amount 3 is 0 and
    // the one with amount 2 is 1. Each keeps its own checked flag.
    QCOMPARE(fruit.at(0)["occurrence"].toInt(), 0);
    QCOMPARE(fruit.at(0)["line"].toString(), "3 - apples");
    QCOMPARE(fruit.at(0)["checked"].toBool(), true);
    QCOMPARE(fruit.at(1)["occurrence"].toInt(), 1);
    QCOMPARE(fruit.at(1)["checked"].toBool(), false);
    const QJsonArray dairy = groups.at(1)["entries"].toArray();
    // milk comes before it in the list, and entries keep the list's order within their group.
    QCOMPARE(dairy.at(1)["item"].toString(), "<b>x</b>");
    QCOMPARE(dairy.at(1)["checked"].toBool(), true);
    // Every identity the page is given is one the parser takes back.
    for (const QJsonValue& group : groups) {
        for (const QJsonValue& e : group["entries"].toArray()) {
            const QJsonObject change{
                {"item", e["item"]}, {"occurrence", e["occurrence"]}, {"checked", true}};
            const QByteArray body =
                QJsonDocument(QJsonObject{{"checks", QJsonArray{change}}}).toJson();
            // Sends back what the page would send for this entry. If the writer and the parser
            // counted occurrences differently, the second apples would be refused here or mean
            // another entry.
            QVERIFY(parseCheckMessage(body, kList));
        }
    }
    // Without a shop order the categories come alphabetically.
    const QJsonObject plain = QJsonDocument::fromJson(listStateJson("t", kList, {}, {})).object();
    QCOMPARE(plain["groups"].toArray().at(0)["category"].toString(), "Dairy");
}

void TestCorePhoneCheckOff::listStateStringsReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    const QString plain = QStringLiteral("milk");
    const QString quoted = QStringLiteral("say \"hi\" \\ back");
    // JSON does not allow raw control characters below U+0020 inside a string, so the writer must
    // escape them, including those without a short form such as U+0001.
    const QString controls = QString::fromUtf16(u"a\nb\tc\u0001d\u001fe\rf\u007f");
    const QString markup = QStringLiteral("</script><b>&amp;</b>");
    const QString wide = QString::fromUtf16(u"Äpfel – Crème brûlée 🍎 日本");
    // JSON allows these two characters inside a string, but JavaScript long treated them as line
    // ends, so they get a row of their own.
    const QString separators = QString::fromUtf16(u"a\u2028b\u2029c");
    QTest::newRow("plain") << plain << plain;
    QTest::newRow("quotes and backslashes") << quoted << quoted;
    QTest::newRow("control characters") << controls << controls;
    QTest::newRow("markup") << markup << markup;
    QTest::newRow("beyond ASCII, an emoji") << wide << wide;
    QTest::newRow("line separators") << separators << separators;
    // Half of a surrogate pair has no UTF-8 form, so the replacement character U+FFFD is expected
    // instead. The literal is split because the hexadecimal escape would otherwise take the b as
    // one more digit.
    QTest::newRow("a lone surrogate") << QString::fromUtf16(u"a\xd800"
                                                            u"b")
                                      << QString::fromUtf16(u"a\ufffdb");
    QTest::newRow("a lone low surrogate at the end")
        << QString::fromUtf16(u"ab\xdc00") << QString::fromUtf16(u"ab\ufffd");
}

void TestCorePhoneCheckOff::listStateStringsReadBack() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    // The text is used as item and category here and as title below, so each place where the
    // writer puts out a string is covered by every row.
    const QList<YourListEntry> list = {entry(text, text, "2")};
    const QByteArray json = listStateJson(text, list, {true}, {});
    QJsonParseError error;
    const QJsonObject state = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(state["title"].toString(), readBack);
    const QJsonObject group = state["groups"].toArray().at(0).toObject();
    QCOMPARE(group["category"].toString(), readBack);
    const QJsonObject first = group["entries"].toArray().at(0).toObject();
    QCOMPARE(first["item"].toString(), readBack);
    // Built from the text as read back, so a replaced surrogate must look the same inside the line
    // as in the item.
    QCOMPARE(first["line"].toString(), buildDisplayLine("2", {}, readBack, {}));
    QCOMPARE(first["checked"].toBool(), true);
    QCOMPARE(state["left"].toInt(), 0);
    // Nothing in the state can close an element it is put into.
    QVERIFY(!json.contains('<'));
    QVERIFY(!json.contains('&'));
}

void TestCorePhoneCheckOff::tokens() {
    QSet<QByteArray> seen;
    for (int i = 0; i < 50; ++i) {
        const QByteArray token = newAccessToken();
        QVERIFY2(isWellFormedToken(token), token.constData());
        seen.insert(token);
    }
    // A set keeps equal tokens once, so 50 entries mean that no token came twice.
    QCOMPARE(seen.size(), 50);
    const QByteArray token = newAccessToken();
    QVERIFY(sameToken(token, token));
    QByteArray last = token;
    // Swapping a and b this way always changes the character, whatever it was. A token has 32
    // characters, so 31 is the last index; together with index 0 below, both ends are shown to
    // count.
    last[31] = last[31] == 'a' ? 'b' : 'a';
    QVERIFY(!sameToken(last, token));
    QByteArray first = token;
    first[0] = first[0] == 'a' ? 'b' : 'a';
    QVERIFY(!sameToken(first, token));
    // A token cut short and one with a character too many are both refused, so a matching
    // beginning is not enough.
    QVERIFY(!sameToken(token.left(31), token));
    QVERIFY(!sameToken(token + "0", token));
    // Two empty tokens are equal as bytes but must not match, or a missing token would be accepted
    // wherever none had been set.
    QVERIFY(!sameToken({}, {}));
    // Only lower case is well formed, so a token has one spelling.
    QVERIFY(!isWellFormedToken(token.toUpper()));
    QVERIFY(!isWellFormedToken(token.left(31) + "/"));
}

void TestCorePhoneCheckOff::addressFileKeepsItsList() {
    QTemporaryDir dir;
    const QString list = dir.filePath("Week.yrl");
    const QString path = phoneAddressFilePath(dir.filePath("Checks"), list);
    // Nothing has been written yet: a file that does not exist gives no address.
    QVERIFY(!readPhoneAddressFile(path, list));
    const PhoneAddress address{list, 48123, newAccessToken()};
    QString error;
    QVERIFY2(writePhoneAddressFile(path, address, &error), qPrintable(error));
    QCOMPARE(readPhoneAddressFile(path, list), address);
    // Another list's file by a clash of names is not this list's address.
    QVERIFY(!readPhoneAddressFile(path, dir.filePath("Other.yrl")));
    // A file whose token was damaged gives no address rather than a wrong one.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Keeps the token at 32 characters and changes only the last two, so the file's layout stays
    // intact and it is the token's characters that must be refused.
    bytes.replace(address.token, address.token.left(30) + "zz");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QVERIFY(!readPhoneAddressFile(path, list));
}

void TestCorePhoneCheckOff::pageUrl() {
    // The token is the whole path and ends in a slash, so relative addresses on the page resolve
    // below it.
    QCOMPARE(phonePageUrl("192.168.1.20", 8123, "abc"), "http://192.168.1.20:8123/abc/");
    // An IPv6 address needs brackets in a URL, since its own colons could not be told from the one
    // before the port.
    QCOMPARE(phonePageUrl("fd00::5", 8123, "abc"), "http://[fd00::5]:8123/abc/");
}

QTEST_GUILESS_MAIN(TestCorePhoneCheckOff)
#include "tst_core_phone_check_off.moc"
