#pragma once

#include "main_context.h"

#include <QObject>

namespace tallyvan {

// New, Open, Save As, Clear, Delete item and Add new item for the Master List.
class MasterListCommands : public QObject {
    Q_OBJECT
public:
    explicit MasterListCommands(MainContext& ctx, QObject* parent = nullptr);

    void newList();     // SSCommand20
    void open();        // SSCommand4
    void saveAs();      // SSCommand3
    void clear();       // SSCommand7
    void deleteItem();  // SSCommand2
    void addNewItem();  // SSCommand10

private:
    MainContext& m_ctx;
};

} // namespace tallyvan
