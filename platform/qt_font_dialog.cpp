#include "platform/qt_font_dialog.h"

#include <QFontDialog>

namespace tallyvan {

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
    QFontDialog dialog(toQFont(start), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQFont(dialog.selectedFont(), start);
}

} // namespace tallyvan
