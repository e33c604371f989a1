#pragma once

#include "app/options.h"

namespace app {

/// Plays `options.frames` frames without window or sound and writes the trace. Returns the
/// process's exit code.
int runHeadless(const Options& options);

}  // namespace app
