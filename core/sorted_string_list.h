#pragma once

#include <QAbstractListModel>
#include <QCollator>
#include <QLocale>
#include <QStringList>

namespace tallyvan {

// The alphabetical order people read in `locale`: its collation, without regard to letter case.
// The C and POSIX locales name no language; they get the language-neutral collation, so accented
// letters still sort with their base letters instead of after z.
QCollator alphabeticalCollator(const QLocale& locale = QLocale());

// A list of texts kept in alphabetical order without regard to letter case, as the Master List
// and the unit, note and category boxes show them. The order is that of the locale in force
// when the list is made. Texts equal but for case keep the order in which they came. Bulk
// filling sorts once instead of inserting one at a time.
class SortedStringList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SortedStringList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_items.size()); }
    const QString& at(int row) const { return m_items.at(row); }
    const QStringList& items() const { return m_items; }

    // Inserts in sorted place and returns the row it took.
    int insert(const QString& text);
    // Replaces everything with `texts`, sorted (one model reset).
    void setItems(QStringList texts);
    // Replaces everything with `other`'s items in its order; sorts only where `other` was made
    // under another locale.
    void setItems(const SortedStringList& other);
    void removeAt(int row);
    void clear();
    // Row of the first item equal to `text` exactly (letter case counts), or -1.
    int indexOfExact(const QString& text) const;

private:
    bool less(const QString& a, const QString& b) const { return m_collator.compare(a, b) < 0; }

    QCollator m_collator;
    QStringList m_items;
};

} // namespace tallyvan
