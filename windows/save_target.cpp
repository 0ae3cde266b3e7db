/*
 * Settles where a list is saved and tells the user when writing fails. chooseSaveTarget only picks
 * a name, so the caller does the writing and can pass a failure to reportSaveFailure;
 * writeScratchCopy does both steps itself.
 */
#include "windows/save_target.h"

#include "core/list_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tallyvan {

std::optional<FileChoice> chooseSaveTarget(const Services& services, const QString& presetName,
                                           const QString& filter) {
    FileDialogRequest request;
    request.fileName = presetName;
    request.filter = filter;
    request.filterIndex = 2;
    // The question below is the only one the user sees about replacing a file.
    request.dialogConfirmsOverwrite = false;

    // Leaves by cancel, a free name or a Yes. If "a.txt" exists and the answer is No, the next
    // round opens with its full name preset.
    for (;;) {
        std::optional<FileChoice> choice = services.files->getSaveFile(request);
        if (!choice)
            return std::nullopt;
        if (!QFileInfo::exists(choice->fullName))
            return choice;
        const MessageAnswer answer = services.messages->askYesNo(
            QCoreApplication::translate("SaveTarget", "Overwrite existing file?"),
            QStringLiteral("Tallyvan"), MessageAnswer::No);
        if (answer == MessageAnswer::Yes)
            return choice;
        request.fileName = choice->fullName;
    }
}

void reportSaveFailure(const Services& services, const QString& fullName, const QString& reason) {
    reportSaveFailure(*services.messages, fullName, reason);
}

void reportSaveFailure(MessageBoxes& messages, const QString& fullName, const QString& reason) {
    messages.inform(QCoreApplication::translate("SaveTarget", "%1 could not be saved.\n%2")
                        .arg(QDir::toNativeSeparators(fullName), reason));
}

void writeScratchCopy(MessageBoxes& messages, const QString& path, const QStringList& items,
                      bool& failureTold) {
    QString error;
    // The write stands first in the condition, so it is attempted on every call, even after a
    // failure was told; the flag silences only the message.
    if (writeItemListFile(path, items, &error) || failureTold)
        return;
    failureTold = true;
    reportSaveFailure(messages, path, error);
}

// A relative path is resolved against the current directory. The file need not exist.
FileChoice fileChoiceForPath(const QString& path) {
    const QFileInfo info(path);
    return FileChoice{info.absoluteFilePath(), info.fileName()};
}

} // namespace tallyvan
