// One run of the program for the recovery suite, killed by it: the real main window with the
// real services on the state folder given, a change made through the window's controls, and
// "ready" on stdout once the recovery copy holding it is on disk. Then it waits to be killed.
//
//   recovery_run <state folder> [unit]
//
// The unit (kg when not given) is what the second entry gets, so two runs on one folder leave
// copies that can be told apart.
//
// Before "ready" it prints what the lists hold, one line per entry or item, so the suite can
// check that the next start gives back exactly this.
#include "core/recovery_copy.h"
#include "main_window/main_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace tallyvan;

namespace {
void print(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// This run's copy (named after its process), holding what the window holds now.
bool copyOnDisk(const QDir& dir, const MainWindowState& state) {
    const QString own = QStringLiteral("Recovery-%1-*").arg(QCoreApplication::applicationPid());
    const QStringList names = dir.entryList({own}, QDir::Files);
    for (const QString& name : names) {
        if (name.endsWith(QStringLiteral(".lock")))
            continue;
        const std::optional<RecoveryCopy> copy = readRecoveryCopy(dir.filePath(name));
        if (copy && copy->yourList == state.yourList.entries() &&
            copy->masterList == state.masterList.items() && copy->units == state.units.items() &&
            copy->categories == state.categories.items())
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // As the program names itself.
    QApplication::setApplicationName(QStringLiteral("Tallyvan"));
    if (argc < 2)
        return 2;
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    const QString unit = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("kg");

    RealServices services;
    MainWindow window(services.services(), dataDir);
    services.setDialogParent(&window);
    window.load();
    window.show();

    // Through the controls, as a user would: two items into Your List, a unit picked for the
    // second, and one item deleted from the Master List.
    const MainWindowControls& ui = window.context().ui;
    MainWindowState& state = window.state();
    ui.masterListBox->setSelected(0, true);
    ui.masterListBox->setSelected(state.masterList.count() - 1, true);
    ui.addSelectedButton->click();
    ui.yourListBox->setListIndex(1);
    ui.unitBox->setText(unit);
    ui.enterTypedChangesButton->click();
    ui.masterListBox->setListIndex(1);
    ui.deleteMasterItemButton->click();
    // A unit and a category new in this run, as the tools windows add them: only the shut-down
    // would write them.
    state.units.insert(QStringLiteral("crate"));
    state.categories.insert(QStringLiteral("Frozen"));

    print(QStringLiteral("your list title ") + ui.yourListTitle->text());
    for (const YourListEntry& e : state.yourList.entries())
        print(QStringLiteral("entry ") +
              QStringList{e.displayLine, e.amount, e.unit, e.item, e.note, e.category}.join(
                  QLatin1Char('|')));
    for (const QString& item : state.masterList.items())
        print(QStringLiteral("item ") + item);

    const QDir dir(dataDir);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!copyOnDisk(dir, state))
            return;
        poll.stop();
        print(QStringLiteral("ready"));
    });
    poll.start(50);
    return app.exec();
}
