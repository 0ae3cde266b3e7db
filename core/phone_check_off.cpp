/*
 * Builds the JSON state of a list for the phone, reads the checks the phone sends back, and keeps
 * the port and token that the page's URL is made of. The two directions meet in an entry's
 * identity, its item text and its occurrence, rather than its row: listStateJson writes the pair
 * and parseCheckMessage looks it up in the list. Parsing changes nothing itself; it hands back the
 * changes asked for. The address record is tied to one list by the path stored in it.
 */
#include "core/phone_check_off.h"

#include "core/category_groups.h"
#include "core/check_file.h"
#include "core/json_text.h"
#include "core/record_file.h"
#include "core/sorted_string_list.h"
#include "core/state_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cmath>

namespace tallyvan {

namespace {

const QString kChecks = QStringLiteral("checks");
const QString kItem = QStringLiteral("item");
const QString kOccurrence = QStringLiteral("occurrence");
const QString kChecked = QStringLiteral("checked");

// More entries than any list holds by this many is no list of ours.
constexpr double kMaxOccurrence = 1e7;

std::optional<QList<CheckChange>> refuse(QString* why, const QString& reason) {
    if (why)
        *why = reason;
    return std::nullopt;
}

// An equal count with every key present leaves no room for another key; this needs the names in
// `keys` to differ from each other.
bool hasExactly(const QJsonObject& object, std::initializer_list<QString> keys) {
    if (object.size() != qsizetype(keys.size()))
        return false;
    for (const QString& key : keys) {
        if (!object.contains(key))
            return false;
    }
    return true;
}

// These open the address record. readPhoneAddressFile takes a file with other values for no
// address at all, so changing either one drops the addresses already stored.
const QString kPhoneMark = QStringLiteral("Phone");
const QString kPhoneVersion = QStringLiteral("1");

} // namespace

// All or nothing: one bad check refuses the whole message, so a caller never gets part of it.
// `why` may be null.
std::optional<QList<CheckChange>>
parseCheckMessage(const QByteArray& body, const QList<YourListEntry>& entries, QString* why) {
    // Tested before the parse, so an overlong body costs no parsing.
    if (body.size() > kMaxCheckMessageBytes)
        return refuse(why, QStringLiteral("too long"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(why, QStringLiteral("not JSON: %1").arg(error.errorString()));
    if (!document.isObject())
        return refuse(why, QStringLiteral("not an object"));
    // The raw body is scanned because the parsed object no longer shows a repeat, and only after
    // the parse because the scan relies on valid JSON.
    if (hasRepeatedKey(body))
        return refuse(why, QStringLiteral("a name given twice"));
    const QJsonObject message = document.object();
    if (!hasExactly(message, {kChecks}) || !message.value(kChecks).isArray())
        return refuse(why, QStringLiteral("not a list of checks"));
    const QJsonArray checks = message.value(kChecks).toArray();
    QList<CheckChange> changes;
    changes.reserve(checks.size());
    for (const QJsonValue& value : checks) {
        if (!value.isObject())
            return refuse(why, QStringLiteral("a check that is not an object"));
        const QJsonObject check = value.toObject();
        if (!hasExactly(check, {kItem, kOccurrence, kChecked}))
            return refuse(why, QStringLiteral("a check with other fields"));
        const QJsonValue item = check.value(kItem);
        const QJsonValue occurrence = check.value(kOccurrence);
        const QJsonValue checked = check.value(kChecked);
        if (!item.isString() || !occurrence.isDouble() || !checked.isBool())
            return refuse(why, QStringLiteral("a check with a field of the wrong type"));
        const double number = occurrence.toDouble();
        // Written as a negated range so that NaN would fail as well. It must come before the cast
        // to int, which is undefined for a number out of range. 3.0 passes; 2.5 truncates to 2 and
        // is refused.
        if (!(number >= 0 && number < kMaxOccurrence) || std::trunc(number) != number)
            return refuse(why, QStringLiteral("an occurrence that is no count"));
        const EntryIdentity identity{item.toString(), int(number)};
        if (!rowOf(entries, identity))
            return refuse(why, QStringLiteral("an entry the list does not hold"));
        // Two checks of the same entry are both kept, in the order of the message.
        changes.append({identity, checked.toBool()});
    }
    return changes;
}

// `checked` runs beside `entries` row by row and may be shorter: a row past its end counts as not
// checked, both in the total and in the entry's own field.
QByteArray listStateJson(const QString& title, const QList<YourListEntry>& entries,
                         const QList<bool>& checked, const QStringList& shopOrder) {
    const CategoryGroups groups = groupByCategory(entries);
    SortedStringList sorted;
    sorted.setItems(groups.distinct);
    // Occurrences counted once over the whole list, not once per entry.
    QList<int> occurrences(entries.size());
    {
        QHash<QString, int> seen;
        // A new item starts at 0 and the count goes up after it is handed out: Milk, Bread, Milk
        // get 0, 0, 1.
        for (qsizetype row = 0; row < entries.size(); ++row)
            occurrences[row] = seen[entries.at(row).item]++;
    }
    int checkedCount = 0;
    for (qsizetype row = 0; row < entries.size(); ++row)
        checkedCount += row < checked.size() && checked.at(row) ? 1 : 0;
    QByteArray out;
    // A rough guess at the size; a longer text only makes the array grow again.
    out.reserve(entries.size() * 80 + 256);
    out += "{\"title\":";
    appendJsonString(out, title);
    out += ",\"left\":" + QByteArray::number(entries.size() - checkedCount) +
           ",\"total\":" + QByteArray::number(entries.size()) + ",\"groups\":[";
    bool firstGroup = true;
    for (const QString& category : inShopOrder(sorted.items(), shopOrder)) {
        out += firstGroup ? "{\"category\":" : ",{\"category\":";
        firstGroup = false;
        // Only the name written out goes through categoryShown; the rows below are looked up under
        // `category` itself.
        appendJsonString(out, categoryShown(category));
        out += ",\"entries\":[";
        bool firstEntry = true;
        for (int row : groups.rowsOf.value(category)) {
            const YourListEntry& entry = entries.at(row);
            out += firstEntry ? "{\"item\":" : ",{\"item\":";
            firstEntry = false;
            appendJsonString(out, entry.item);
            // Item and occurrence together are what parseCheckMessage expects back for this entry.
            out += ",\"occurrence\":" + QByteArray::number(occurrences.at(row)) + ",\"line\":";
            appendJsonString(out, entry.displayLine);
            out += row < checked.size() && checked.at(row) ? ",\"checked\":true}"
                                                           : ",\"checked\":false}";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

// Four 32-bit words are 16 bytes, which toHex writes as 32 lowercase digits, the form
// isWellFormedToken asks for.
QByteArray newAccessToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

bool sameToken(QByteArrayView given, QByteArrayView expected) {
    // The length is no secret (every token has 32 digits); the digits are compared all through.
    if (given.size() != expected.size() || expected.isEmpty())
        return false;
    // XOR gives 0 only for equal bytes and OR keeps every bit once set, so one differing digit
    // anywhere leaves a nonzero result. Without an early return, the time taken does not tell
    // where the first difference lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// Capital hex digits are refused, since newAccessToken never writes them.
bool isWellFormedToken(QByteArrayView token) {
    if (token.size() != 32)
        return false;
    for (char c : token) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

QString phoneAddressFilePath(const QString& checksFolder, const QString& listPath) {
    return checkFilePath(checksFolder, listPath) + QStringLiteral(".phone");
}

std::optional<PhoneAddress> readPhoneAddressFile(const QString& path, const QString& listPath) {
    RecordReader reader;
    if (!QFile::exists(path) || !reader.open(path))
        return std::nullopt;
    const std::optional<QStringList> record = reader.readTexts(5);
    // The stored path is compared too, so a record written for another list is not taken for this
    // one's.
    if (!record || reader.damaged() || record->at(0) != kPhoneMark ||
        record->at(1) != kPhoneVersion || record->at(2) != listPath)
        return std::nullopt;
    bool number = false;
    const uint port = record->at(3).toUInt(&number);
    const QByteArray token = record->at(4).toLatin1();
    // The range is tested before the port is narrowed to 16 bits, where 65537 would turn into 1.
    if (!number || port == 0 || port > 65535 || !isWellFormedToken(token))
        return std::nullopt;
    return PhoneAddress{listPath, quint16(port), token};
}

bool writePhoneAddressFile(const QString& path, const PhoneAddress& address, QString* error) {
    // Asked first, so that a file reported as unreadable is left as it is instead of being
    // replaced.
    if (isUnreadableFile(path, error))
        return false;
    if (!makeFolderFor(path, error))
        return false;
    RecordWriter writer;
    // The order of the five fields is the one readPhoneAddressFile picks them out by.
    writer.writeTextRecord(QStringList{kPhoneMark, kPhoneVersion, address.listPath,
                                       QString::number(address.port),
                                       QString::fromLatin1(address.token)});
    return writer.saveTo(path, error);
}

QString phonePageUrl(const QString& host, quint16 port, QByteArrayView token) {
    // An IPv6 host has colons of its own, so it needs brackets to set it apart from the port.
    const QString bracketed = host.contains(u':') ? u'[' + host + u']' : host;
    return QStringLiteral("http://%1:%2/%3/")
        .arg(bracketed)
        .arg(port)
        .arg(QString::fromLatin1(token.data(), token.size()));
}

} // namespace tallyvan
