#pragma once

#include <filesystem>
#include <vector>

namespace platform {

/// Where the generated assets may be, most specific first: the directory `PLATEWISE_ASSETS`
/// names, the build tree's asset directory, `share/platewise` beside the installed program, and
/// the installation prefix's `share/platewise`.
std::vector<std::filesystem::path> assetDirectoryCandidates();

/// The first candidate that holds `file`; the first candidate when none does (so that the
/// message about the missing asset names the place the player would look first).
std::filesystem::path findAssetDirectory(const std::filesystem::path& file);

}  // namespace platform
