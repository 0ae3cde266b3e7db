#include "help_window.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

namespace tallyvan {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Tallyvan Help"));
    setFixedSize(314, 194); // 4710 x 2910 twips
    setModal(true);

    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("Text1"));
    m_textBox->setAccessibleName(QStringLiteral("Using Tallyvan"));
    m_textBox->setGeometry(0, 8, 313, 185); // 0,120; 4695 x 2775 twips
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8); // the main window's face: more of the text in sight at once
    m_textBox->setFont(font);
    m_textBox->setPlainText(helpText());
    m_textBox->setReadOnly(true);
    // Locked: keyboard users select and copy as mouse users do.
    m_textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_textBox->setTabChangesFocus(true);
}

QString HelpWindow::helpText() {
    static const char* const lines[] = {
        "1. Open a saved Master List.",
        "2. Double-click item to add to your list and then use text boxes",
        "    to set the amount, unit, note and category to go with this item.",
        "3. Continue in this fashion until your list is finished.",
        "4. Save or print Your List.",
        " ",
        "Also, try right-mouse button over either list.",
        " ",
        "You can open or save units and notes lists by clicking Open ",
        "button next to them.",
        " ",
        "You can add or delete items to notes and units lists by clicking ",
        "Add New button next to them.",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

QString HelpWindow::shownText() const {
    QString text = m_textBox->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void HelpWindow::showEvent(QShowEvent* event) {
    // Centred on the screen, not on the main window.
    if (const QScreen* screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                 screen->availableGeometry())
                 .topLeft());
    QDialog::showEvent(event);
}

} // namespace tallyvan
