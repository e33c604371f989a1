#pragma once

#include <filesystem>

namespace app {

/// Where the game's sound clips are: the `sounds` folder of the first place the game's assets may
/// be (see platform::assetDirectoryCandidates) that has one; that of the first place when none has.
std::filesystem::path soundDirectory();

}  // namespace app
