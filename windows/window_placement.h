#pragma once

#include "platform/arial_font.h"
#include "platform/twips.h"

#include <QList>

class QPushButton;
class QWidget;

namespace tallyvan {

// Where a caption laid out for the original fonts is wider than its place, its font shrinks a
// quarter point at a time (not below 6 points) until the whole text shows. Covers every label
// with a one-line text and every button under `root`; labels, or buttons, of one type in a row or
// a column shrink together, so no caption is smaller than its neighbour.
void fitCaptions(QWidget* root);
// The same for one row of buttons that belong together wherever they sit.
void fitCaptionsTogether(const QList<QPushButton*>& buttons);

// Moves a window to the middle of the screen it is on (its parent's screen before it is shown).
// Qt centres a dialog over its parent; these windows belong in the middle of the screen.
void centreOnScreen(QWidget* window);

} // namespace tallyvan
