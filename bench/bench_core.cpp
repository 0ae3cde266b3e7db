// The core on its own: reading and writing a large record file, and remembering and looking up
// items in the Memorized list, each against plain Qt doing the same work.
#include "bench.h"

#include "core/memorized_list.h"
#include "core/record_file.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace tallyvan;

// Enough one-field records to fill about `bytes` bytes, in an order that is not sorted.
QStringList recordTexts(qsizetype bytes) {
    const QString sample = QStringLiteral("item 0000000 kg");
    const qsizetype perRecord = sample.size() + 4; // quotes and CR LF
    const int n = int(bytes / perRecord);
    QStringList texts;
    texts.reserve(n);
    for (int i = 0; i < n; ++i)
        texts.append(QStringLiteral("item %1 kg").arg((i * 7919LL) % n, 7, 10, QLatin1Char('0')));
    return texts;
}

void writeWithRecordWriter(const QString& path, const QStringList& texts) {
    // A write that failed would be timed as if it were the real thing.
    if (!saveRecords(path, [&](RecordWriter& writer) {
            for (const QString& text : texts)
                writer.writeTextRecord(text);
        }))
        qFatal("cannot write %s", qPrintable(path));
}

// The plain baseline: the whole file, decoded, split into its lines.
QStringList readLinesPlain(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(file.readAll());
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QStringList readWithRecordReader(const QString& path) {
    QStringList texts;
    RecordReader reader;
    if (!reader.open(path))
        return texts;
    while (!reader.atEnd()) {
        std::optional<QString> text = reader.readText();
        if (!text)
            break;
        texts.append(std::move(*text));
    }
    return texts;
}

// Best times of `a` and `b`, run by turns so that a change in the machine's load hits both.
std::pair<double, double> bestByTurns(const std::function<void()>& a,
                                      const std::function<void()>& b, int rounds = 5) {
    double bestA = -1;
    double bestB = -1;
    for (int i = 0; i < rounds; ++i) {
        const double msA = bench::bestMs(a, 1);
        const double msB = bench::bestMs(b, 1);
        bestA = bestA < 0 ? msA : std::min(bestA, msA);
        bestB = bestB < 0 ? msB : std::min(bestB, msB);
    }
    return {bestA, bestB};
}

void recordFileReadAndWrite(bench::Table& table) {
    QTemporaryDir dir;
    const QStringList texts = recordTexts(50 * 1024 * 1024);
    const QString plainPath = dir.filePath(QStringLiteral("plain"));
    const QString recordPath = dir.filePath(QStringLiteral("records"));

    const auto [recordWrite, plainWrite] =
        bestByTurns([&] { writeWithRecordWriter(recordPath, texts); },
                    [&] { bench::saveQuotedLinesWithTextStream(plainPath, texts); });
    table.addRatio(
        QStringLiteral("write a 50 MB file of one-field records vs QTextStream into QSaveFile"),
        recordWrite, plainWrite, 1.0);

    // Both read the same file; a count that differs would mean one of them did less work.
    qsizetype plainCount = 0;
    qsizetype recordCount = 0;
    const auto [recordRead, plainRead] =
        bestByTurns([&] { recordCount = readWithRecordReader(recordPath).size(); },
                    [&] { plainCount = readLinesPlain(recordPath).size(); });
    if (plainCount != texts.size() || recordCount != texts.size()) {
        table.add(
            QStringLiteral("read a 50 MB file: record counts differ"), 1e9, 1.0,
            QStringLiteral("%1 / %2 / %3").arg(texts.size()).arg(plainCount).arg(recordCount));
        return;
    }
    table.addRatio(
        QStringLiteral("read a 50 MB file of one-field records vs readAll + decode + split"),
        recordRead, plainRead, 1.0);
}

// The same item keys for both sides, in an order that is not sorted.
QStringList memorizedItems(int n) {
    QStringList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.append(QStringLiteral("item %1").arg((i * 7919LL) % n));
    return items;
}

// Remember every item, remember each again with other values (overwrite), look each up.
// -1 when a look-up missed or an item did not end with one record: the time would then be of
// other work.
double memorizedListMs(const QStringList& items, std::unique_ptr<MemorizedList>& list) {
    QList<MemorizedRecord> first;
    QList<MemorizedRecord> second;
    first.reserve(items.size());
    second.reserve(items.size());
    for (const QString& item : items) {
        first.append(MemorizedRecord{QStringLiteral("2"), QStringLiteral("lb"), item, QString(),
                                     QStringLiteral("Fruit")});
        second.append(MemorizedRecord{QStringLiteral("3"), QStringLiteral("kg"), item,
                                      QStringLiteral("green"), QStringLiteral("Fruit")});
    }
    qint64 found = 0;
    const double ms = bench::bestMs(
        [&] {
            for (const MemorizedRecord& r : first)
                list->remember(r);
            for (const MemorizedRecord& r : second)
                list->remember(r);
            for (const QString& item : items)
                found += list->lookup(item) >= 0 ? 1 : 0;
        },
        1,
        [&] {
            list = std::make_unique<MemorizedList>();
            found = 0;
        });
    return found == items.size() && list->count() == items.size() ? ms : -1;
}

// A bare hash from item to a number doing the same inserts, overwrites and look-ups.
double bareHashMs(const QStringList& items, std::unique_ptr<QHash<QString, int>>& hash) {
    qint64 found = 0;
    const double ms = bench::bestMs(
        [&] {
            int value = 0;
            for (const QString& item : items)
                (*hash)[item] = value++;
            for (const QString& item : items)
                (*hash)[item] = value++;
            for (const QString& item : items)
                found += hash->constFind(item) != hash->cend() ? 1 : 0;
        },
        1,
        [&] {
            hash = std::make_unique<QHash<QString, int>>();
            found = 0;
        });
    return found == items.size() && hash->size() == items.size() ? ms : -1;
}

void memorizedListAgainstHash(bench::Table& table) {
    const int n = 200000;
    const QStringList items = memorizedItems(n);
    std::unique_ptr<MemorizedList> list;
    std::unique_ptr<QHash<QString, int>> hash;
    double ours = -1;
    double bare = -1;
    // By turns, so that a change in the machine's load hits both.
    for (int round = 0; round < 7; ++round) {
        const double o = memorizedListMs(items, list);
        const double b = bareHashMs(items, hash);
        if (o < 0 || b < 0) {
            table.add(QStringLiteral("Memorized list: a look-up missed"), 1e9, 1.5, QString());
            return;
        }
        ours = ours < 0 ? o : std::min(ours, o);
        bare = bare < 0 ? b : std::min(bare, b);
    }
    table.addRatio(
        QStringLiteral("Memorized list remember + look-up, 200,000 records vs QHash<QString, int>"),
        ours, bare, 1.5);
}

} // namespace

TALLYVAN_BENCH("core", recordFileReadAndWrite);
TALLYVAN_BENCH("core", memorizedListAgainstHash);
