#pragma once

#include "platform/services.h"

#include <QString>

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

} // namespace tallyvan
