// libFuzzer target for the check message the phone page posts. Besides crashes it checks that a
// message taken names only entries the list holds, and that the changes it was read as, written
// back as a message, read as the same changes: nothing is taken that the parser would not take
// again, and nothing is lost or reordered on the way.
#include "core/phone_check_off.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallyvan;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_check_message: %s\n", what);
        std::abort();
    }
}

YourListEntry entry(const QString& item, const QString& category) {
    return {item, {}, {}, item, {}, category};
}

const QList<YourListEntry>& list() {
    static const QList<YourListEntry> entries{
        entry(QStringLiteral("apples"), QStringLiteral("Fruit")),
        entry(QStringLiteral("milk"), QStringLiteral("Dairy")),
        entry(QStringLiteral("apples"), QStringLiteral("Fruit")),
        entry(QString(), QStringLiteral("Uncategorized")),
        entry(QStringLiteral("<img src=x onerror=alert(1)>"), QStringLiteral("Dairy")),
        entry(QStringLiteral("Käse \"alt\""), QStringLiteral("Dairy")),
    };
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<CheckChange>> changes = parseCheckMessage(body, list());
    if (!changes)
        return 0;
    require(body.size() <= kMaxCheckMessageBytes, "a message over the limit was taken");
    QJsonArray checks;
    for (const CheckChange& change : *changes) {
        require(rowOf(list(), change.entry).has_value(), "a change names no entry of the list");
        checks.append(QJsonObject{{QStringLiteral("item"), change.entry.item},
                                  {QStringLiteral("occurrence"), change.entry.occurrence},
                                  {QStringLiteral("checked"), change.checked}});
    }
    const QByteArray again =
        QJsonDocument(QJsonObject{{QStringLiteral("checks"), checks}}).toJson();
    const std::optional<QList<CheckChange>> reread = parseCheckMessage(again, list());
    require(reread.has_value(), "the changes written back were refused");
    require(*reread == *changes, "the changes written back read differently");
    return 0;
}
