#pragma once

namespace tallyvan {

struct MainContext;
class MasterListCommands;
class YourListCommands;

// The closing questions and the state-file writes. Never cancels the close.
void runShutDown(MainContext& ctx, MasterListCommands& masterList, YourListCommands& yourList);

} // namespace tallyvan
