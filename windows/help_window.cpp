#include "help_window.h"

#include "platform/plain_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tallyvan {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Tallyvan Help"));
    setModal(true);

    m_textBox = new PlainTextBox(this);
    m_textBox->setObjectName(QStringLiteral("Text1"));
    m_textBox->setAccessibleName(tr("Using Tallyvan"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8); // the main window's face: more of the text in sight at once
    m_textBox->setFont(font);
    m_textBox->setPlainText(helpText());
    m_textBox->setReadOnly(true);
    // Locked: keyboard users select and copy as mouse users do.
    m_textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The lines break where the text breaks them, never where the box happens to end.
    m_textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The box is made as wide as the widest line below. Left to itself, the box shows a
    // horizontal bar while it is laid out before it is shown, the bar takes a line's height, and
    // the two bars then keep each other in place.
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // 4710 x 2910 twips with the box at 0, 120, 4695 x 2775, grown where the font needs more room
    // to show every line whole without scrolling.
    const QSize box = QSize(313, 185).expandedTo(textBoxSizeNeeded());
    m_textBox->setGeometry(0, 8, box.width(), box.height());
    setFixedSize(QSize(314, 194).expandedTo(box + QSize(1, 9)));
    m_textBox->setTabChangesFocus(true);
}

QString HelpWindow::helpText() {
    // One message, so a translation may break its lines where its own sentences need it. The
    // trailing spaces and the lines holding one space belong to the text.
    QString text = tr("1. Open a saved Master List.\n"
                      "2. Double-click item to add to your list and then use text boxes\n"
                      "    to set the amount, unit, note and category to go with this item.\n"
                      "3. Continue in this fashion until your list is finished.\n"
                      "4. Save or print Your List.\n"
                      " \n"
                      "Also, try right-mouse button over either list.\n"
                      " \n"
                      "You can open or save units and notes lists by clicking Open \n"
                      "button next to them.\n"
                      " \n"
                      "You can add or delete items to notes and units lists by clicking \n"
                      "Add New button next to them.");
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text + QStringLiteral("\r\n");
}

QSize HelpWindow::textBoxSizeNeeded() const {
    // Measured by the box's own layout, which rounds line heights its own way.
    const QTextDocument* document = m_textBox->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    double height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += layout->blockBoundingRect(block).height();
    const double margin = document->documentMargin();
    const double frames = 2 * m_textBox->frameWidth();
    // The box scrolls when its text reaches the last pixel row under the bottom margin.
    height += 2 * margin + frames + 1;
    const double width = layout->documentSize().width() + frames + m_textBox->cursorWidth();
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QString HelpWindow::shownText() const {
    // toPlainText() would turn the no-break spaces of a translation into plain spaces.
    QString text = m_textBox->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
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
