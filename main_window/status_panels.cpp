#include "status_panels.h"

#include "main_window_text.h"
#include "platform/deferred_display.h"

#include <QLabel>

namespace tallyvan {

QString positionPanelText(int index, int count) {
    if (count == 0) {
        //: The position panel for an empty Your List.
        return MainWindowText::tr("item 0  of 0");
    }
    //: The position panel: the selected entry's number and the number of entries of Your List.
    return MainWindowText::tr("item %1 of %2").arg(index + 1).arg(count);
}

QString listNameText(const QString& title) {
    //: The status bar's list name panel; %1 is the title of Your List.
    return MainWindowText::tr("%1 list").arg(title);
}

void showListName(const MainWindowControls& ui, const QString& title) {
    DisplayDeferral::setText(ui.listNamePanel(), listNameText(title));
}

void showPosition(const MainWindowControls& ui, int index, int count) {
    DisplayDeferral::setText(ui.positionPanel(), positionPanelText(index, count));
}

} // namespace tallyvan
