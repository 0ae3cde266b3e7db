#pragma once

#include <QRect>

#include <cmath>

namespace tallyvan {

// Windows are laid out in twips, 15 to a device-independent pixel.
inline int twipsToPixels(int twips) {
    return int(std::lround(twips / 15.0));
}

// Both edges of a rectangle are rounded on their own, so controls that touch in twips touch on
// screen too.
inline QRect twips(int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

} // namespace tallyvan
