#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "framework/ts_sound.h"

namespace app {

/// What is wrong with the clips of the given sounds in `directory`: each one missing, unreadable
/// (not a 48 kHz stereo 16-bit WAV) or empty. Empty when all is well.
std::vector<std::string> findSoundProblems(const std::filesystem::path& directory,
                                           std::span<const Tessel::TsSound> sounds);

/// The sound half of `--check-assets`: reports on standard output; true when every catalogue
/// sound is there.
bool checkSounds(const std::filesystem::path& directory);

}  // namespace app
