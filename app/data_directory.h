#pragma once

#include <filesystem>
#include <string>

#include "platform/system_language.h"

namespace app {

/// The player's data directory: $XDG_DATA_HOME/platewise, or ~/.local/share/platewise.
std::filesystem::path defaultDataDirectory();

/// Makes the data directory when it is missing and checks that the store can be kept in it: empty
/// when it can, else why not ("cannot create ...: File name too long"). Nothing else is written.
std::string dataDirectoryProblem(const std::filesystem::path& directory);

/// The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), for runs without a
/// language given.
platform::Language environmentLanguage();

}  // namespace app
