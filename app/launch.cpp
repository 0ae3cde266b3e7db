/*
 * Works out, from the folder the program sits in and its command line, which folders it uses and
 * how it treats its arguments. One test for an installed tree steers both the data and the samples
 * folder, so the two agree on the kind of copy running. Paths from the command line later reach
 * openListFile, which picks the command by suffix alone.
 */
#include "app/launch.h"

#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/startup.h"
#include "main_window/your_list_commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tallyvan {

bool isInstalledCopy(const QString& programDir) {
    const QDir dir(programDir);
    if (dir.dirName() != QStringLiteral("bin"))
        return false;
    // The folder name alone is not enough: a portable copy unpacked into some "bin" has no desktop
    // entry beside it and stays portable.
    return QFileInfo::exists(
        dir.filePath(QStringLiteral("../share/applications/%1.desktop").arg(kDesktopId)));
}

QString dataDirectoryFor(const QString& programDir, const QString& userDataDir) {
    if (isInstalledCopy(programDir))
        return chooseDataDirectory(userDataDir, userDataDir);
    return chooseDataDirectory(programDir, userDataDir);
}

QString samplesFolderFor(const QString& programDir) {
    const QDir dir(programDir);
    const QString folder = isInstalledCopy(programDir)
                               ? dir.filePath(QStringLiteral("../share/tallyvan/samples"))
                               : dir.filePath(QStringLiteral("samples"));
    // cleanPath folds the "..": /usr/bin/../share/tallyvan/samples becomes
    // /usr/share/tallyvan/samples.
    return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

void describeCommandLine(QCommandLineParser& parser) {
    // The help texts are translated; the options' names are not.
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Shopping and packing lists"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "file"),
        QCoreApplication::translate("CommandLine",
                                    "A Master List (.drl) or Your List (.yrl) to open."),
        QCoreApplication::translate("CommandLine", "[file...]"));
}

bool asksOnlyForText(const QStringList& arguments) {
    static const QStringList textOptions{QStringLiteral("-h"), QStringLiteral("-?"),
                                         QStringLiteral("--help"), QStringLiteral("-v"),
                                         QStringLiteral("--version")};
    // Starts at 1 because entry 0 is the program itself. Only whole arguments match, so a joined
    // "-hv" gives false.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--"))
            return false; // what follows are file names
        if (textOptions.contains(arguments.at(i)))
            return true;
    }
    return false;
}

QStringList listFileArguments(const QStringList& positional) {
    QStringList paths;
    for (const QString& argument : positional)
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

// The suffix is what follows the last dot, in either case: "trip.old.YRL" opens as a Your List.
// True means the suffix matched, not that the file loaded.
bool openListFile(MainWindow& window, const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QStringLiteral("drl"), Qt::CaseInsensitive) == 0) {
        window.masterListCommands().openPath(path);
        return true;
    }
    if (suffix.compare(QStringLiteral("yrl"), Qt::CaseInsensitive) == 0) {
        window.yourListCommands().openPath(path);
        return true;
    }
    return false;
}

} // namespace tallyvan
