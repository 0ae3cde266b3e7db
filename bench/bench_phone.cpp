// Your List to a phone: the QR codes of a long list against libqrencode encoding the same texts
// with nothing around it.
#include "bench.h"

#include "core/your_list.h"
#include "core/your_list_text.h"
#include "platform/qr_code.h"

#include <qrencode.h>

namespace {

using namespace tallyvan;

// Both sides encode the same texts, so the ratio shows what gathering the lines, splitting them
// and converting to UTF-8 add to the bare encoding.
void phoneCodesAgainstLibqrencode(bench::Table& table) {
    YourList list;
    QList<YourListEntry> entries;
    for (int i = 0; i < 1000; ++i) {
        const QString amount = QString::number(i % 9 + 1);
        // Units and notes drop out on different cycles, so line shapes vary: entry 0 has a note
        // but no unit, entry 4 has both, entry 5 only a unit.
        const QString unit = i % 3 ? QStringLiteral("kg") : QString();
        const QString item = QStringLiteral("item %1 crème").arg(i);
        const QString note = i % 4 ? QString() : QStringLiteral("fresh");
        entries.append({buildDisplayLine(amount, unit, item, note), amount, unit, item, note,
                        QStringLiteral("Aisle %1").arg(i % 25)});
    }
    list.appendMany(entries);
    const QStringList order = {QStringLiteral("Aisle 7"), QStringLiteral("Aisle 3")};
    // Built once before the timing, so the libqrencode side pays for neither the splitting nor the
    // UTF-8 conversion.
    const QList<QByteArray> texts = [&] {
        QList<QByteArray> bytes;
        for (const QString& text :
             phoneCodeTexts(QStringLiteral("Week"), phoneLines(list, order), qrCapacityBytes()))
            bytes.append(text.toUtf8());
        return bytes;
    }();

    int made = 0;
    const bench::BestPair best = bench::bestInTurns(
        [&] {
            // Reset in each run, or the label would show the codes of all runs added up.
            made = 0;
            const QStringList codeTexts =
                phoneCodeTexts(QStringLiteral("Week"), phoneLines(list, order), qrCapacityBytes());
            for (const QString& text : codeTexts)
                made += encodeQrCode(text) ? 1 : 0;
        },
        [&] {
            for (const QByteArray& text : texts) {
                // Version 0 lets libqrencode pick the smallest symbol that holds the bytes at
                // level M.
                QRcode* code = QRcode_encodeData(
                    int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0,
                    QR_ECLEVEL_M);
                QRcode_free(code);
            }
        },
        5);
    table.addRatio(
        QStringLiteral("QR codes of a 1,000-entry list (%1 codes) vs libqrencode alone").arg(made),
        best.first, best.second, 2.0);
}

} // namespace

TALLYVAN_BENCH("phone", phoneCodesAgainstLibqrencode);
