#pragma once

#include <string_view>

#include "framework/ts_image.h"

namespace Tessel {

/// Images of any name and size for tests, beside the real catalogue. The names must outlive the
/// images (string literals do).
class TsImageCatalogue {
  public:
    static constexpr TsImage Make(std::string_view name, int width, int height) {
        return {name, width, height};
    }
};

}  // namespace Tessel
