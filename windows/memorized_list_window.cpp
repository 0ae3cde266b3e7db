#include "windows/memorized_list_window.h"

#include "platform/list_box.h"
#include "windows/window_placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyvan {

namespace {
template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = placed(new QLabel(text, parent), name, rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}
} // namespace

int MemorizedCopyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant MemorizedCopyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_records.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_records.at(index.row()).item;
    return {};
}

void MemorizedCopyModel::removeAt(int row) {
    if (row < 0 || row >= m_records.size())
        return;
    beginRemoveRows({}, row, row);
    m_records.removeAt(row);
    endRemoveRows();
}

MemorizedListWindow::MemorizedListWindow(MemorizedList& memorized, QWidget* parent)
    : QDialog(parent), m_memorized(memorized), m_copy(memorized.records()) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Memorized list"));
    // Fixed tool-window border with a close button only; a tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));
    setFixedSize(twips(0, 0, 6240, 4845).size());

    buildWindow();
    connect(List1, &ListBox::click, this, &MemorizedListWindow::itemClicked);
    connect(SSCommand2, &QPushButton::clicked, this, &MemorizedListWindow::removeClicked);
    connect(SSCommand1, &QPushButton::clicked, this, &MemorizedListWindow::doneClicked);
}

MemorizedListWindow::~MemorizedListWindow() {
    // The list shows m_copy: let it go first.
    delete List1;
}

QLineEdit* MemorizedListWindow::associationBox(const char* name, const char* labelName,
                                               const QString& caption, int top,
                                               Qt::Alignment captionAlignment) {
    QLabel* label = plainLabel(this, labelName, caption, twips(120, top, 660, 255),
                               captionAlignment | Qt::AlignVCenter);
    auto* box = placed(new QLineEdit(this), name, twips(840, top, 5265, 285));
    box->setReadOnly(true);
    // Display fields in the button face colours.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    box->setPalette(palette);
    label->setBuddy(box);
    box->setAccessibleName(caption);
    return box;
}

void MemorizedListWindow::buildWindow() {
    plainLabel(this, "Label6", QStringLiteral("Select an item in the item list"),
               twips(840, 120, 5295, 255));
    QLabel* itemLabel = plainLabel(this, "Label5", QStringLiteral("item"),
                                   twips(120, 360, 660, 255), Qt::AlignHCenter | Qt::AlignTop);
    List1 = placed(new ListBox(this), "List1", twips(840, 360, 5265, 1620));
    List1->setModel(&m_copy);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    itemLabel->setBuddy(List1);
    List1->setAccessibleName(QStringLiteral("Memorized items"));

    plainLabel(this, "Label7", QStringLiteral("Associations with the above highlighted list item:"),
               twips(840, 2400, 5055, 255));
    Text1 = associationBox("Text1", "Label1", QStringLiteral("amt."), 2640, Qt::AlignHCenter);
    Text2 = associationBox("Text2", "Label2", QStringLiteral("unit"), 3000, Qt::AlignHCenter);
    Text3 = associationBox("Text3", "Label3", QStringLiteral("note"), 3360, Qt::AlignHCenter);
    Text4 = associationBox("Text4", "Label4", QStringLiteral("category"), 3720, Qt::AlignLeft);

    QLabel* note = plainLabel(
        this, "Label8", QStringLiteral("Removing item only removes it from the memorized list."),
        twips(120, 4200, 2415, 495), Qt::AlignCenter);
    note->setWordWrap(true);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setLineWidth(1);
    note->setAutoFillBackground(true);
    note->setBackgroundRole(QPalette::Base);
    note->setForegroundRole(QPalette::Text);

    SSCommand2 = placed(new QPushButton(QStringLiteral("Remove item and it's associations"), this),
                        "SSCommand2", twips(2640, 4250, 2655, 375));
    SSCommand2->setToolTip(QStringLiteral("Remove highlighted list item"));
    SSCommand2->setAutoDefault(false);
    SSCommand1 = placed(new QPushButton(QStringLiteral("&Done"), this), "SSCommand1",
                        twips(5400, 4250, 735, 375));
    SSCommand1->setAutoDefault(false);

    const QList<QWidget*> chain = {List1, Text1, Text2, Text3, Text4, SSCommand2, SSCommand1};
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    fitCaptions(this);
}

void MemorizedListWindow::itemClicked() {
    const int k = List1->listIndex();
    if (k < 0 || k >= m_copy.rowCount())
        return;
    const MemorizedRecord& record = m_copy.at(k);
    Text1->setText(record.amount);
    Text2->setText(record.unit);
    Text3->setText(record.note);
    Text4->setText(record.category);
}

void MemorizedListWindow::removeClicked() {
    const int k = List1->listIndex();
    if (m_copy.rowCount() == 0 || k < 0)
        return;
    // The Memorized list first, the copy last, so k stays the row of the same record throughout.
    m_memorized.remove(k);
    m_copy.removeAt(k);
    // The boxes keep showing what was removed until another item is picked.
    List1->setListIndex(-1);
}

void MemorizedListWindow::doneClicked() {
    accept();
}

void MemorizedListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

} // namespace tallyvan
