/*
 * Shrinks a 32-bit Cairo image to half size by averaging blocks of four pixels straight from the
 * two surfaces' memory. It leaves the source as it was and returns a new surface.
 */
#include "tools/art/half_page.h"

#include <algorithm>
#include <cstdint>

namespace art {

cairo_surface_t* halfPage(cairo_surface_t* page) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(page);
    const int width = cairo_image_surface_get_width(page);
    const int height = cairo_image_surface_get_height(page);
    const int halfWidth = (width + 1) / 2;
    const int halfHeight = (height + 1) / 2;
    cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, halfWidth, halfHeight);
    const unsigned char* src = cairo_image_surface_get_data(page);
    const int srcStride = cairo_image_surface_get_stride(page);
    unsigned char* dst = cairo_image_surface_get_data(half);
    const int dstStride = cairo_image_surface_get_stride(half);
    for (int y = 0; y < halfHeight; ++y) {
        const auto* row0 = reinterpret_cast<const std::uint32_t*>(src + (2 * y) * srcStride);
        const auto* row1 = reinterpret_cast<const std::uint32_t*>(src + std::min(2 * y + 1, height - 1) * srcStride);
        auto* out = reinterpret_cast<std::uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < halfWidth; ++x) {
            const int x0 = 2 * x;
            const int x1 = std::min(2 * x + 1, width - 1);
            const std::uint32_t p[4] = {row0[x0], row0[x1], row1[x0], row1[x1]};
            std::uint32_t result = 0;
            // Each of the four premultiplied channels, rounded to nearest.
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds the division by 4: 10, 10, 11, 11 gives 44 / 4 = 11. Four
                // values of 255 give 1022 / 4 = 255, so a channel can't spill into the next one.
                std::uint32_t sum = 2;
                for (std::uint32_t pixel : p)
                    sum += (pixel >> shift) & 0xFF;
                result |= (sum / 4) << shift;
            }
            out[x] = result;
        }
    }
    // Tells Cairo that the pixels were changed behind its back, so that it drops anything cached.
    cairo_surface_mark_dirty(half);
    return half;
}

}  // namespace art
