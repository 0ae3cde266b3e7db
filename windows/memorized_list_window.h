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

// Form9, "Memorized list": shows the Memorized list item by item with what is remembered for
// the item picked, and removes records. It works on a copy made when it loads; every removal is
// made in the Memorized list and in the copy at the same row, so the two stay in step.
class MemorizedListWindow : public QDialog {
    Q_OBJECT
public:
    explicit MemorizedListWindow(MemorizedList& memorized, QWidget* parent = nullptr);
    ~MemorizedListWindow() override;

    void itemClicked();   // Click of List1
    void removeClicked(); // SSCommand2
    void doneClicked();   // SSCommand1

    ListBox* itemList() const { return List1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QLineEdit* associationBox(const char* name, const char* labelName, const QString& caption,
                              int top, Qt::Alignment captionAlignment);

    MemorizedList& m_memorized;
    // The copy: List1 shows its items; amount, unit, note and category are the hidden lists
    // List2 to List5.
    MemorizedCopyModel m_copy;
    bool m_placed = false;

    ListBox* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
};

} // namespace tallyvan
