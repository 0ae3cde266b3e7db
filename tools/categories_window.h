#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <functional>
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

// The "Categories" window: keeps the Category List. Its own list starts from "CatY", not from the
// category box; every change goes to both.
class CategoriesWindow : public QDialog {
    Q_OBJECT
public:
    CategoriesWindow(const Services& services, const QString& dataDir, const CategoryLists& lists,
                     QWidget* parent = nullptr);
    ~CategoriesWindow() override;

    void addClicked();    // the "OK" button beside the entry field
    void deleteClicked(); // "Delete highlighted category"
    void openClicked();   // "Open highlighted category list"
    void doneClicked();   // "Done"

    QStringList items() const; // the category list box's items

    // Shows the "Shop order" button below the saved lists, which runs `command`. Without one the
    // window has no such button.
    void setShopOrderCommand(std::function<void()> command);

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
    std::unique_ptr<SortedStringList> m_items; // the category list box's items
    bool m_placed = false;
    bool m_closed = false;

    QLabel* m_fileNameLabel = nullptr; // "Category list currently open:"
    FileListBox* m_savedListsBox = nullptr;
    QLineEdit* m_categoryEntryField = nullptr;
    ListBox* m_categoryListBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_doneButton = nullptr;
    QPushButton* m_shopOrderButton = nullptr;
    std::function<void()> m_shopOrderCommand;
};

} // namespace tallyvan
