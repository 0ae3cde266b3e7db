#pragma once

#include "core/entry_identity.h"
#include "core/your_list.h"

#include <QList>
#include <QObject>

namespace tallyvan {

// Which Your List entries are checked off. A check belongs to its entry: it follows the entry as
// rows are added or removed above it, stays through an edit of its amount, unit, note or
// category, and goes when the entry is deleted or takes another item. Opening or reloading a
// list starts with no checks; whoever reads the list puts its checks back by identity.
class CheckMarks : public QObject {
    Q_OBJECT

public:
    explicit CheckMarks(const YourList& list, QObject* parent = nullptr);

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void uncheckAll();

    int checkedCount() const { return m_checkedCount; }
    int count() const { return int(m_checked.size()); }
    QList<int> checkedRows() const;

    // The checked entries by identity, for the check file and for putting checks back after a
    // reload; identities the list does not hold are passed over.
    QList<EntryIdentity> checkedIdentities() const;
    void setCheckedIdentities(const QList<EntryIdentity>& identities);

signals:
    // A row's check changed, by the user or because its entry changed.
    void checkChanged(int row);
    // Any change of which entries are checked, rows moving included: the moment to save them.
    void changed();

private:
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void entriesChanged(int top, int bottom);
    void reset();
    void setRow(int row, bool checked);

    const YourList& m_list;
    QList<bool> m_checked; // one per row
    QStringList m_items;   // each row's item when last seen, to know a row that took another
    int m_checkedCount = 0;
};

} // namespace tallyvan
