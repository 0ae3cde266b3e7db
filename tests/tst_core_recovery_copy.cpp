/*
 * Saves a known copy with two units to a temporary folder, swaps the count in its "Units" record
 * for the one in the data row, and reads the file back. Because only that count differs, a refusal
 * can be put down to it. A good count has to give back an equal copy, and a bad one no copy plus
 * an error text.
 */
#include "core/recovery_copy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {
// A file that can't be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}
} // namespace

// The recovery-copy reader on copies whose counts were tampered with: a count is trusted only
// when it is a whole number that the file could hold.
class TestCoreRecoveryCopy : public QObject {
    Q_OBJECT
private slots:
    void countsOutOfRangeReadAsDamaged_data();
    void countsOutOfRangeReadAsDamaged();
};

void TestCoreRecoveryCopy::countsOutOfRangeReadAsDamaged_data() {
    QTest::addColumn<QByteArray>("count"); // the Units count as it stands in the file
    QTest::addColumn<bool>("reads");
    // Swaps 2 for 2, so the bytes stay as written.
    QTest::newRow("as written") << QByteArray("2") << true;
    QTest::newRow("1e19, past every integer") << QByteArray("1E+19") << false;
    QTest::newRow("1e300") << QByteArray("1E+300") << false;
    // One past the largest signed 64-bit integer, 9223372036854775807.
    QTest::newRow("2^63") << QByteArray("9223372036854775808") << false;
    QTest::newRow("more than the file holds") << QByteArray("100000") << false;
    QTest::newRow("one more than there are") << QByteArray("3") << false;
    QTest::newRow("negative") << QByteArray("-1") << false;
    QTest::newRow("a fraction") << QByteArray("1.5") << false;
}

void TestCoreRecoveryCopy::countsOutOfRangeReadAsDamaged() {
    QFETCH(QByteArray, count);
    QFETCH(bool, reads);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Recovery-1"));
    RecoveryCopy copy;
    copy.changed = QDateTime(QDate(2026, 5, 3), QTime(14, 5));
    copy.units = {QStringLiteral("kg"), QStringLiteral("lb")};
    copy.notes = {QStringLiteral("ripe")};
    QVERIFY(writeRecoveryCopy(path, copy));
    QByteArray bytes = bytesOf(path);
    const QByteArray written = "\"Units\",2\r\n";
    // Without this check, a change in the writer's layout would leave the replacement below with
    // nothing to replace, and the bad rows would read an intact copy.
    QVERIFY2(bytes.contains(written), bytes.constData());
    bytes.replace(written, "\"Units\"," + count + "\r\n");
    QVERIFY(putBytes(path, bytes));

    QString error;
    const std::optional<RecoveryCopy> back = readRecoveryCopy(path, &error);
    QCOMPARE(back.has_value(), reads);
    if (reads)
        QVERIFY(*back == copy);
    else
        QVERIFY(error.contains(QStringLiteral("not a whole recovery copy")));
}

QTEST_GUILESS_MAIN(TestCoreRecoveryCopy)
#include "tst_core_recovery_copy.moc"
