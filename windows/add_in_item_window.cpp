#include "add_in_item_window.h"

#include "core/sorted_string_list.h"
#include "platform/plain_text_box.h"
#include "platform/twips.h"
#include "windows/save_target.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>

namespace tallyvan {

namespace {
// The box's text as typed. toPlainText() would turn no-break spaces into spaces and line
// separators into line breaks; only the document's own paragraph ends, which are the line breaks
// typed with Enter, become line breaks here.
QString typedText(const QPlainTextEdit& box) {
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
} // namespace

AddInItemWindow::AddInItemWindow(SortedStringList& masterList, std::function<void()> markChanged,
                                 const QString& policePath, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), m_masterList(masterList), m_markChanged(std::move(markChanged)),
      m_policePath(policePath), m_messages(messages) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Add-in Item"));
    // A fixed dialog with a title but no control box: Done is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    m_promptLabel = new QLabel(tr("Type in item to add to Master List"), this);
    m_promptLabel->setObjectName(QStringLiteral("Label1"));

    m_textBox = new PlainTextBox(this);
    m_textBox->setObjectName(QStringLiteral("TextBox1"));
    m_promptLabel->setBuddy(m_textBox);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_textBox->setFont(font);
    m_textBox->setTabChangesFocus(true);
    m_textBox->installEventFilter(this);

    m_addButton = new QPushButton(tr("&Add"), this);
    m_addButton->setObjectName(QStringLiteral("SSCommand1"));
    m_addButton->setToolTip(tr("Add this item to drag list."));
    m_addButton->setAutoDefault(false);

    m_doneButton = new QPushButton(tr("&Done"), this);
    m_doneButton->setObjectName(QStringLiteral("SSCommand12"));
    m_doneButton->setToolTip(tr("Close Add-in window."));
    m_doneButton->setAutoDefault(false);

    layOut();

    connect(m_addButton, &QPushButton::clicked, this, &AddInItemWindow::addClicked);
    connect(m_doneButton, &QPushButton::clicked, this, &AddInItemWindow::doneClicked);

    m_textBox->setFocus();
    centreOnScreen(parent ? parent->screen() : QGuiApplication::primaryScreen());
}

void AddInItemWindow::layOut() {
    // The window keeps its designed places and size where the texts fit in them; where the
    // system's fonts need more room, the label widens (and grows taller) and the buttons and the
    // window's edges move out by as much, so no text is ever cut off or hidden under a button.
    const QRect labelPlace = twips(120, 60, 2900, 240);
    const QSize labelNeeds = m_promptLabel->sizeHint();
    const int widen = std::max(0, labelNeeds.width() - labelPlace.width());
    const int grow = std::max(0, labelNeeds.height() - labelPlace.height());
    m_promptLabel->setGeometry(labelPlace.adjusted(0, 0, widen, grow));
    m_textBox->setGeometry(twips(120, 330, 2900, 720).adjusted(0, grow, widen, grow));

    int buttonWidth = twips(0, 0, 1110, 0).width();
    for (const QPushButton* button : {m_addButton, m_doneButton})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const int buttonsWider = buttonWidth - twips(0, 0, 1110, 0).width();
    QRect addPlace = twips(3150, 120, 1110, 420).translated(widen, 0);
    QRect donePlace = twips(3150, 630, 1110, 420).translated(widen, grow);
    addPlace.setWidth(buttonWidth);
    donePlace.setWidth(buttonWidth);
    m_addButton->setGeometry(addPlace);
    m_doneButton->setGeometry(donePlace);

    setFixedSize(twips(0, 0, 4395, 1215).size() + QSize(widen + buttonsWider, grow));
}

void AddInItemWindow::centreOnScreen(const QScreen* screen) {
    if (!screen)
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    // Placed now, so showing the dialog does not centre it on the main window instead.
    move(frame.topLeft());
}

bool AddInItemWindow::eventFilter(QObject* watched, QEvent* event) {
    // Shift+Enter would insert a line separator, which looks like a line break but is another
    // character; in this plain box every typed line break is the same line break.
    if (watched == m_textBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::InsertLineSeparator)) {
        m_textBox->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AddInItemWindow::addClicked() {
    // Taken exactly as typed: no trimming, no character turned into another, and a typed line
    // break stays part of the name.
    const QString text = typedText(*m_textBox);
    if (text.isEmpty()) {
        m_textBox->setFocus();
        return;
    }
    if (m_masterList.indexOfExact(text) >= 0) {
        m_messages.inform(tr("%1 already exists.").arg(text));
        m_textBox->clear();
        return;
    }
    m_masterList.insert(text);
    if (m_markChanged)
        m_markChanged();
    writeScratchCopy(m_messages, m_policePath, m_masterList.items(), m_scratchFailureTold);
    m_textBox->clear();
    m_textBox->setFocus();
}

void AddInItemWindow::doneClicked() {
    accept();
}

} // namespace tallyvan
