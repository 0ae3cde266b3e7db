#include "main_window/check_off_commands.h"

#include "main_window/main_window_text.h"
#include "main_window/phone_check_off.h"
#include "main_window/your_list_commands.h"
#include "windows/check_off_model.h"
#include "windows/check_off_window.h"

#include <QWidget>

namespace tallyvan {

CheckOffCommands::CheckOffCommands(MainContext& ctx, YourListCommands& yourList,
                                   std::function<bool()> busy, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_yourList(yourList),
      m_phone(std::make_unique<PhoneCheckOff>(ctx, std::move(busy))) {}

CheckOffCommands::~CheckOffCommands() {
    // The server ends with the program, before the window and the list it serves.
    m_phone.reset();
    delete m_window.data();
}

void CheckOffCommands::show() {
    if (!m_window) {
        MainWindowState& state = m_ctx.state;
        // A window of its own, not owned by the main window: it may stand beside it or fill
        // another screen, and the main window keeps its fixed size.
        m_window = new CheckOffWindow(state.yourList, state.yourListChecks,
                                      [&state] { return state.shopOrder; });
        m_window->setListTitle(state.yourListDocument.title());
        connect(&state.yourListDocument, &ListDocument::titleChanged, m_window.data(),
                &CheckOffWindow::setListTitle);
        connect(m_window.data(), &CheckOffWindow::removeCheckedRequested, this,
                &CheckOffCommands::removeChecked);
        m_window->setRemoveAllowed(!m_categoryViewShown);
        m_phone->attach(m_window->phoneSection());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void CheckOffCommands::setCategoryViewShown(bool shown) {
    m_categoryViewShown = shown;
    if (m_window)
        m_window->setRemoveAllowed(!shown);
}

void CheckOffCommands::removeChecked() {
    if (m_categoryViewShown)
        return;
    const QList<int> rows = m_ctx.state.yourListChecks.checkedRows();
    if (rows.isEmpty())
        return;
    m_yourList.removeEntries(rows, MainWindowText::tr("Remove checked"));
}

void CheckOffCommands::shopOrderChanged() {
    if (m_window)
        m_window->model()->rebuild();
}

} // namespace tallyvan
