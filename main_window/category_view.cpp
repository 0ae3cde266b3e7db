#include "category_view.h"

#include "core/category_groups.h"
#include "main_window_text.h"
#include "platform/list_box.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace tallyvan {

CategoryView::CategoryView(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {
    m_ctx.ui.categoryViewBox->setAccessibleName(MainWindowText::tr("Your List by categories"));
    connect(m_ctx.ui.viewCategoriesButton, &QPushButton::clicked, this, &CategoryView::run);
}

bool CategoryView::isShown() const {
    return !m_ctx.ui.categoryViewBox->isHidden();
}

QStringList CategoryView::buildRows(const YourList& list, SortedStringList& categories,
                                    const QStringList& shopOrder) {
    const CategoryGroups groups = groupByCategory(list);
    categories.setItems(groups.distinct);

    QStringList rows;
    rows.reserve(list.count() + 2 * categories.count());
    const QString blank = QStringLiteral(" ");
    const QString indent = QStringLiteral("       ");
    // The scratch box stays sorted; only the groups take the shop's order.
    for (const QString& category : inShopOrder(categories.items(), shopOrder)) {
        rows.append(blank);
        rows.append(categoryShown(category));
        for (int i : groups.rowsOf.value(category))
            rows.append(indent + list.at(i).displayLine);
    }
    return rows;
}

void CategoryView::run() {
    MainWindowControls& ui = m_ctx.ui;
    MainWindowState& state = m_ctx.state;
    if (state.yourList.count() == 0) {
        m_ctx.services.messages->inform(MainWindowText::tr("There are no items in Your List."));
        // A list emptied under the view must not keep the view, and the commands it disables,
        // out of the user's reach: the view is hidden all the same.
        if (!isShown())
            return;
    }

    state.categoryView.setStringList({});
    state.scratchCategories.clear();
    const QStringList rows = buildRows(state.yourList, state.scratchCategories, state.shopOrder);

    const bool shown = !isShown();
    if (!shown)
        setCoveredControlsReachable(true);
    ui.categoryViewBox->setVisible(shown);
    if (shown)
        setCoveredControlsReachable(false);
    ui.viewCategoriesButton->setText(shown ? MainWindowText::tr("Hide categories")
                                           : MainWindowText::tr("View categories"));
    // The tooltip at start quotes "Your List"; once the view has been hidden again it does not.
    ui.viewCategoriesButton->setToolTip(shown
                                            ? MainWindowText::tr("Hide Your List by categories.")
                                            : MainWindowText::tr("View Your List by categories."));
    setListCommandsEnabled(!shown);

    state.categoryView.setStringList(rows);

    ui.listNamePanel()->clear();
    ui.positionPanel()->clear();
    emit shownChanged(shown);
}

void CategoryView::setCoveredControlsReachable(bool reachable) {
    if (reachable) {
        for (const auto& [widget, policy] : std::as_const(m_coveredFocusPolicies)) {
            if (widget)
                widget->setFocusPolicy(policy);
        }
        m_coveredFocusPolicies.clear();
        return;
    }
    // The covered controls stay enabled (their commands are not disabled by the view), but the
    // keyboard must not reach what nobody sees.
    QWidget* view = m_ctx.ui.categoryViewBox;
    QWidget* client = view->parentWidget();
    QWidget* focus = client->window()->focusWidget();
    bool focusCovered = false;
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (widget->isWindow() || widget == m_ctx.ui.toolbar ||
            m_ctx.ui.toolbar->isAncestorOf(widget) || widget == view || view->isAncestorOf(widget))
            continue;
        if (widget == focus)
            focusCovered = true;
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        m_coveredFocusPolicies.append({widget, widget->focusPolicy()});
        widget->setFocusPolicy(Qt::NoFocus);
    }
    if (focusCovered)
        view->setFocus();
}

void CategoryView::setListCommandsEnabled(bool enabled) {
    const MainWindowControls& ui = m_ctx.ui;
    for (QPushButton* button :
         {ui.newMasterListButton, ui.openMasterListButton, ui.saveMasterListButton,
          ui.openYourListButton, ui.saveYourListButton})
        button->setEnabled(enabled);
}

} // namespace tallyvan
