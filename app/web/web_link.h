#pragma once

#include <string>

namespace app {

/// The replay text of the link the page handed over last (web_link_exports.cpp), for the watch
/// and the test run to read as the game's one reader reads every replay.
const std::string& takenLinkText();

}  // namespace app
