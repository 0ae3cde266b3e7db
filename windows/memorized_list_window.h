#pragma once

#include <QDialog>
#include <QStringList>
#include <QStringListModel>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvan {

class ListBox;
class MemorizedList;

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
    // The copy: List1 shows the items; the other columns are the hidden lists.
    QStringListModel m_items;
    QStringList m_amounts;    // List2
    QStringList m_units;      // List3
    QStringList m_notes;      // List4
    QStringList m_categories; // List5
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
