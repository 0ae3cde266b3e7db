#pragma once

#include <QList>
#include <QString>

namespace tallyvan {

// The sizes the windows can be shown at, in percent of the size they are laid out for.
inline const QList<int> kZoomSteps = {100, 125, 150, 175, 200};
inline constexpr int kActualSize = 100;

// The state file that keeps the zoom for the next start: one record of one number, the percent.
inline const QString kZoomFileName = QStringLiteral("Zoom");

// The step after `percent` going up (`up`) or down; `percent` itself at either end. A percent
// that is not a step counts as 100.
int nextZoomStep(int percent, bool up);

// The percent the file in `dataDir` holds. A missing, unreadable, damaged or odd file (a number
// that is not one of the steps, a text, more than one field) gives 100.
int readZoomFile(const QString& dataDir);

// Creates or replaces the file atomically; false with `error` when it cannot be written (the old
// file then stays as it was).
[[nodiscard]] bool writeZoomFile(const QString& dataDir, int percent, QString* error = nullptr);

} // namespace tallyvan
