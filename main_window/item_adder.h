#pragma once

#include "entry_editor.h"
#include "main_context.h"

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

    void masterListDoubleClicked(); // DblClick of List1
    void addAll();                  // Click of SSCommand1
    void addSelected();             // Click of SSCommand14

    bool isAdding() const { return m_adding; }
    // How often the double-click and Add all let queued events run between entries (tests use 0).
    ThrottledPump& pump() { return m_pump; }

private:
    class AddInProgress;

    bool refuseEmptyMasterList();
    QStringList selectedMasterItems(QList<int>* rows) const;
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
