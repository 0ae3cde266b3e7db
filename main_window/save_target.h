#pragma once

// The save questions are shared with the tools windows, which sit below the main window.
#include "windows/save_target.h"
