/*
 * Hands out the framework's full list of pictures as the catalogue to check.
 */
#include "app/checks/asset_tools.h"

namespace app {

std::span<const Tessel::TsImage> catalogueImages() {
    return Tessel::TsImage::All();
}

}  // namespace app
