#pragma once

#include "app/options.h"

namespace app {

/// Plays `options.replayPath` in the window at the game's own pace, with sound, as a headless run
/// plays it: the same clock, screen, language and store, the same touches frame by frame. The
/// window's own clicks and touches are ignored; Escape or closing the window ends it, and so does
/// the frame `options.frames` when given. Returns the process's exit code.
int watchReplay(const Options& options);

}  // namespace app
