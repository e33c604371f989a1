#pragma once

#include "app/options.h"

namespace app {

/// Opens the window and plays until the player quits. Returns the process's exit code.
int runDesktop(const Options& options);

}  // namespace app
