#pragma once

#include "context/main_context.h"
#include "entry_editor.h"

#include <QObject>
#include <QStringList>

namespace tallyvan {

// Copies Master List items into Your List: double-click, Add all, Add selected. Each new entry
// goes through the entry editor's handlings (selection, item field), which apply the Memorized
// list when auto-complete is on.
//
// While a command runs, user input to the program is held off (the pumps still paint and run
// timers), so no other command can change the Master List or Your List under it; a command
// started again from inside one of its own pumps is ignored.
class ItemAdder : public QObject {
    Q_OBJECT
public:
    explicit ItemAdder(MainContext& ctx, QObject* parent = nullptr);

    void masterListDoubleClicked(); // DblClick of masterListBox, and Return on its current row
    void addAll();                  // Click of addAllButton
    void addSelected();             // Click of addSelectedButton

    bool isAdding() const { return m_adding; }
    // How often the double-click and Add all let queued events run between entries (tests use 0).
    ThrottledPump& pump() { return m_pump; }

private:
    class AddInProgress;

    // The selected Master List items as appended to Your List by the double-click and Add
    // selected, before their entries are visited one by one.
    struct SelectedItems {
        QList<int> rows;
        QStringList items;
        int firstNew = 0;
        int expectedCount = 0;
    };

    bool refuseEmptyMasterList();
    // The name of a double-click's step in the Edit menu.
    QString doubleClickStepText() const;
    SelectedItems appendSelectedItems();
    // After events have run: true when something else changed the lists, so the add stops with
    // every appended row given its columns.
    bool cutShort(const SelectedItems& add, int masterCount);
    void appendRows(const QStringList& items, YourListEntry (*makeEntry)(const QString&));
    // Gives the rows of an add cut short their columns, so no entry is left without its item.
    void completeColumns(int firstNew, const QStringList& items);
    // After events have run: false when something else changed the lists, so the add must stop.
    bool listsAsLeft(int masterCount, int yourListCount) const;
    void keepResponsive();

    MainContext& m_ctx;
    ThrottledPump m_pump;
    QElapsedTimer m_sinceResponsivePump;
    bool m_adding = false;
};

} // namespace tallyvan
