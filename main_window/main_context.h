#pragma once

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
class ListBox;
class ScrollBar;
class TextBox;

// Every control of the main window, named as the handlers know them. Owned by the window.
struct MainWindowControls {
    // toolbar
    QFrame* SSPanel2 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* SSCommand20 = nullptr; // new Master List
    QPushButton* SSCommand4 = nullptr;  // open Master List
    QPushButton* SSCommand3 = nullptr;  // save Master List as
    QLabel* Label3 = nullptr;
    QPushButton* SSCommand5 = nullptr;  // open Your List
    QPushButton* SSCommand6 = nullptr;  // save Your List as
    QPushButton* SSCommand11 = nullptr; // print
    QPushButton* SSCommand23 = nullptr; // view categories

    // left: the Master List
    QLabel* Label4 = nullptr; // Master List title
    QCheckBox* Check1 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* SSCommand7 = nullptr;  // clear Master List
    QPushButton* SSCommand1 = nullptr;  // add all
    QPushButton* SSCommand14 = nullptr; // add selected
    ListBox* List1 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* SSCommand10 = nullptr; // add new item
    QPushButton* SSCommand2 = nullptr;  // delete Master List item

    ProgressPanel* SSPanel1 = nullptr; // print progress

    // right: Your List and the entry editor
    QLabel* Label5 = nullptr; // Your List title
    QLabel* Label8 = nullptr;
    TextBox* Text1 = nullptr; // item field, read-only
    QLabel* Label6 = nullptr;
    TextBox* TextBox2 = nullptr;        // amount box
    ScrollBar* HScroll1 = nullptr;      // amount spinner
    QPushButton* SSCommand12 = nullptr; // enter typed changes
    QLabel* Label7 = nullptr;
    ComboBox* Combo1 = nullptr; // unit box
    QLabel* Label14 = nullptr;
    QPushButton* SSCommand22 = nullptr;
    QPushButton* SSCommand9 = nullptr;
    QLabel* Label1 = nullptr;
    ComboBox* Combo2 = nullptr; // note box
    QLabel* Label15 = nullptr;
    QPushButton* SSCommand21 = nullptr;
    QPushButton* SSCommand15 = nullptr;
    QLabel* Label16 = nullptr;
    ComboBox* Combo3 = nullptr; // category box
    QLabel* Label17 = nullptr;
    QPushButton* SSCommand24 = nullptr;
    QPushButton* SSCommand25 = nullptr;
    QLabel* Label9 = nullptr;
    ScrollBar* HScroll2 = nullptr; // Your List scroll bar
    QLabel* Label10 = nullptr;
    QPushButton* SSCommand18 = nullptr; // up
    QPushButton* SSCommand19 = nullptr; // down
    QPushButton* SSCommand16 = nullptr; // first
    QPushButton* SSCommand17 = nullptr; // last
    ListBox* List2 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* SSCommand13 = nullptr; // delete Your List entry
    QPushButton* SSCommand8 = nullptr;  // clear Your List

    // bottom
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panels[8] = {}; // time, date, picture, NUM, CAPS, INS, list name, position
    QLabel* listNamePanel() const { return panels[6]; }
    QLabel* positionPanel() const { return panels[7]; }

    // hidden
    ListBox* List8 = nullptr;   // Your List by categories, shown in place of both lists
    ComboBox* Combo4 = nullptr; // scratch: the distinct categories of Your List, sorted
};

// The lists and flags the main window owns for the whole run.
struct MainWindowState {
    SortedStringList masterList; // List1
    YourList yourList;           // List2 with its five columns
    SortedStringList units;      // Combo1's items
    SortedStringList notes;      // Combo2's items
    SortedStringList categories; // Combo3's items
    MemorizedList memorized;     // List9 to List13

    // The rows of the category view (List8) and the items of the scratch box (Combo4).
    QStringListModel categoryView;
    SortedStringList scratchCategories;

    // -1: no unsaved changes; 0: changed.
    qint16 YourListSaved = -1;
    qint16 MasterListSaved = -1;

    QString UnitsFileLabel;
    QString NotesFileLabel;
    QString CategoryFileLabel;
    bool CategoryListSaved = true;

    QString dataDir; // the program directory, also the working directory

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
};

} // namespace tallyvan
