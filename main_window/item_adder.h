#pragma once

#include "main_context.h"

#include <QObject>

namespace tallyvan {

// Copies Master List items into Your List: double-click, Add all, Add selected.
class ItemAdder : public QObject {
    Q_OBJECT
public:
    explicit ItemAdder(MainContext& ctx, QObject* parent = nullptr);

    void masterListDoubleClicked(); // DblClick of List1
    void addAll();                  // Click of SSCommand1
    void addSelected();             // Click of SSCommand14

private:
    MainContext& m_ctx;
};

} // namespace tallyvan
