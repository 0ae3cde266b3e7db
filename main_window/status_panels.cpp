#include "status_panels.h"

#include "platform/deferred_display.h"

#include <QLabel>

namespace tallyvan {

QString positionPanelText(int index, int count) {
    if (count == 0)
        return QStringLiteral("item 0  of 0");
    return QStringLiteral("item %1 of %2").arg(index + 1).arg(count);
}

void showListName(const MainWindowControls& ui) {
    DisplayDeferral::setText(ui.listNamePanel(),
                             ui.yourListTitle->text() + QStringLiteral(" list"));
}

void showPosition(const MainWindowControls& ui, int index, int count) {
    DisplayDeferral::setText(ui.positionPanel(), positionPanelText(index, count));
}

} // namespace tallyvan
