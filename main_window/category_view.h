#pragma once

#include "context/main_context.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <utility>

namespace tallyvan {

// Your List grouped under its categories (categoryViewBox), shown in place of both lists and hidden
// again by the same toolbar button (viewCategoriesButton). The rows are a picture of Your List at
// the moment of the click; they do not follow later changes. While the view is shown, the
// controls under it cannot take the keyboard focus.
class CategoryView : public QObject {
    Q_OBJECT
public:
    explicit CategoryView(MainContext& ctx, QObject* parent = nullptr);

    // viewCategoriesButton: rebuilds the rows and switches between shown and hidden.
    void run();
    bool isShown() const;

    // The rows of categoryViewBox for `list`, and the distinct categories (sorted) into
    // `categories`: for each category a blank row (one space), the category, then its entries
    // indented by seven spaces in Your List order. The groups follow `shopOrder` when it is set,
    // alphabetical order otherwise.
    static QStringList buildRows(const YourList& list, SortedStringList& categories,
                                 const QStringList& shopOrder = {});

signals:
    // After each switch. The menus that create, open or save a list follow it: they are
    // disabled while the view is shown.
    void shownChanged(bool shown);

private:
    void setListCommandsEnabled(bool enabled);
    // Takes the controls under the view out of the keyboard's reach, or gives them back.
    void setCoveredControlsReachable(bool reachable);

    MainContext& m_ctx;
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_coveredFocusPolicies;
};

} // namespace tallyvan
