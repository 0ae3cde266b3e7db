#pragma once

#include <QRect>

#include <cmath>

namespace tallyvan::twips {

// Windows are laid out in twips, 15 to a device-independent pixel. Both edges of a rectangle are
// rounded on their own, so controls that touch in twips touch on screen too.
inline int toPixels(int twips) {
    return int(std::lround(twips / 15.0));
}

inline QRect rect(int left, int top, int width, int height) {
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

} // namespace tallyvan::twips
