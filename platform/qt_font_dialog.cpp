#include "platform/qt_font_dialog.h"

#include <QFontDatabase>
#include <QFontDialog>

#include <cmath>
#include <cstdlib>

namespace tallyvan {

namespace {

// The family's own name for the face that prints `font`: "Book" rather than "Normal" for DejaVu
// Sans, "Oblique" rather than "Italic". The font dialog looks its style up by this name and falls
// back to the family's first style (often an oblique one) when it finds nothing. Of faces alike
// in weight and slant, the one with the shortest name is the plain one ("Book", not "Condensed").
QString styleNameFor(const QFont& font) {
    const QString family = font.family();
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 12);
        if ((face.style() != QFont::StyleNormal) != font.italic())
            continue;
        const int distance = std::abs(face.weight() - font.weight());
        if (best.isEmpty() || distance < bestDistance ||
            (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QFont QtFontDialog::toQFont(const PrintFont& font) {
    QFont result(font.family);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    if (font.pointSize > 0)
        result.setPointSizeF(font.pointSize);
    result.setUnderline(font.underline);
    return result;
}

PrintFont QtFontDialog::fromQFont(const QFont& font, const PrintFont& start) {
    PrintFont result = start;
    result.family = font.family();
    result.bold = font.bold();
    result.italic = font.italic();
    result.pointSize = font.pointSizeF();
    return result;
}

std::optional<PrintFont> QtFontDialog::chooseFont(const PrintFont& start) {
    QFont shown = toQFont(start);
    if (const QString style = styleNameFor(shown); !style.isEmpty())
        shown.setStyleName(style);
    QFontDialog dialog(shown, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintFont chosen = fromQFont(dialog.selectedFont(), start);
    // The dialog knows whole sizes only and shows 10.5 as 11: a size the user left alone keeps
    // its fraction.
    if (start.pointSize > 0 && chosen.pointSize == std::round(start.pointSize))
        chosen.pointSize = start.pointSize;
    return chosen;
}

} // namespace tallyvan
