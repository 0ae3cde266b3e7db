#include "add_in_item_window.h"

#include "core/list_files.h"
#include "core/sorted_string_list.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallyvan {

namespace {
// Places are laid out in twips like the other windows; 15 twips make one pixel.
QRect twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
} // namespace

AddInItemWindow::AddInItemWindow(SortedStringList& masterList, qint16& masterListSaved,
                                 const QString& policePath, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), m_masterList(masterList), m_masterListSaved(masterListSaved),
      m_policePath(policePath), m_messages(messages) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Add-in Item"));
    // A fixed dialog with a title but no control box: Done is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(0, 0, 4395, 1215).size());
    setModal(true);

    m_label = new QLabel(QStringLiteral("Type in item to add to Master List"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(twips(120, 60, 2900, 240));

    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("TextBox1"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_textBox->setFont(font);
    m_textBox->setGeometry(twips(120, 330, 2900, 720));
    m_textBox->setTabChangesFocus(true);

    m_addButton = new QPushButton(QStringLiteral("&Add"), this);
    m_addButton->setObjectName(QStringLiteral("SSCommand1"));
    m_addButton->setToolTip(QStringLiteral("Add this item to drag list."));
    m_addButton->setGeometry(twips(3150, 120, 1110, 420));
    m_addButton->setAutoDefault(false);

    m_doneButton = new QPushButton(QStringLiteral("&Done"), this);
    m_doneButton->setObjectName(QStringLiteral("SSCommand12"));
    m_doneButton->setToolTip(QStringLiteral("Close Add-in window."));
    m_doneButton->setGeometry(twips(3150, 630, 1110, 420));
    m_doneButton->setAutoDefault(false);

    connect(m_addButton, &QPushButton::clicked, this, &AddInItemWindow::addClicked);
    connect(m_doneButton, &QPushButton::clicked, this, &AddInItemWindow::doneClicked);

    m_textBox->setFocus();
}

void AddInItemWindow::addClicked() {
    // Taken exactly as typed: no trimming, and a typed line break stays part of the name.
    const QString text = m_textBox->toPlainText();
    if (text.isEmpty()) {
        m_textBox->setFocus();
        return;
    }
    if (m_masterList.indexOfExact(text) >= 0) {
        m_messages.inform(text + QStringLiteral(" already exists."));
        m_textBox->clear();
        return;
    }
    m_masterList.insert(text);
    m_masterListSaved = 0;
    // "Police" is a scratch copy nothing reads back; failing to refresh it must not interrupt
    // the user's typing.
    writeItemListFile(m_policePath, m_masterList.items());
    m_textBox->clear();
    m_textBox->setFocus();
}

void AddInItemWindow::doneClicked() {
    accept();
}

} // namespace tallyvan
