#pragma once

#include <QFont>

namespace tallyvan {

// Arial is asked for by name; fontconfig gives its metric twin (Liberation Sans) where Arial
// itself is not installed, so captions keep the widths the layouts were made for.
inline QFont arialFont(double points, bool bold = false, bool italic = false,
                       bool underline = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace tallyvan
