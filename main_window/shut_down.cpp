#include "shut_down.h"

namespace tallyvan {

// Scaffolding: the closing sequence is being written.
void runShutDown(MainContext&, MasterListCommands&, YourListCommands&) {}

} // namespace tallyvan
