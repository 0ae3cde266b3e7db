#pragma once

#include "help_commands.h"

#include <QObject>
#include <QPoint>

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;

namespace tallyvan {

struct MainContext;
class ListBox;
class ListDocument;

// The menu bar's entries the program itself works with, by what they do. Each keeps its form
// name as its objectName.
struct MainWindowActions {
    QMenu* openMenu = nullptr;           // mnuOpen, where the sample lists go too
    QMenu* saveMenu = nullptr;           // mnuSave; Open Recent goes right before it
    QAction* openMasterList = nullptr;   // mnuOpenDrag
    QAction* openYourList = nullptr;     // mnuOpenYour
    QAction* saveMasterListAs = nullptr; // mnuSaveDrag: Save As, with its dialog
    QAction* saveYourListAs = nullptr;   // mnuSaveYour
    // Back to the file each list is tied to, without a dialog (Ctrl+S).
    QAction* saveMasterListBack = nullptr; // mnuSaveBackDrag
    QAction* saveYourListBack = nullptr;   // mnuSaveBackYour
    QAction* print = nullptr;
    QAction* unitsNotesTools = nullptr; // mnuUN
    QAction* exit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* sendToPhone = nullptr;
    QAction* exportYourList = nullptr;
    QAction* copyYourList = nullptr;
    QAction* zoomIn = nullptr;     // mnuZoomIn
    QAction* zoomOut = nullptr;    // mnuZoomOut
    QAction* actualSize = nullptr; // mnuActualSize
};

// The menu bar of the main window, the pop-up menus of the Master List and of Your List, and the
// keyboard ways into them. An entry that does what a button does clicks that button, so entry and
// button always run the same handler, and only while the button is enabled.
class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(MainContext& ctx, QMainWindow& window);

    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* toolsMenu() const { return m_toolsMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    const MainWindowActions& actions() const { return m_actions; }
    QMenu* masterListPopup() const { return m_masterListPopup; } // mnuPopupD
    QMenu* yourListPopup() const { return m_yourListPopup; }     // mnuPopupY
    // The entry with that objectName, in the menu bar or a pop-up; nullptr if there is none.
    QAction* entry(const QString& name) const;
    HelpCommands& helpCommands() { return m_help; }

signals:
    // "&Units/Notes tools" and the Your List pop-up's "Units/notes tools": the tools window at
    // its first tab.
    void unitsNotesToolsRequested();
    // "&Memorized list": the Memorized list window.
    void memorizedListRequested();
    // "&Shop order": the Shop order window.
    void shopOrderRequested();
    void checkOffRequested();
    // Your List to other programs and to a phone.
    void copyYourListRequested();
    void exportYourListRequested();
    void sendToPhoneRequested();
    // The Save entries that write a list back to its own file.
    void saveMasterListBackRequested();
    void saveYourListBackRequested();

public slots:
    // While Your List is shown by categories, File, Edit and Help are out of reach; Tools stays.
    void setCategoryViewShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenuBar(QMainWindow& window);
    void buildPopups(QMainWindow& window);
    void addSharingEntries(QMainWindow& window);
    QAction* addEntry(QMenu* menu, const char* name, const QString& caption);
    QAction* addButtonEntry(QMenu* menu, const char* name, const QString& caption,
                            QPushButton* button);
    QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption);
    void connectList(ListBox* list, QMenu* popup);
    // False when the pop-up may not open now.
    bool popupAt(ListBox* list, QMenu* popup, const QPoint& viewportPos);
    void popupAtCurrentRow(ListBox* list, QMenu* popup);
    void listFocused(ListBox* list);
    // 'Save "Week.yrl"' while the list is tied to a file, "Save Your List…" while it is not.
    void updateSaveBackCaption(QAction* action, const ListDocument& document);

    MainContext& m_ctx;
    HelpCommands m_help;
    MainWindowActions m_actions;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_masterListPopup = nullptr;
    QMenu* m_yourListPopup = nullptr;
    bool m_categoryViewShown = false;
};

} // namespace tallyvan
