#pragma once

#include "platform/services.h"

#include <QString>

namespace tallyvan {

// The print font kept for later runs in the state file "DefFont": one record of the font name
// (text), bold and italic (Booleans) and the size (number), as in: "Arial",#FALSE#,#TRUE#,9.75

QString defFontPath(const QString& dataDir);

// The sizes, in points, that "DefFont" may give; any other reads as a missing size.
inline constexpr double kSmallestFontSize = 1;
inline constexpr double kLargestFontSize = 400;

// The font "DefFont" holds. A missing or unreadable file, or a field it lacks, gives the empty
// value: an empty name, bold and italic off, size 0. A size outside 1 to 400 points reads as 0.
PrintFont readDefFont(const QString& dataDir);

// Creates or replaces "DefFont"; false with `error` when it cannot be written (the old file then
// stays as it was). The underline is not kept.
[[nodiscard]] bool writeDefFont(const QString& dataDir, const PrintFont& font,
                                QString* error = nullptr);

} // namespace tallyvan
