#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvan {

class ComboBox;
class FileListBox;
class ListBox;
class SortedStringList;

// What the Categories window works on: the main window's category box with its list, and the
// two values that outlive the window.
struct CategoryLists {
    SortedStringList* categories = nullptr; // the category box's items
    ComboBox* categoryBox = nullptr;
    bool* CategoryListSaved = nullptr;
    QString* CategoryFileLabel = nullptr;
};

// Form7, "Categories": keeps the Category List. Its own list starts from "CatY", not from the
// category box; every change goes to both.
class CategoriesWindow : public QDialog {
    Q_OBJECT
public:
    CategoriesWindow(const Services& services, const QString& dataDir, const CategoryLists& lists,
                     QWidget* parent = nullptr);
    ~CategoriesWindow() override;

    void addClicked();    // SSCommand1 "OK"
    void deleteClicked(); // SSCommand2
    void openClicked();   // SSCommand3
    void doneClicked();   // SSCommand4

    QStringList items() const; // the category list box's items

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape leaves the way the close box does, through the closing question.
    void reject() override;

private:
    void buildWindow();
    void open(bool fromDoubleClick);
    // True when the window may close.
    bool runClosingSequence();
    void focusList();

    Services m_services;
    QString m_dataDir;
    CategoryLists m_lists;
    std::unique_ptr<SortedStringList> m_items; // List1's items
    bool m_placed = false;
    bool m_closed = false;

    QLabel* Label4 = nullptr;
    FileListBox* File1 = nullptr;
    QLineEdit* Text1 = nullptr;
    ListBox* List1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QPushButton* SSCommand4 = nullptr;
};

} // namespace tallyvan
