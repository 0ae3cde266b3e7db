// Tallyvan: picks the data directory, builds the real services and starts the main window.
#include "main_window/main_window.h"
#include "main_window/picture_icons.h"
#include "main_window/startup.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyvan"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    QApplication::setWindowIcon(tallyvan::pictures::windowIcon());

    // A portable install keeps its state beside the program; an installed copy whose directory
    // is read-only keeps it in the user's application data directory instead.
    const QString dataDir = tallyvan::chooseDataDirectory(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // The sound players are opened here, before the main window exists.
    tallyvan::RealServices services;
    tallyvan::Startup startup(services.services(), dataDir);
    startup.run();
    tallyvan::MainWindow* window = startup.mainWindow();
    services.setDialogParent(window);

    // Closing the main window ends the program, even while the splash window is still up.
    QObject::connect(window, &tallyvan::MainWindow::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
