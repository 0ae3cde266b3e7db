// What keeping a recovery copy costs the user-interface thread: taking stock of a 100,000-entry
// Your List and handing it to the store, and the next edit after it, against writing the same
// copy on the spot.
#include "bench.h"

#include "core/recovery_copy.h"
#include "main_window/main_window.h"
#include "main_window/recovery_keeper.h"
#include "platform/qt_recovery_store.h"

#include <QTemporaryDir>

namespace {

using namespace tallyvan;

void recoveryCopyOfBigList(bench::Table& table) {
    constexpr int n = 100000;
    QTemporaryDir dir;
    QtRecoveryStore store;
    Services services;
    services.recovery = &store;
    MainWindow window(services, dir.path());
    window.load();
    MainWindowState& state = window.state();
    QList<YourListEntry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString item = QStringLiteral("item %1").arg(i);
        entries.append({buildDisplayLine(QStringLiteral("2"), QStringLiteral("lb"), item, {}),
                        QStringLiteral("2"),
                        QStringLiteral("lb"),
                        item,
                        {},
                        QStringLiteral("Uncategorized")});
    }
    state.yourList.appendMany(entries);
    state.yourListDocument.setSavedFlag(0);
    RecoveryKeeper& keeper = window.recoveryKeeper();
    keeper.setDelayMs(0);

    int edit = 0;
    // The window's part: the copy taken and handed over, then one edit while the store writes.
    const double handOver = bench::bestMs(
        [&] {
            keeper.checkNow();
            YourListEntry changed = state.yourList.at(0);
            changed.unit = QString::number(++edit);
            state.yourList.store(0, changed);
        },
        5, [&] { store.flush(); });
    store.flush();

    RecoveryCopy copy;
    copy.changed = QDateTime::currentDateTime();
    copy.hasYourList = true;
    copy.yourList = state.yourList.entries();
    const QString path = dir.filePath(QStringLiteral("inline copy"));
    const double inline_ = bench::bestMs(
        [&] {
            if (!writeRecoveryCopy(path, copy))
                qFatal("the recovery copy could not be written to %s", qPrintable(path));
        },
        5);
    table.addRatio(QStringLiteral("recovery copy of 100,000 entries: window's part / write"),
                   handOver, inline_, 0.25);
}

} // namespace

TALLYVAN_BENCH("recovery", recoveryCopyOfBigList);
