#pragma once

#include <filesystem>
#include <functional>

#include "app/replay/replay_file.h"

class Game;

namespace server {

/// Plays a replay headless as the game's own headless run plays it (the same platform, the same
/// start, the same frame loop), without trace, pictures or sound output, and hands the game to
/// `afterFrame` after every frame; play stops when that answers true, or after `maxFrames` frames.
/// The store is a fresh one in `storeDirectory`. Answers the last frame played.
int playReplay(const app::Replay& replay, int maxFrames, const std::filesystem::path& storeDirectory,
               const std::function<bool(int frame, const Game& game)>& afterFrame);

}  // namespace server
