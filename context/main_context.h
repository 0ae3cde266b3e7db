#pragma once

#include "context/list_document.h"
#include "core/check_marks.h"
#include "core/memorized_list.h"
#include "core/sorted_string_list.h"
#include "core/your_list.h"
#include "platform/progress_panel.h"
#include "platform/services.h"

#include <QString>
#include <QStringListModel>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

namespace tallyvan {

class ComboBox;
class ListHistories;
class ListBox;
class ScrollBar;
class TextBox;

// Every control of the main window. Owned by the window; each keeps its form name as its
// objectName, given where the layout creates it.
struct MainWindowControls {
    // toolbar
    QFrame* toolbar = nullptr;
    QLabel* masterListHeading = nullptr;
    QPushButton* newMasterListButton = nullptr;
    QPushButton* openMasterListButton = nullptr;
    QPushButton* saveMasterListButton = nullptr;
    QLabel* yourListHeading = nullptr;
    QPushButton* openYourListButton = nullptr;
    QPushButton* saveYourListButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* viewCategoriesButton = nullptr;

    // left: the Master List
    QLabel* masterListTitle = nullptr;
    QCheckBox* autoCompleteBox = nullptr;
    QLabel* masterListButtonStrip = nullptr; // drawn behind the three buttons above the list
    QPushButton* clearMasterListButton = nullptr;
    QPushButton* addAllButton = nullptr;
    QPushButton* addSelectedButton = nullptr;
    ListBox* masterListBox = nullptr;
    QLabel* masterItemButtonStrip = nullptr; // drawn behind the two buttons below the list
    QPushButton* addNewItemButton = nullptr;
    QPushButton* deleteMasterItemButton = nullptr;

    ProgressPanel* printProgress = nullptr;

    // right: Your List and the entry editor
    QLabel* yourListTitle = nullptr;
    QLabel* itemCaption = nullptr;
    TextBox* itemField = nullptr; // read-only
    QLabel* amountCaption = nullptr;
    TextBox* amountBox = nullptr;
    ScrollBar* amountSpinner = nullptr;
    QPushButton* enterTypedChangesButton = nullptr;
    QLabel* unitCaption = nullptr;
    ComboBox* unitBox = nullptr;
    QLabel* unitButtonStrip = nullptr;
    QPushButton* editUnitsButton = nullptr;
    QPushButton* openUnitsButton = nullptr;
    QLabel* noteCaption = nullptr;
    ComboBox* noteBox = nullptr;
    QLabel* noteButtonStrip = nullptr;
    QPushButton* editNotesButton = nullptr;
    QPushButton* openNotesButton = nullptr;
    QLabel* categoryCaption = nullptr;
    ComboBox* categoryBox = nullptr;
    QLabel* categoryButtonStrip = nullptr;
    QPushButton* editCategoriesButton = nullptr;
    QPushButton* openCategoriesButton = nullptr;
    QLabel* yourListScrollFrame = nullptr; // the border around the scroll bar
    ScrollBar* yourListScrollBar = nullptr;
    QLabel* moveButtonStrip = nullptr;
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;
    QPushButton* moveFirstButton = nullptr;
    QPushButton* moveLastButton = nullptr;
    ListBox* yourListBox = nullptr;
    QLabel* yourEntryButtonStrip = nullptr;
    QPushButton* deleteYourEntryButton = nullptr;
    QPushButton* clearYourListButton = nullptr;

    // bottom
    QStatusBar* statusBar = nullptr;
    QLabel* panels[8] = {}; // time, date, picture, NUM, CAPS, INS, list name, position
    QLabel* listNamePanel() const { return panels[6]; }
    QLabel* positionPanel() const { return panels[7]; }

    // hidden
    ListBox* categoryViewBox = nullptr;     // Your List by categories, shown in place of both lists
    ComboBox* scratchCategoryBox = nullptr; // the distinct categories of Your List, sorted
};

// The lists and flags the main window owns for the whole run.
struct MainWindowState {
    SortedStringList masterList;         // shown by masterListBox
    YourList yourList;                   // the display lines of yourListBox and their five columns
    CheckMarks yourListChecks{yourList}; // which entries are checked off (the Check off window)
    SortedStringList units;              // unitBox's items
    SortedStringList notes;              // noteBox's items
    SortedStringList categories;         // categoryBox's items
    MemorizedList memorized;
    // The categories in the order the user walks through the shop, by name; empty for none.
    // The category view and the grouped printout follow it; the Category List stays sorted.
    QStringList shopOrder;

    // The rows of the category view (categoryViewBox) and the items of the scratch box
    // (scratchCategoryBox).
    QStringListModel categoryView;
    SortedStringList scratchCategories;

    // Each list's title, saved-flag, file and history.
    ListDocument masterListDocument{ListDocument::Kind::MasterList};
    ListDocument yourListDocument{ListDocument::Kind::YourList};

    QString UnitsFileLabel;
    QString NotesFileLabel;
    QString CategoryFileLabel;
    bool CategoryListSaved = true;

    QString dataDir; // the program directory, also the working directory
    // A failed write of the scratch copy "Police" is told once a run: after every delete or
    // undo it would read as if the change itself had failed.
    bool policeFailureTold = false;

    // The print font settings: loaded and changed by the Print Options window, read by printing.
    PrintFont printFont{QString(), false, false, 0};
    // -1 when the Print Options window was cancelled, 0 when it was loaded or left by "Print".
    qint16 PrintCancel = 0;
};

// What every command of the main window works with.
struct MainContext {
    QWidget* window = nullptr;
    Services services;
    MainWindowControls ui;
    MainWindowState state;
    // Records the steps into the histories; none where no main window runs the commands.
    ListHistories* histories = nullptr;
};

} // namespace tallyvan
