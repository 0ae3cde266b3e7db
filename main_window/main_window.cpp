#include "main_window.h"

#include "entry_editor.h"
#include "item_adder.h"
#include "master_list_commands.h"
#include "shut_down.h"
#include "your_list_commands.h"

#include <QCloseEvent>

namespace tallyvan {

// Scaffolding: the layout and the load step are being written.
MainWindow::MainWindow(const Services& services, const QString& dataDir, QWidget* parent)
    : QMainWindow(parent) {
    m_ctx.window = this;
    m_ctx.services = services;
    m_ctx.state.dataDir = dataDir;
    m_entryEditor = std::make_unique<EntryEditor>(m_ctx);
    m_itemAdder = std::make_unique<ItemAdder>(m_ctx);
    m_masterListCommands = std::make_unique<MasterListCommands>(m_ctx);
    m_yourListCommands = std::make_unique<YourListCommands>(m_ctx);
}

MainWindow::~MainWindow() = default;

void MainWindow::load() {}

void MainWindow::closeEvent(QCloseEvent* event) {
    runShutDown(m_ctx, *m_masterListCommands, *m_yourListCommands);
    event->accept();
}

} // namespace tallyvan
