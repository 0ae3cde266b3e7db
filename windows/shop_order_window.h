#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallyvan {

// The "Shop order" window: the categories of the Category List in the order the user walks through
// the shop, rearranged by the Move up / Move down buttons, Alt+Up / Alt+Down or by dragging, and
// put back in alphabetical order by "Alphabetical". Nothing changes until OK; Cancel, Escape and
// the close box leave the order as it was.
class ShopOrderWindow : public QDialog {
    Q_OBJECT
public:
    // `categories`: the Category List; `order`: the shop order in force (empty for none).
    ShopOrderWindow(const QStringList& categories, const QStringList& order,
                    QWidget* parent = nullptr);

    // The order to keep once the window was left by OK: empty for alphabetical order.
    QStringList order() const;
    // The category names as the list shows them now, first to last.
    QStringList shownNames() const;

    void moveUpClicked();
    void moveDownClicked();
    void alphabeticalClicked();

    QListWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void fill(const QStringList& names);
    void moveCurrent(int by);
    void updateButtons();

    QStringList m_alphabetical; // what the list shows without an order
    // The order the window started from; emptied by "Alphabetical", so names of other category
    // lists are forgotten with it.
    QStringList m_previous;
    bool m_arranged = false; // the user moved a category since the window opened or was reset
    bool m_placed = false;

    QLabel* m_caption = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_moveUpButton = nullptr;
    QPushButton* m_moveDownButton = nullptr;
    QPushButton* m_alphabeticalButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace tallyvan
