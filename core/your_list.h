#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace tallyvan {

inline QString uncategorized() {
    return QStringLiteral("Uncategorized");
}

// A category as the views and outputs made for reading show it: the default category in the
// user's language, any other as it is stored. The stored word stays the data (files, grouping,
// sorting, the category box), so a user's own category spelt like the translation stays apart.
QString categoryShown(const QString& stored);

struct YourListEntry {
    QString displayLine;
    QString amount;
    QString unit;
    QString item;
    QString note;
    QString category;

    friend bool operator==(const YourListEntry&, const YourListEntry&) = default;
};

} // namespace tallyvan

// Six QStrings move as plain bytes: growing or pruning a long list shifts memory, not strings.
Q_DECLARE_TYPEINFO(tallyvan::YourListEntry, Q_RELOCATABLE_TYPE);

namespace tallyvan {

// amount, unit and item (those not empty) joined by " - ", then "  (note)" when a note is set.
QString buildDisplayLine(const QString& amount, const QString& unit, const QString& item,
                         const QString& note);

// Your List: every entry holds its display line and its five columns together, so the columns
// can never drift apart. The model shows the display lines (Qt::DisplayRole).
class YourList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit YourList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_entries.size()); }
    const YourListEntry& at(int i) const { return m_entries.at(i); }
    const QList<YourListEntry>& entries() const { return m_entries; }

    void append(const YourListEntry& entry);
    // Bulk append (opening a file): one model notification for all rows.
    void appendMany(const QList<YourListEntry>& entries);
    // The same, taking the entries over: an open list takes the file's entries without copying.
    void appendMany(QList<YourListEntry>&& entries);
    void store(int i, const YourListEntry& entry);
    // Puts `entries` in place of the `count` rows from `first`: rows present on both sides are
    // stored, the rest removed or inserted, each in one notification.
    void replaceRows(int first, int count, const QList<YourListEntry>& entries);
    void remove(int i);
    void clear();

signals:
    // Row `i` is about to take a new value through store(): its old value can still be read.
    void entryAboutToChange(int i);

private:
    QList<YourListEntry> m_entries;
};

} // namespace tallyvan
