#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace tallyvan {

// Places and sizes of the secondary windows are kept in twips, 15 to a device-independent pixel.
// Both edges of a rectangle are rounded on their own, so controls that touch in twips touch on
// screen too.
int twipsToPx(int twips);
QRect twips(int left, int top, int width, int height);

// Arial is asked for by name; fontconfig gives its metric twin where Arial itself is missing.
QFont arialFont(double points, bool bold = false, bool italic = false, bool underline = false);

// Where a caption laid out for the original fonts is wider than its place, its font shrinks a
// quarter point at a time (not below 6 points) until the whole text shows. Covers every label
// with a one-line text and every button under `root`.
void fitCaptions(QWidget* root);

// Moves a window to the middle of the screen it is on (its parent's screen before it is shown).
// Qt centres a dialog over its parent; these windows belong in the middle of the screen.
void centreOnScreen(QWidget* window);

} // namespace tallyvan
