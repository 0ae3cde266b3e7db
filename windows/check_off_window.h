#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeView;

namespace tallyvan {

class CheckMarks;
class CheckOffModel;
class PhoneSection;
class YourList;

// The list taken to the shop: a window of its own beside the main window, any size, where each
// entry is checked off with one click or Space. Checking never changes Your List; removing the
// checked entries is the main window's command.
class CheckOffWindow : public QWidget {
    Q_OBJECT

public:
    CheckOffWindow(const YourList& list, CheckMarks& checks, std::function<QStringList()> shopOrder,
                   QWidget* parent = nullptr);

    void setListTitle(const QString& title);
    // Removing is off while the main window cannot change Your List (its category view shows).
    void setRemoveAllowed(bool allowed);

    QTreeView* view() const { return m_view; }
    CheckOffModel* model() const { return m_model; }
    QLabel* leftLabel() const { return m_left; }
    QPushButton* uncheckAllButton() const { return m_uncheckAll; }
    QPushButton* removeCheckedButton() const { return m_removeChecked; }
    PhoneSection* phoneSection() const { return m_phone; }

signals:
    void removeCheckedRequested();

private:
    void showCount();
    void rememberPlace();
    void restorePlace();
    void returnToPlace();

    const YourList& m_list;
    CheckMarks& m_checks;
    CheckOffModel* m_model = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_left = nullptr;
    QTreeView* m_view = nullptr;
    QPushButton* m_uncheckAll = nullptr;
    QPushButton* m_removeChecked = nullptr;
    PhoneSection* m_phone = nullptr;
    // Where the cursor stood before the groups were built again: a checked entry moves to the
    // end of its group, and the cursor stays put so the next entry comes under it.
    int m_placeGroup = -1;
    int m_placeRow = -1;
    bool m_removeAllowed = true;
};

} // namespace tallyvan
