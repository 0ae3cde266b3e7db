#pragma once

#include "main_context.h"

#include <QMainWindow>

#include <memory>

namespace tallyvan {

class EntryEditor;
class ItemAdder;
class MasterListCommands;
class YourListCommands;

// Form13: the Master List on the left, Your List and its entry editor on the right.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const Services& services, const QString& dataDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: working directory, state files into the lists. Run once, before showing.
    void load();

    MainContext& context() { return m_ctx; }
    const MainWindowControls& ui() const { return m_ctx.ui; }
    MainWindowState& state() { return m_ctx.state; }

    EntryEditor& entryEditor() { return *m_entryEditor; }
    ItemAdder& itemAdder() { return *m_itemAdder; }
    MasterListCommands& masterListCommands() { return *m_masterListCommands; }
    YourListCommands& yourListCommands() { return *m_yourListCommands; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainContext m_ctx;
    std::unique_ptr<EntryEditor> m_entryEditor;
    std::unique_ptr<ItemAdder> m_itemAdder;
    std::unique_ptr<MasterListCommands> m_masterListCommands;
    std::unique_ptr<YourListCommands> m_yourListCommands;
};

} // namespace tallyvan
