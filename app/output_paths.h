#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

/// Why the files a run is asked to write (--trace, --audio-out, --shot, --record,
/// --contact-sheet) cannot be written as named, or empty when they can. An output may not be, nor
/// lead to through links or "..", a file the game keeps in one of `dataDirectories` (its store,
/// the store's lock, a kept-aside damaged store, the window's settings), the replay being read,
/// or another output of the same run: writing it would lose the player's records, break the
/// one-copy lock, or mix two outputs. Checked before anything is opened; the message names both.
std::string outputPathConflict(const Options& options,
                               const std::vector<std::filesystem::path>& dataDirectories);

/// Where a path leads: its chain of links followed, made absolute, "." and ".." resolved.
std::filesystem::path resolvedPath(const std::filesystem::path& path);

}  // namespace app
