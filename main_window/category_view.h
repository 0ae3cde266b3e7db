#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QStringList>

namespace tallyvan {

// Your List grouped under its categories (categoryViewBox), shown in place of both lists and hidden
// again by the same toolbar button (viewCategoriesButton). The rows are a picture of Your List at
// the moment of the click; they do not follow later changes.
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

    MainContext& m_ctx;
};

} // namespace tallyvan
