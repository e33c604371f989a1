#pragma once

#include <string>

namespace platform {

/// Opens a web address in the player's browser. Never goes through a shell.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace platform
