/*
 * Shows a modal window over a private copy of the Memorized list and lets the user look through
 * the records and remove them. The constructor copies the records, builds the controls and then
 * connects them. A pick in the list goes to itemClicked, which reads the record at that row of the
 * copy and fills the four read-only fields. A removal goes to the shared list and to the copy at
 * the same row, so it takes effect at once and Done has nothing left to save.
 */
#include "windows/memorized_list_window.h"

#include "platform/line_field.h"
#include "platform/list_box.h"
#include "windows/window_placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyvan {

namespace {
// Returns the widget it was given, with its own type, so creating, naming and placing a control
// fit in one expression.
template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

// Plain text format is set because a label otherwise guesses the format and could take a caption
// for markup.
QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = placed(new QLabel(text, parent), name, rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}
} // namespace

// A valid parent means a view is asking for children of a row; a flat list has none.
int MemorizedCopyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

// A row past the end yields an empty value, as does a role other than display or edit.
QVariant MemorizedCopyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_records.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_records.at(index.row()).item;
    return {};
}

// The begin and end calls must enclose the removal: through them an attached view learns that rows
// moved. A row out of range changes nothing.
void MemorizedCopyModel::removeAt(int row) {
    if (row < 0 || row >= m_records.size())
        return;
    beginRemoveRows({}, row, row);
    m_records.removeAt(row);
    endRemoveRows();
}

// The window keeps a reference to the list passed in, so that list must outlive it.
MemorizedListWindow::MemorizedListWindow(MemorizedList& memorized, QWidget* parent)
    : QDialog(parent), m_memorized(memorized), m_copy(memorized.records()) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(tr("Memorized list"));
    // Fixed tool-window border with a close button only; a tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));
    setFixedSize(twips(0, 0, 6240, 4845).size());

    // Creates the controls, so it has to come before the connections, which need the pointers.
    buildWindow();
    connect(m_itemList, &ListBox::click, this, &MemorizedListWindow::itemClicked);
    connect(m_removeButton, &QPushButton::clicked, this, &MemorizedListWindow::removeClicked);
    connect(m_doneButton, &QPushButton::clicked, this, &MemorizedListWindow::doneClicked);
}

// Members are destroyed before the QWidget base deletes its children, so without this the list
// would briefly outlive its model.
MemorizedListWindow::~MemorizedListWindow() {
    // The list shows m_copy: let it go first.
    delete m_itemList;
}

// Builds one caption and field pair in a shared row. The caption runs from 120 to 780 and the
// field starts at 840, which leaves a gap of 60; callers step top by 360, so fields 285 high stay
// 75 apart.
QLineEdit* MemorizedListWindow::associationField(const char* name, const char* captionName,
                                                 const QString& caption, int top,
                                                 Qt::Alignment captionAlignment) {
    QLabel* captionLabel = plainLabel(this, captionName, caption, twips(120, top, 660, 255),
                                      captionAlignment | Qt::AlignVCenter);
    auto* field = placed(new LineField(this), name, twips(840, top, 5265, 285));
    field->setReadOnly(true);
    // Display fields in the button face colours.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    field->setPalette(palette);
    captionLabel->setBuddy(field);
    field->setAccessibleName(caption);
    return field;
}

void MemorizedListWindow::buildWindow() {
    plainLabel(this, "Label6", tr("Select an item in the item list"), twips(840, 120, 5295, 255));
    QLabel* itemLabel = plainLabel(this, "Label5", tr("item"), twips(120, 360, 660, 255),
                                   Qt::AlignHCenter | Qt::AlignTop);
    m_itemList = placed(new ListBox(this), "List1", twips(840, 360, 5265, 1620));
    m_itemList->setModel(&m_copy);
    m_itemList->setSelectionMode(QAbstractItemView::SingleSelection);
    itemLabel->setBuddy(m_itemList);
    m_itemList->setAccessibleName(tr("Memorized items"));

    plainLabel(this, "Label7", tr("Associations with the above highlighted list item:"),
               twips(840, 2400, 5055, 255));
    m_amountField = associationField("Text1", "Label1", tr("amt."), 2640, Qt::AlignHCenter);
    m_unitField = associationField("Text2", "Label2", tr("unit"), 3000, Qt::AlignHCenter);
    m_noteField = associationField("Text3", "Label3", tr("note"), 3360, Qt::AlignHCenter);
    m_categoryField = associationField("Text4", "Label4", tr("category"), 3720, Qt::AlignLeft);

    QLabel* removalNote =
        plainLabel(this, "Label8", tr("Removing item only removes it from the memorized list."),
                   twips(120, 4200, 2415, 495), Qt::AlignCenter);
    removalNote->setWordWrap(true);
    removalNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    removalNote->setLineWidth(1);
    // A label does not fill its background by default; without this the Base role set next would
    // not show.
    removalNote->setAutoFillBackground(true);
    removalNote->setBackgroundRole(QPalette::Base);
    removalNote->setForegroundRole(QPalette::Text);

    m_removeButton = placed(new QPushButton(tr("Remove item and it's associations"), this),
                            "SSCommand2", twips(2640, 4250, 2655, 375));
    m_removeButton->setToolTip(tr("Remove highlighted list item"));
    // Buttons in a dialog are auto-default, so Enter pressed elsewhere in the window could
    // otherwise trigger a removal.
    m_removeButton->setAutoDefault(false);
    m_doneButton =
        placed(new QPushButton(tr("&Done"), this), "SSCommand1", twips(5400, 4250, 735, 375));
    m_doneButton->setAutoDefault(false);

    const QList<QWidget*> chain = {m_itemList,      m_amountField,  m_unitField, m_noteField,
                                   m_categoryField, m_removeButton, m_doneButton};
    // Links each control to the one before it, hence the start at 1: seven controls make six
    // links.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    fitCaptions(this);
}

void MemorizedListWindow::itemClicked() {
    const int k = m_itemList->listIndex();
    // With no row picked the fields keep their present texts.
    if (k < 0 || k >= m_copy.rowCount())
        return;
    const MemorizedRecord& record = m_copy.at(k);
    m_amountField->setText(record.amount);
    m_unitField->setText(record.unit);
    m_noteField->setText(record.note);
    m_categoryField->setText(record.category);
}

// Removes the picked record from both lists. With three records and k = 1, the third moves up to
// row 1 in each, so later picks still match.
void MemorizedListWindow::removeClicked() {
    const int k = m_itemList->listIndex();
    if (m_copy.rowCount() == 0 || k < 0)
        return;
    // The Memorized list first, the copy last, so k stays the row of the same record throughout.
    m_memorized.remove(k);
    m_copy.removeAt(k);
    // The boxes keep showing what was removed until another item is picked.
    m_itemList->setListIndex(-1);
}

void MemorizedListWindow::doneClicked() {
    accept();
}

// Centres on the first show only, so a window hidden and shown again stays where the user moved
// it.
void MemorizedListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

} // namespace tallyvan
