/*
 * Folds all seven style fields into one hash by XOR, so their order is irrelevant and different
 * styles may collide.
 */
#include "framework/ts_style.h"

#include <functional>

namespace Tessel {

std::size_t TsStyle::Hash() const {
    return std::hash<int>{}(CircleResolution) ^ HashOf(Color) ^ std::hash<int>{}(FontSize) ^
           std::hash<float>{}(LineWidth) ^ static_cast<std::size_t>(LineCap) ^
           static_cast<std::size_t>(RectAnchor) ^ static_cast<std::size_t>(StringAnchor);
}

}  // namespace Tessel
