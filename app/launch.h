#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace tallyvan {

class MainWindow;

// The name the desktop entry, the icon, the AppStream data and the MIME types are installed under.
inline const QString kDesktopId = QStringLiteral("org.example.Tallyvan");

// True when the program runs from an installed tree (<prefix>/bin beside
// <prefix>/share/applications/<id>.desktop). Such a copy never keeps its state beside itself,
// even when the directory happens to be writable (the program started by root): the state
// belongs to the user, not to /usr/bin.
bool isInstalledCopy(const QString& programDir);

// The data directory for a program in `programDir`: the per-user directory for an installed copy,
// otherwise the program's own directory when it can be written to (a portable copy).
QString dataDirectoryFor(const QString& programDir, const QString& userDataDir);

// Where the shipped sample lists are for a program in `programDir`: share/tallyvan/samples of an
// installed tree, otherwise the "samples" folder beside the program (a portable copy, and the
// build tree). Empty when there is none.
QString samplesFolderFor(const QString& programDir);

// The program's options and arguments, with their help texts in the user's language.
void describeCommandLine(QCommandLineParser& parser);

// True when the command line asks only for the help or the version (the parser then prints it and
// ends the program), so no window, and no display, is needed. "--help-all" is not among them: it
// lists the window system's options too.
bool asksOnlyForText(const QStringList& arguments);

// The list files named on the command line, made absolute against the current directory (the
// load step changes it).
QStringList listFileArguments(const QStringList& positional);

// Opens a Master List (*.drl) or Your List (*.yrl) file as the matching Open command would, without
// the file dialog. False, with nothing done, for any other kind of file.
bool openListFile(MainWindow& window, const QString& path);

} // namespace tallyvan
