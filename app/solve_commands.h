#pragma once

#include "app/options.h"

namespace app {

/// The puzzle solver's commands: --solve, --solve-board and --stage-of-day (see --help). Returns
/// the exit code: 0 solved, 1 not within the bound, 2 bad input.
int runSolveCommand(const Options& options);

}  // namespace app
