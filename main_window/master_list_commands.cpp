#include "master_list_commands.h"

namespace tallyvan {

// Scaffolding: the commands are being written.
MasterListCommands::MasterListCommands(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx) {}

} // namespace tallyvan
