#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A run of text in device pixels: RGBA bytes, straight (not premultiplied) alpha, rows top to
/// bottom without padding. The raster holds the ink only; `originX`/`originY` place its top-left
/// pixel relative to the top-left corner of the text's box.
struct TextRaster {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t alphaAt(int x, int y) const {
        return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
    }
};

}  // namespace platform
