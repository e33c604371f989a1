#pragma once

#include <filesystem>
#include <vector>

namespace platform {

/// Where the generated assets may be, most specific first: the directory `PLATEWISE_ASSETS`
/// names, the build tree's asset directory, `share/platewise` beside the installed program, and
/// the installation prefix's `share/platewise`.
std::vector<std::filesystem::path> assetDirectoryCandidates();

/// Where the assets belong when none are found, for the message that says so: the directory
/// `PLATEWISE_ASSETS` names, the build tree's for a program run from it, else the installed
/// game's `share/platewise` beside its `bin`.
std::filesystem::path expectedAssetDirectory();

/// The first candidate that holds `file`; `expectedAssetDirectory()` when none does.
std::filesystem::path findAssetDirectory(const std::filesystem::path& file);

}  // namespace platform
