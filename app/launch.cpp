#include "app/launch.h"

#include "main_window/main_window.h"
#include "main_window/master_list_commands.h"
#include "main_window/startup.h"
#include "main_window/your_list_commands.h"

#include <QDir>
#include <QFileInfo>

namespace tallyvan {

bool isInstalledCopy(const QString& programDir) {
    const QDir dir(programDir);
    if (dir.dirName() != QStringLiteral("bin"))
        return false;
    return QFileInfo::exists(
        dir.filePath(QStringLiteral("../share/applications/%1.desktop").arg(kDesktopId)));
}

QString dataDirectoryFor(const QString& programDir, const QString& userDataDir) {
    if (isInstalledCopy(programDir))
        return chooseDataDirectory(userDataDir, userDataDir);
    return chooseDataDirectory(programDir, userDataDir);
}

QStringList listFileArguments(const QStringList& positional) {
    QStringList paths;
    for (const QString& argument : positional)
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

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
