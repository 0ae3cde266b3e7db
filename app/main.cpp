// Tallyvan: picks the data directory, builds the real services and starts the main window.
#include "app/handed_over_files.h"
#include "app/launch.h"
#include "app/single_instance.h"
#include "i18n/ui_language.h"
#include "main_window/main_window.h"
#include "main_window/picture_icons.h"
#include "main_window/sample_lists_menu.h"
#include "main_window/startup.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdlib>

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Prints the help or the version on the terminal and ends: no window system is needed, so
// `tallyvan --help` also works over a plain terminal session.
[[noreturn]] void answerOnTerminal(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYVAN_VERSION));
    tallyvan::installUiTranslations(app);
    QCommandLineParser parser;
    tallyvan::describeCommandLine(parser);
    parser.process(app); // prints what was asked for and exits
    std::exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (tallyvan::asksOnlyForText(argumentsOf(argc, argv)))
        answerOnTerminal(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyvan"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYVAN_VERSION));
    QApplication::setDesktopFileName(tallyvan::kDesktopId);
    QApplication::setWindowIcon(tallyvan::pictures::windowIcon());
    // The language follows the system locale (LANG, LC_MESSAGES, LANGUAGE); the data written to
    // files is never translated. The sample lists follow the language the program speaks.
    const QString language = tallyvan::uiLanguageOf(tallyvan::installUiTranslations(app));

    QCommandLineParser parser;
    tallyvan::describeCommandLine(parser);
    parser.process(app);
    // Made absolute now: the load step changes the working directory.
    const QStringList files = tallyvan::listFileArguments(parser.positionalArguments());

    // A portable copy keeps its state beside the program; an installed copy, or one whose
    // directory is read-only, keeps it in the user's application data directory instead.
    const QString dataDir = tallyvan::dataDirectoryFor(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // One run per state folder: a second start hands its files to the first and ends.
    tallyvan::SingleInstance instance(dataDir);
    switch (instance.claim(files)) {
    case tallyvan::SingleInstance::Claim::Ours:
        break;
    case tallyvan::SingleInstance::Claim::HandedOver:
        return 0;
    case tallyvan::SingleInstance::Claim::Unreachable:
        QMessageBox::warning(
            nullptr, QStringLiteral("Tallyvan"),
            QCoreApplication::translate(
                "SingleInstance",
                "Tallyvan is already running with the same data folder but does not answer.\n\n"
                "Close it (or end it if it has stopped responding), then start Tallyvan again."));
        return 1;
    }

    // The sound players are opened here, before the main window exists.
    tallyvan::RealServices services;
    tallyvan::Startup startup(services.services(), dataDir);
    startup.run();
    tallyvan::MainWindow* window = startup.mainWindow();
    services.setDialogParent(window);
    window->sampleLists().setPlace(
        tallyvan::samplesFolderFor(QCoreApplication::applicationDirPath()), language);

    // Files handed over by the file manager open once the program is ready, as Open would; so
    // do those of a later start, which also bring the window to the front.
    tallyvan::HandedOverFiles handedOver(*window);
    QObject::connect(&startup, &tallyvan::Startup::ready, window, [window, files, &handedOver] {
        for (const QString& file : files)
            tallyvan::openListFile(*window, file);
        handedOver.setReady();
    });
    QObject::connect(&instance, &tallyvan::SingleInstance::handedOver, &handedOver,
                     &tallyvan::HandedOverFiles::deliver);

    // Closing the main window ends the program, even while the splash window is still up.
    QObject::connect(window, &tallyvan::MainWindow::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
