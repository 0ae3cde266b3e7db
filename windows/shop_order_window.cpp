/*
 * Shows the categories as movable rows and turns the final arrangement back into a list of stored
 * names. The constructor builds the widgets, fills the list and only then connects the signals.
 * Buttons and Alt+arrow keys go through moveCurrent(), drops through the moveRow callback; both
 * move the row, set m_arranged and refresh the buttons. order() reads the rows back only while
 * m_arranged is set and otherwise returns m_previous, which "Alphabetical" empties.
 */
#include "windows/shop_order_window.h"

#include "core/category_groups.h"
#include "core/sorted_string_list.h"
#include "core/your_list.h"
#include "windows/window_placement.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace tallyvan {

namespace {

// A list whose rows are moved by dragging within it. The drop moves the row itself and reports a
// copy, so the view never removes the dragged row afterwards as it does after a move.
class ReorderableList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Carries out a drop. `to` is the row's final index, counted with the dragged row already
    // taken out; while this is unset, drops are ignored.
    std::function<void(int from, int to)> moveRow;

protected:
    void dropEvent(QDropEvent* event) override {
        const int from = currentRow();
        if (from < 0 || !moveRow) {
            event->ignore();
            return;
        }
        // The upper half of a row means "before it", the lower half "after it", and the space
        // below the last row means the end. With five rows, dragging row 1 to the lower half of
        // row 3 gives 3, then 4, then 3 again once row 1 is taken out.
        const QPoint pos = event->position().toPoint();
        const QModelIndex at = indexAt(pos);
        int to = at.isValid() ? at.row() : count();
        if (at.isValid() && pos.y() > visualRect(at).center().y())
            ++to;
        if (to > from)
            --to; // the row is taken out before it goes back in
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The base class's dropEvent() is not called, so its closing steps are done here: without
        // them the view would stay in its dragging state.
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        if (to != from)
            moveRow(from, to);
    }
};

// Returns the widget in its own type, so that it can be created, named, positioned and assigned in
// one expression.
template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& accessibleName, const QRect& rect) {
    auto* b = placed(new QPushButton(caption, parent), name, rect);
    b->setAccessibleName(accessibleName);
    // Push buttons in a dialog are auto-default, so a focused one would take Enter for itself.
    // With this off, Enter stays with the default button.
    b->setAutoDefault(false);
    return b;
}

// The Category List as the window lists it when no order is set: sorted like the category box,
// with "Uncategorized" among them (every entry starts there, so it can be placed too) and
// without the empty name an empty category file leaves, which has nothing to show.
QStringList alphabeticalNames(const QStringList& categories) {
    SortedStringList sorted;
    sorted.setItems(categories);
    if (sorted.indexOfExact(uncategorized()) < 0)
        sorted.insert(uncategorized());
    QStringList names;
    names.reserve(sorted.count());
    for (const QString& name : sorted.items()) {
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace

ShopOrderWindow::ShopOrderWindow(const QStringList& categories, const QStringList& order,
                                 QWidget* parent)
    : QDialog(parent), m_alphabetical(alphabeticalNames(categories)), m_previous(order) {
    setObjectName(QStringLiteral("ShopOrderWindow"));
    setWindowTitle(tr("Shop order"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));
    setFixedSize(twips(0, 0, 5160, 4440).size());

    // The list must exist before fill(), and the signals are connected after it, so the first
    // button states need the explicit updateButtons() call.
    buildWindow();
    fill(inShopOrder(m_alphabetical, m_previous));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    updateButtons();

    connect(m_list, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(m_moveUpButton, &QPushButton::clicked, this, &ShopOrderWindow::moveUpClicked);
    connect(m_moveDownButton, &QPushButton::clicked, this, &ShopOrderWindow::moveDownClicked);
    connect(m_alphabeticalButton, &QPushButton::clicked, this,
            &ShopOrderWindow::alphabeticalClicked);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ShopOrderWindow::buildWindow() {
    m_caption = placed(new QLabel(tr("&Categories in the order of your shop:"), this),
                       "CaptionLabel", twips(120, 120, 3495, 255));
    auto* list =
        placed(new ReorderableList(this), "CategoryOrderList", twips(120, 420, 3495, 3900));
    // takeItem() hands the item over and insertItem() gives it back to the list, so the stored
    // name travels with its row. Taking the row out changes the current row, hence the
    // setCurrentRow() afterwards.
    list->moveRow = [this](int from, int to) {
        m_list->insertItem(to, m_list->takeItem(from));
        m_list->setCurrentRow(to);
        m_arranged = true;
        updateButtons();
    };
    m_list = list;
    // Single selection and drags from this list alone are what let dropEvent() treat the current
    // row as the dragged one.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setDropIndicatorShown(true);
    // The names are the Category List's own: they are moved here, never edited.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(tr("Categories in shop order"));
    const QString howToMove = tr("Drag a category, or press Alt+Up or Alt+Down, to move it");
    m_list->setToolTip(howToMove);
    m_list->setAccessibleDescription(howToMove);
    // Lets eventFilter() see Alt+Up and Alt+Down before the list handles them.
    m_list->installEventFilter(this);
    m_caption->setBuddy(m_list);

    m_moveUpButton =
        button(this, "MoveUpButton", tr("Move &up"), tr("Move up"), twips(3735, 420, 1305, 375));
    m_moveUpButton->setToolTip(tr("Move the highlighted category up (Alt+Up)"));
    m_moveDownButton = button(this, "MoveDownButton", tr("Move &down"), tr("Move down"),
                              twips(3735, 855, 1305, 375));
    m_moveDownButton->setToolTip(tr("Move the highlighted category down (Alt+Down)"));
    m_alphabeticalButton = button(this, "AlphabeticalButton", tr("&Alphabetical"),
                                  tr("Alphabetical"), twips(3735, 1455, 1305, 375));
    m_alphabeticalButton->setToolTip(tr("Put the categories in alphabetical order"));
    m_okButton = button(this, "OkButton", tr("OK"), tr("OK"), twips(3735, 3480, 1305, 375));
    // Enter keeps the order, as in any dialog; Escape and the close box leave it as it was.
    m_okButton->setDefault(true);
    m_cancelButton =
        button(this, "CancelButton", tr("Cancel"), tr("Cancel"), twips(3735, 3945, 1305, 375));

    const QList<QWidget*> chain = {
        m_list, m_moveUpButton, m_moveDownButton, m_alphabeticalButton, m_okButton, m_cancelButton};
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Comes last because it searches the window's child widgets and measures their texts against
    // the sizes set above.
    fitCaptions(this);
}

void ShopOrderWindow::fill(const QStringList& names) {
    m_list->clear();
    for (const QString& name : names) {
        // Shown in the user's language, kept as stored: the order holds stored names.
        auto* item = new QListWidgetItem(categoryShown(name), m_list);
        item->setData(Qt::UserRole, name);
        // Without the drop flag, the indicator marks a gap between rows and not a row itself,
        // matching how dropEvent() places them.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    }
}

QStringList ShopOrderWindow::shownNames() const {
    QStringList names;
    names.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row)
        names.append(m_list->item(row)->data(Qt::UserRole).toString());
    return names;
}

QStringList ShopOrderWindow::order() const {
    // Pressing OK without moving anything returns the starting order unchanged, so an empty order
    // stays empty and is not replaced by a written-out alphabetical one.
    if (!m_arranged)
        return m_previous;
    return rearrangedShopOrder(shownNames(), m_previous);
}

void ShopOrderWindow::moveCurrent(int by) {
    const int from = m_list->currentRow();
    const int to = from + by;
    // `from` needs its own test: with no current row, -1 + 1 gives 0, which would pass as a valid
    // target.
    if (from < 0 || to < 0 || to >= m_list->count())
        return;
    m_list->insertItem(to, m_list->takeItem(from));
    m_list->setCurrentRow(to);
    m_arranged = true;
    updateButtons();
}

void ShopOrderWindow::moveUpClicked() {
    moveCurrent(-1);
}

void ShopOrderWindow::moveDownClicked() {
    moveCurrent(1);
}

void ShopOrderWindow::alphabeticalClicked() {
    // Copied before fill(), which deletes the items.
    const QString current =
        m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
    m_previous.clear();
    m_arranged = false;
    fill(m_alphabetical);
    // The highlight follows the same category to its new row; if the name is not found, indexOf()
    // gives -1 and row 0 is used.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::max<int>(0, int(m_alphabetical.indexOf(current))));
    updateButtons();
}

void ShopOrderWindow::updateButtons() {
    // With a single row both buttons are off, and with no current row (-1) as well.
    const int row = m_list->currentRow();
    const bool upEnabled = row > 0;
    const bool downEnabled = row >= 0 && row < m_list->count() - 1;
    // A button that goes out of reach under the keyboard hands the focus back to the list.
    if ((!upEnabled && m_moveUpButton->hasFocus()) ||
        (!downEnabled && m_moveDownButton->hasFocus()))
        m_list->setFocus();
    m_moveUpButton->setEnabled(upEnabled);
    m_moveDownButton->setEnabled(downEnabled);
}

bool ShopOrderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so that arrow keys carrying it count too; a further
        // modifier such as Shift makes the test fail. The key is consumed even when the row is
        // already at the end.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveCurrent(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShopOrderWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the first show only, so a window shown again keeps the place it was moved to.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
        m_list->setFocus();
    }
}

} // namespace tallyvan
