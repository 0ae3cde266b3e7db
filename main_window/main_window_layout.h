#pragma once

#include "context/main_context.h"
#include "platform/twips.h"

#include <QRect>
#include <QSize>

class QMainWindow;

namespace tallyvan {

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
