#pragma once

#include "context/main_context.h"
#include "main_window/watched_event_pump.h"

#include <QMainWindow>

#include <memory>

namespace tallyvan {

class CategoryView;
class CheckFileKeeper;
class CheckOffCommands;
class EntryEditor;
class ItemAdder;
class ListFileWatch;
class ListHistories;
class MainMenus;
class MasterListCommands;
class PrintYourList;
class RecentFilesMenu;
class RecoveryKeeper;
class SampleListsMenu;
class StatusBarIndicators;
class ToolWindowCommands;
class YourListCommands;
class YourListSharing;
class ZoomCommands;

// The main window: the Master List on the left, Your List and its entry editor on the right.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const Services& services, const QString& dataDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: working directory, state files into the lists. Run once, before showing.
    void load();
    bool isLoaded() const { return m_loaded; }

    MainContext& context() { return m_ctx; }
    const MainWindowControls& ui() const { return m_ctx.ui; }
    MainWindowState& state() { return m_ctx.state; }

    EntryEditor& entryEditor() { return *m_entryEditor; }
    ItemAdder& itemAdder() { return *m_itemAdder; }
    MasterListCommands& masterListCommands() { return *m_masterListCommands; }
    YourListCommands& yourListCommands() { return *m_yourListCommands; }
    ToolWindowCommands& toolWindowCommands() { return *m_toolWindowCommands; }
    CategoryView& categoryView() { return *m_categoryView; }
    PrintYourList& printYourList() { return *m_printYourList; }
    MainMenus& menus() { return *m_menus; }
    RecentFilesMenu& recentFiles() { return *m_recentFiles; }
    SampleListsMenu& sampleLists() { return *m_sampleLists; }
    ListHistories& histories() { return *m_histories; }
    YourListSharing& yourListSharing() { return *m_yourListSharing; }
    RecoveryKeeper& recoveryKeeper() { return *m_recoveryKeeper; }
    ListFileWatch& listFileWatch() { return *m_listFileWatch; }
    CheckOffCommands& checkOffCommands() { return *m_checkOffCommands; }
    CheckFileKeeper& checkFileKeeper() { return *m_checkFileKeeper; }
    ZoomCommands& zoomCommands() { return *m_zoomCommands; }

signals:
    // The window has closed and the shut-down has run: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    MainContext m_ctx;
    StatusBarIndicators* m_indicators = nullptr;
    bool m_loaded = false;
    bool m_placed = false;
    bool m_closed = false;
    std::unique_ptr<WatchedEventPump> m_pumpWatch;
    std::unique_ptr<ListHistories> m_histories;
    std::unique_ptr<EntryEditor> m_entryEditor;
    std::unique_ptr<ItemAdder> m_itemAdder;
    std::unique_ptr<MasterListCommands> m_masterListCommands;
    std::unique_ptr<YourListCommands> m_yourListCommands;
    std::unique_ptr<ToolWindowCommands> m_toolWindowCommands;
    std::unique_ptr<CategoryView> m_categoryView;
    std::unique_ptr<PrintYourList> m_printYourList;
    std::unique_ptr<YourListSharing> m_yourListSharing;
    MainMenus* m_menus = nullptr;             // a child of the window
    RecentFilesMenu* m_recentFiles = nullptr; // a child of the window
    SampleListsMenu* m_sampleLists = nullptr; // a child of the menus
    ZoomCommands* m_zoomCommands = nullptr;   // a child of the window
    std::unique_ptr<RecoveryKeeper> m_recoveryKeeper;
    std::unique_ptr<ListFileWatch> m_listFileWatch;
    std::unique_ptr<CheckFileKeeper> m_checkFileKeeper;
    std::unique_ptr<CheckOffCommands> m_checkOffCommands;
};

} // namespace tallyvan
