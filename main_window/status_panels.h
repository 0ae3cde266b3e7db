#pragma once

#include "context/main_context.h"

#include <QString>

namespace tallyvan {

// The two status bar panels that describe Your List: its name and where the selection stands.

// "item 3 of 7" for index 2 of 7 entries; an empty list reads "item 0  of 0" (the zero keeps a
// space of its own, so two spaces stand before "of").
QString positionPanelText(int index, int count);

// The list name panel's text: the Your List title followed by " list".
QString listNameText(const QString& title);
void showListName(const MainWindowControls& ui, const QString& title);
void showPosition(const MainWindowControls& ui, int index, int count);

} // namespace tallyvan
