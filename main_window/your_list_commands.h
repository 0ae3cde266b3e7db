#pragma once

#include "main_context.h"

#include <QObject>

namespace tallyvan {

// Open, Save As, Clear, Delete entry and First/Up/Down/Last for Your List.
class YourListCommands : public QObject {
    Q_OBJECT
public:
    explicit YourListCommands(MainContext& ctx, QObject* parent = nullptr);

    void open();        // SSCommand5
    void saveAs();      // SSCommand6
    void clear();       // SSCommand8
    void deleteEntry(); // SSCommand13
    void first();       // SSCommand16
    void up();          // SSCommand18
    void down();        // SSCommand19
    void last();        // SSCommand17

private:
    MainContext& m_ctx;
};

} // namespace tallyvan
