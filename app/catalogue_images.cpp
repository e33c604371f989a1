#include "app/asset_tools.h"

namespace app {

// The catalogue's entries arrive with the art; until then there is nothing to check.
std::span<const Tessel::TsImage> catalogueImages() {
    return {};
}

}  // namespace app
