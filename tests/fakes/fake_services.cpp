// Scaffolding: the scripted fakes are being written.
#include "platform/services.h"
