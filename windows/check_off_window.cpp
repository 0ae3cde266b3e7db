/*
 * Shows a CheckOffModel in a tree view with large check boxes, under a title and a count of what
 * is left. A tick goes through the model into CheckMarks, whose change signal updates the count at
 * once, while the model moves the entry later, from the event loop. Around each such move or
 * rebuild the window notes the cursor's group and row numbers beforehand and puts the cursor back
 * on them afterwards. Removing checked entries is only passed on as a signal.
 */
#include "windows/check_off_window.h"

#include "core/check_marks.h"
#include "core/your_list.h"
#include "windows/check_off_model.h"
#include "windows/phone_section.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace tallyvan {

namespace {

// Checked entries are struck through and drawn in the palette's dimmed text colour, which suits
// a dark palette as well as a light one.
class CheckedEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The 12 extra pixels go on the height alone: a hint of 20 becomes 32.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Room around each row, so neighbouring entries are not hit by mistake.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 12);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Category rows return no value for this role, which reads as false, so headings keep
        // their normal look.
        if (!index.data(CheckOffModel::CheckedRole).toBool())
            return;
        option->font.setStrikeOut(true);
        const QColor dimmed = option->palette.color(QPalette::Disabled, QPalette::Text);
        option->palette.setColor(QPalette::Text, dimmed);
        // A selected row is drawn with HighlightedText instead of Text, so without this a checked
        // entry would lose its dimming while the cursor is on it.
        option->palette.setColor(
            QPalette::HighlightedText,
            option->palette.color(QPalette::Disabled, QPalette::HighlightedText));
    }
};

// Check boxes a thumb can hit: the style's own, drawn larger.
class LargeCheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Width and height double together to keep the box square, 13 by 13 becoming 26 by 26;
        // other metrics pass through unchanged.
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return 2 * QProxyStyle::pixelMetric(metric, option, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

CheckOffWindow::CheckOffWindow(const YourList& list, CheckMarks& checks,
                               std::function<QStringList()> shopOrder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_list(list), m_checks(checks) {
    setObjectName(QStringLiteral("frmCheckOff"));
    setWindowTitle(tr("Check off"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("checkOffTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_left = new QLabel(this);
    m_left->setObjectName(QStringLiteral("checkOffLeft"));
    QFont leftFont = m_left->font();
    leftFont.setPointSizeF(leftFont.pointSizeF() * 1.2);
    m_left->setFont(leftFont);

    m_model = new CheckOffModel(list, checks, std::move(shopOrder), this);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("checkOffList"));
    m_view->setAccessibleName(tr("Your List to check off"));
    m_view->setHeaderHidden(true);
    // The user cannot fold a category, so entries are never left hidden behind a heading without
    // an arrow.
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setExpandsOnDoubleClick(false);
    m_view->setUniformRowHeights(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Check boxes still respond to clicks and Space, because the delegate toggles them without
    // opening an editor.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setItemDelegate(new CheckedEntryDelegate(m_view));
    // Big enough to hit with a thumb on a touch screen, and to read at arm's length.
    QFont listFont = m_view->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.3);
    m_view->setFont(listFont);
    auto* style = new LargeCheckBoxStyle;
    // setStyle() does not take ownership, so the view is made the parent and deletes the style
    // with itself.
    style->setParent(m_view);
    m_view->setStyle(style);
    m_view->setModel(m_model);
    m_view->expandAll();

    m_uncheckAll = new QPushButton(tr("&Uncheck all"), this);
    m_uncheckAll->setObjectName(QStringLiteral("checkOffUncheckAll"));
    m_removeChecked = new QPushButton(tr("&Remove checked from Your List"), this);
    m_removeChecked->setObjectName(QStringLiteral("checkOffRemoveChecked"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_uncheckAll);
    buttons->addWidget(m_removeChecked);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_left);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    m_phone = new PhoneSection(this);
    layout->addWidget(m_phone);
    resize(460, 640);

    connect(m_uncheckAll, &QPushButton::clicked, &checks, &CheckMarks::uncheckAll);
    connect(m_removeChecked, &QPushButton::clicked, this, &CheckOffWindow::removeCheckedRequested);
    connect(&checks, &CheckMarks::changed, this, &CheckOffWindow::showCount);
    // The counts depend on how many rows there are, not on their text, so dataChanged needs no
    // connection here.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&list, signal, this, &CheckOffWindow::showCount);
    connect(&list, &QAbstractItemModel::modelReset, this, &CheckOffWindow::showCount);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            &CheckOffWindow::rememberPlace);
    // The view got its model above, so its own reset handling is connected first and has already
    // cleared the cursor when this slot sets it again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &CheckOffWindow::restorePlace);
    // A checked entry goes to the end of its group; the cursor stays where it was, on the next
    // entry to check, rather than going along with it.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, &CheckOffWindow::rememberPlace);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &CheckOffWindow::returnToPlace);
    // A window of ours beside the main window: Escape puts it away, as it does a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The model filled itself before these connections existed, so the first count and cursor
    // position are set by hand.
    showCount();
    restorePlace();
}

void CheckOffWindow::setListTitle(const QString& title) {
    m_title->setText(title);
    m_title->setAccessibleName(title);
    setWindowTitle(tr("Check off: %1").arg(title));
}

void CheckOffWindow::setRemoveAllowed(bool allowed) {
    // Only stored here; showCount() combines it with the number of checked entries, so the
    // button's state is decided in one place.
    m_removeAllowed = allowed;
    showCount();
}

void CheckOffWindow::showCount() {
    const int total = m_list.count();
    // With 12 entries and 5 checked the label reads "7 of 12 left".
    const int left = total - m_checks.checkedCount();
    const QString text = tr("%1 of %2 left").arg(left).arg(total);
    m_left->setText(text);
    m_left->setAccessibleName(text);
    m_removeChecked->setEnabled(m_removeAllowed && m_checks.checkedCount() > 0);
    m_uncheckAll->setEnabled(m_checks.checkedCount() > 0);
}

void CheckOffWindow::rememberPlace() {
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        m_placeGroup = m_placeRow = -1;
        return;
    }
    // Only entries have a parent; on a category the row is kept as -1, which returnToPlace() reads
    // as the heading itself.
    if (current.parent().isValid()) {
        m_placeGroup = current.parent().row();
        m_placeRow = current.row();
    } else {
        m_placeGroup = current.row();
        m_placeRow = -1;
    }
}

void CheckOffWindow::restorePlace() {
    // A reset leaves every category collapsed, so they are opened again before the cursor is
    // placed. Moves within a group collapse nothing and go straight to returnToPlace().
    m_view->expandAll();
    returnToPlace();
}

void CheckOffWindow::returnToPlace() {
    const int groups = m_model->rowCount();
    if (groups == 0)
        return;
    QModelIndex place;
    // With no remembered place the cursor starts on the first entry of the first category, not on
    // its heading.
    if (m_placeGroup < 0) {
        place = m_model->index(0, 0, m_model->index(0, 0));
    } else {
        // Both numbers are clamped, since groups and entries may have gone. A cursor at group 3,
        // row 2, with three groups remaining and two entries in the last, lands on group 2, row 1.
        const QModelIndex group = m_model->index(std::min(m_placeGroup, groups - 1), 0);
        const int rows = m_model->rowCount(group);
        place = m_placeRow >= 0 && rows > 0
                    ? m_model->index(std::min(m_placeRow, rows - 1), 0, group)
                    : group;
    }
    if (place.isValid())
        m_view->setCurrentIndex(place);
}

} // namespace tallyvan
