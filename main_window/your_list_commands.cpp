#include "your_list_commands.h"

namespace tallyvan {

// Scaffolding: the commands are being written.
YourListCommands::YourListCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {}

} // namespace tallyvan
