/*
 * Guards a list's file around a save: its mark is checked before the write and renewed after it.
 */
#include "list_file_marks.h"

#include "main_window_text.h"

#include <QDir>
#include <QFileInfo>

namespace tallyvan {

bool confirmOverwriteChanged(const Services& services, const FiledMark& mark, const QString& path) {
    if (!changedSinceMarked(mark, path))
        return true;
    const QString question =
        MainWindowText::tr("%1 changed on disk since it was opened or saved here. Overwrite it?")
            .arg(QDir::toNativeSeparators(mark.path));
    // Any answer other than Yes stops the save.
    return services.messages->askYesNo(question, QStringLiteral("Tallyvan"), MessageAnswer::No) ==
           MessageAnswer::Yes;
}

void remarkIfSame(ListDocument& document, const QString& path) {
    const FiledMark& mark = document.file();
    // The new mark holds the digest now on disk, so ListFileWatch::fileChanged finds it equal and
    // does not reload the list.
    if (!mark.path.isEmpty() && QFileInfo(path).absoluteFilePath() == mark.path)
        document.tieTo(markFile(path));
}

} // namespace tallyvan
