#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScreen;

namespace tallyvan {

class SortedStringList;

// The "Add-in Item" window: the user types new names into the Master List, one after the other.
// It keeps nothing of its own: every Add goes straight into the main window's Master List, marks
// it changed and refreshes the scratch copy "Police".
class AddInItemWindow : public QDialog {
    Q_OBJECT
public:
    // `markChanged` runs after each item added: the Master List then has unsaved changes.
    AddInItemWindow(SortedStringList& masterList, std::function<void()> markChanged,
                    const QString& policePath, MessageBoxes& messages, QWidget* parent = nullptr);

    void addClicked();  // "Add"
    void doneClicked(); // "Done"

    QPlainTextEdit* textBox() const { return m_textBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void centreOnScreen(const QScreen* screen);

    SortedStringList& m_masterList;
    std::function<void()> m_markChanged;
    QString m_policePath;
    MessageBoxes& m_messages;
    // A "Police" that cannot be written is told once for the whole opening of the window, not
    // at every Add while the user is typing one name after the other.
    bool m_scratchFailureTold = false;

    QLabel* m_promptLabel = nullptr;
    QPlainTextEdit* m_textBox = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_doneButton = nullptr;
};

} // namespace tallyvan
