#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The address to hand to the browser for `address`. An address with a scheme ("https://…",
/// "file://…") is used as it is. One without names a page that ships with the game, relative to
/// the asset directories (`privacy/en.html`), or is an absolute file path: it becomes the file://
/// address of the first of `directories` that holds it (of the file itself when absolute), or
/// nothing when there is no such file.
std::optional<std::string> browserAddress(const std::string& address,
                                          const std::vector<std::filesystem::path>& directories);

}  // namespace platform
