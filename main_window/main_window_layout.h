#pragma once

#include "main_context.h"

#include <QRect>
#include <QSize>

class QMainWindow;

namespace tallyvan {

// Places and sizes of the main window are kept in twips, 15 to a device-independent pixel. Both
// edges of a rectangle are rounded on their own, so controls that touch in twips touch on
// screen too.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// The client area: everything below the menu bar, the status bar included.
inline constexpr int kClientWidthTwips = 9300;
inline constexpr int kClientHeightTwips = 5745;
// The status bar takes the bottom of the client area; the rest is the central widget.
inline constexpr int kStatusBarTopTwips = 5340;

// Builds every control of the main window into `ui`: objectNames, captions, tooltips, fonts,
// places and sizes, the models of the lists and boxes from `state`, and the tab order. The
// window is given a fixed size that follows its menu bar, if it gets one.
void buildMainWindowLayout(QMainWindow& window, MainWindowControls& ui, MainWindowState& state);

} // namespace tallyvan
