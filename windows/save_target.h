#pragma once

#include "platform/services.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvan {

// Asks for the name a list is saved under. An existing file is replaced only after the user
// answered Yes to "Overwrite existing file?"; on No the Save dialog comes back (preset with the
// name just refused) until the user picks a name that is free, agrees to replace one, or cancels.
// nullopt when the user cancelled.
std::optional<FileChoice> chooseSaveTarget(const Services& services, const QString& presetName,
                                           const QString& filter);

// What the file dialog would have answered on `path`: its absolute name and its file name.
FileChoice fileChoiceForPath(const QString& path);

// The message shown when a list file could not be written: the file and the reason.
void reportSaveFailure(const Services& services, const QString& fullName, const QString& reason);
void reportSaveFailure(MessageBoxes& messages, const QString& fullName, const QString& reason);

// Rewrites the scratch copy of a list ("Police", "Units", "Notes") with `items`. Nothing reads a
// scratch copy back while the program runs, so a failed write never stops the change that caused
// it; the user is still told, with the save-failure message, but only while `failureTold` is
// false, which this then sets: a message after every Add or Delete would read as if the change
// itself had failed. The caller's flag decides how long one message covers (the opening of a
// window).
void writeScratchCopy(MessageBoxes& messages, const QString& path, const QStringList& items,
                      bool& failureTold);

} // namespace tallyvan
