#include "platform/list_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>

namespace tallyvan {

ListBox::ListBox(QWidget* parent) : QListView(parent) {
    // Every row is one line of text, so the view need not measure 100,000 rows one by one.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the user's own scrolling counts; the view's scrolling to keep the current row in
    // sight, or to follow inserted rows, is not a scroll of the list.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            emit scrolled();
    });
}

ListBox::~ListBox() {
    DisplayDeferral::forget(this);
}

void ListBox::showPending() {
    if (m_repaintPending) {
        m_repaintPending = false;
        viewport()->update();
    }
    const int row = std::exchange(m_rowToShow, -1);
    if (row >= 0 && row < count())
        scrollTo(model()->index(row, modelColumn(), rootIndex()));
}

void ListBox::setModel(QAbstractItemModel* newModel) {
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    // Connected before the view and its selection model hook in, so the guard is up before
    // either of them moves the current row for a row the program removes.
    if (newModel) {
        const auto begin = [this] { beginProgramChange(); };
        const auto end = [this] { endProgramChange(); };
        connect(newModel, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(newModel, &QAbstractItemModel::rowsInserted, this, end);
        connect(newModel, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
        connect(newModel, &QAbstractItemModel::rowsMoved, this, end);
        connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this, begin);
        connect(newModel, &QAbstractItemModel::modelReset, this, end);
        connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, end);
        connect(newModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    const int row = listIndex();
                    if (row >= first && row <= last)
                        m_currentRemoved = true;
                    beginProgramChange();
                });
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, end);
    }
    ++m_rowsChanging;
    QListView::setModel(newModel);
    --m_rowsChanging;
    m_lastIndex = listIndex();
    connectSelectionModel();
}

void ListBox::connectSelectionModel() {
    if (!selectionModel())
        return;
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ListBox::currentRowMoved,
            Qt::UniqueConnection);
}

void ListBox::beginProgramChange() {
    ++m_rowsChanging;
}

void ListBox::endProgramChange() {
    if (m_rowsChanging > 0 && --m_rowsChanging > 0)
        return;
    // A removed row takes the current row with it: the list is left without one, and says
    // nothing about it, as the program removed it.
    if (m_currentRemoved && selectionModel()) {
        m_currentRemoved = false;
        ++m_rowsChanging;
        if (selectionMode() == QAbstractItemView::SingleSelection)
            selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        --m_rowsChanging;
    }
    m_lastIndex = listIndex();
    describeEmptiness();
}

void ListBox::currentRowMoved() {
    if (m_rowsChanging > 0)
        return;
    const int row = listIndex();
    if (row == m_lastIndex)
        return;
    m_lastIndex = row;
    emit click();
}

int ListBox::count() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ListBox::listIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListBox::setListIndex(int row) {
    if (!model() || !selectionModel() || row < -1 || row >= count())
        return;
    const bool single = selectionMode() == QAbstractItemView::SingleSelection;
    if (row == -1) {
        if (single)
            selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    // The row already current (and selected) stays so: only bring it into sight.
    const bool unchanged = row == listIndex() && (!single || selectionModel()->isSelected(index));
    if (!unchanged)
        selectionModel()->setCurrentIndex(index, single ? QItemSelectionModel::ClearAndSelect
                                                        : QItemSelectionModel::NoUpdate);
    if (DisplayDeferral::active()) {
        m_rowToShow = row;
        DisplayDeferral::hold(this);
        return;
    }
    scrollTo(index);
}

bool ListBox::isSelected(int row) const {
    if (!model() || !selectionModel() || row < 0 || row >= count())
        return false;
    return selectionModel()->isSelected(model()->index(row, modelColumn(), rootIndex()));
}

void ListBox::setSelected(int row, bool selected) {
    if (!model() || !selectionModel() || row < 0 || row >= count())
        return;
    selectionModel()->select(model()->index(row, modelColumn(), rootIndex()),
                             selected ? QItemSelectionModel::Select
                                      : QItemSelectionModel::Deselect);
}

QList<int> ListBox::selectedRows() const {
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.parent() != rootIndex())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // The right button opens a pop-up menu and leaves the selection as it is.
    if (event->button() == Qt::RightButton) {
        emit rightMouseDown(event->position().toPoint(), event->modifiers());
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
    // Off a row, and in an empty list, too: what a double-click there means is the handler's
    // call.
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // Qt makes the first row current when a list without one gets the focus; here the list
    // keeps having none until the user or the program picks a row.
    const bool hadNone = listIndex() < 0;
    ++m_rowsChanging;
    QListView::focusInEvent(event);
    if (hadNone && listIndex() >= 0 && selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    --m_rowsChanging;
    // The mark on the first row comes and goes with the focus.
    if (listIndex() < 0)
        viewport()->update(firstRowRect());
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    if (listIndex() < 0)
        viewport()->update(firstRowRect());
}

QRect ListBox::firstRowRect() const {
    if (count() == 0)
        return {};
    return visualRect(model()->index(0, modelColumn(), rootIndex()));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && listIndex() >= 0) {
        event->accept();
        emit returnPressed();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListBox::setEmptyHint(const QString& hint) {
    if (!m_hintDescribed) {
        m_hintDescribed = true;
        m_description = accessibleDescription();
    }
    m_emptyHint = hint;
    describeEmptiness();
    viewport()->update();
}

void ListBox::describeEmptiness() {
    if (!m_hintDescribed)
        return;
    QString description = m_description;
    if (!m_emptyHint.isEmpty() && count() == 0)
        description =
            m_description.isEmpty() ? m_emptyHint : m_description + QLatin1Char(' ') + m_emptyHint;
    // Setting the same text again would announce it again.
    if (accessibleDescription() == description)
        return;
    setAccessibleDescription(description);
    // The hint comes or goes as a whole, not only where rows changed.
    viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (!m_emptyHint.isEmpty() && count() == 0) {
        QPainter painter(viewport());
        // Lighter than the rows would be, so it never reads as one.
        QFont hintFont = font();
        hintFont.setBold(false);
        painter.setFont(hintFont);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const int margin = QFontMetrics(hintFont).averageCharWidth();
        // Wrapped rather than cut where a language needs more than the width.
        painter.drawText(viewport()->rect().adjusted(margin, margin / 2, -margin, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_emptyHint);
    }
    // A list with the focus and no current row would show no sign of the focus at all: its
    // first row, where the arrow keys start, carries the focus mark without becoming current.
    if (!hasFocus() || listIndex() >= 0)
        return;
    const QRect row = firstRowRect();
    if (row.isEmpty() || !row.intersects(event->rect()))
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = row;
    option.backgroundColor = palette().color(QPalette::Base);
    // Some styles draw the mark only after a keyboard focus move; the mark is all the list shows
    // of its focus, so it is drawn however the focus came.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles) {
    // QListView lays out every row again after any change of a row's text, and the next
    // scrollTo() pays for it: storing one entry of a long list would cost time growing with the
    // list. Rows here are one line each of a uniform size, so a changed row only needs painting.
    // The size all rows share is measured on an end row, so a change there still relays out.
    const int lastRow = count() - 1;
    const bool endRowChanged = topLeft.row() <= 0 || bottomRight.row() >= lastRow;
    const bool onlyPaint = uniformItemSizes() && topLeft.parent() == rootIndex() && !endRowChanged;
    // Rows are never edited in place, so there is no editor to update: painting is all that
    // is left, and a run of changes needs it only once.
    if (onlyPaint && DisplayDeferral::active())
        repaintAtFlush();
    else if (onlyPaint)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}

void ListBox::repaintAtFlush() {
    m_repaintPending = true;
    DisplayDeferral::hold(this);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!previous.isValid() && hasFocus())
        viewport()->update(firstRowRect()); // the stand-in focus mark goes
    // The view would repaint both rows and scroll to the new one at every move. A
    // single-selection list has no selection anchor to keep, and its rows are never edited, so
    // while a deferral is open that is all the view does here, and it is done once at the flush.
    if (DisplayDeferral::active() && selectionMode() == QAbstractItemView::SingleSelection) {
        repaintAtFlush();
        if (current.isValid() && hasAutoScroll())
            m_rowToShow = current.row();
        return;
    }
    QListView::currentChanged(current, previous);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (DisplayDeferral::active()) {
        repaintAtFlush();
        return;
    }
    QListView::selectionChanged(selected, deselected);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
    // A single-selection list always keeps its current row selected (no Ctrl+click deselect).
    if (selectionMode() == QAbstractItemView::SingleSelection && index.isValid() &&
        flags.testFlag(QItemSelectionModel::Deselect))
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

} // namespace tallyvan
