// Scaffolding: the splash window is being written.
#include "platform/services.h"
