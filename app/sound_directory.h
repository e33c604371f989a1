#pragma once

#include <filesystem>

namespace app {

/// Where the game's sound clips are: `assets/sounds` beside the directory of the program (as the
/// build tree lays it out), or else the build tree in which the program was built.
std::filesystem::path soundDirectory();

}  // namespace app
