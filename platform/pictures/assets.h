#pragma once

#include <memory>
#include <string_view>

#include "platform/pictures/atlas.h"

namespace platform {

/// The game's built-in assets, found by name.
class Assets {
  public:
    virtual ~Assets() = default;
    /// The sprite atlas stored under `name`, or nothing when there is none (reported once).
    virtual std::shared_ptr<Atlas> openAtlas(std::string_view name) = 0;
};

}  // namespace platform
