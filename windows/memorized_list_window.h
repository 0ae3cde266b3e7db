#pragma once

#include "core/memorized_list.h"

#include <QAbstractListModel>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvan {

class ListBox;

// The window's copy of the Memorized list, row for row: the item column is what the list shows,
// the other four are the hidden columns. Copying shares the records' texts with the Memorized
// list until either side changes.
class MemorizedCopyModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MemorizedCopyModel(const QList<MemorizedRecord>& records, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_records(records) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const MemorizedRecord& at(int row) const { return m_records.at(row); }
    void removeAt(int row);

private:
    QList<MemorizedRecord> m_records;
};

// The "Memorized list" window: shows the Memorized list item by item with what is remembered for
// the item picked, and removes records. It works on a copy made when it loads; every removal is
// made in the Memorized list and in the copy at the same row, so the two stay in step.
class MemorizedListWindow : public QDialog {
    Q_OBJECT
public:
    explicit MemorizedListWindow(MemorizedList& memorized, QWidget* parent = nullptr);
    ~MemorizedListWindow() override;

    void itemClicked();   // an item picked in the list
    void removeClicked(); // "Remove item and it's associations"
    void doneClicked();   // "Done"

    ListBox* itemList() const { return m_itemList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QLineEdit* associationField(const char* name, const char* captionName, const QString& caption,
                                int top, Qt::Alignment captionAlignment);

    MemorizedList& m_memorized;
    // The copy: the item list shows its items; each record's amount, unit, note and category stay
    // out of sight until its item is picked.
    MemorizedCopyModel m_copy;
    bool m_placed = false;

    ListBox* m_itemList = nullptr;
    QLineEdit* m_amountField = nullptr;
    QLineEdit* m_unitField = nullptr;
    QLineEdit* m_noteField = nullptr;
    QLineEdit* m_categoryField = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_doneButton = nullptr;
};

} // namespace tallyvan
