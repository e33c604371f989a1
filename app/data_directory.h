#pragma once

#include <filesystem>

#include "platform/system_language.h"

namespace app {

/// The player's data directory: $XDG_DATA_HOME/platewise, or ~/.local/share/platewise.
std::filesystem::path defaultDataDirectory();

/// The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), for runs without a
/// language given.
platform::Language environmentLanguage();

}  // namespace app
