/*
 * Turns a finished packing into PNG pages, one page at a time. Each sprite placed on the page is
 * painted on a small surface of its own, checked for drawing errors, copied to its place with its
 * border pixels repeated, and then shown to the observer. Once the page is full, a half-size copy
 * is derived from it and both are written. A failed sprite or write throws, and pages written
 * before it stay on disk.
 */
#include "tools/art/atlas_writer.h"

#include "tools/art/half_page.h"
#include "tools/art/png_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace art {
namespace {

// Copies a sprite's pixels onto the page and repeats its outermost pixels `extrude` times around it.
void blitExtruded(cairo_surface_t* sprite, cairo_surface_t* page, const Placement& place, int extrude) {
    // Cairo may still hold pending drawing, so both surfaces are flushed before their memory is
    // touched directly.
    cairo_surface_flush(sprite);
    cairo_surface_flush(page);
    const unsigned char* src = cairo_image_surface_get_data(sprite);
    const int srcStride = cairo_image_surface_get_stride(sprite);
    unsigned char* dst = cairo_image_surface_get_data(page);
    const int dstStride = cairo_image_surface_get_stride(page);
    const int pageW = cairo_image_surface_get_width(page);
    const int pageH = cairo_image_surface_get_height(page);
    // The loops cover the sprite plus the ring, and clamping maps ring positions to the nearest
    // edge pixel. With a width of 4 and an extrude of 2, dx runs from -2 to 5 and reads columns 0,
    // 0, 0, 1, 2, 3, 3, 3.
    for (int dy = -extrude; dy < place.h + extrude; ++dy) {
        const int sy = std::clamp(dy, 0, place.h - 1);
        const int py = place.y + dy;
        // A ring that reaches past the page's edge is cut off there.
        if (py < 0 || py >= pageH) continue;
        const auto* srcRow = reinterpret_cast<const std::uint32_t*>(src + sy * srcStride);
        auto* dstRow = reinterpret_cast<std::uint32_t*>(dst + py * dstStride);
        for (int dx = -extrude; dx < place.w + extrude; ++dx) {
            const int px = place.x + dx;
            if (px < 0 || px >= pageW) continue;
            dstRow[px] = srcRow[std::clamp(dx, 0, place.w - 1)];
        }
    }
    // Tells cairo that the pixels changed behind its back, so later reads do not use stale
    // content.
    cairo_surface_mark_dirty(page);
}

}  // namespace

std::vector<std::string> writeAtlasPages(const PackResult& packing, const PackSettings& settings,
                                         const SpritePainter& paint, const SpriteObserver& observe,
                                         const std::filesystem::path& directory) {
    std::vector<std::string> files;
    for (std::size_t page = 0; page < packing.pageWidths.size(); ++page) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing.pageWidths[page],
                                                              packing.pageHeights[page]);
        for (std::size_t i = 0; i < packing.placements.size(); ++i) {
            const Placement& place = packing.placements[i];
            if (place.page != static_cast<int>(page)) continue;
            cairo_surface_t* sprite = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place.w, place.h);
            cairo_t* cr = cairo_create(sprite);
            paint(i, cr);
            // A cairo context keeps its first error, so one look after painting covers every call,
            // but it must come before the context is destroyed.
            const cairo_status_t status = cairo_status(cr);
            cairo_destroy(cr);
            if (status != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(sprite);
                cairo_surface_destroy(surface);
                throw std::runtime_error(std::string("drawing sprite ") + std::to_string(i) +
                                         " failed: " + cairo_status_to_string(status));
            }
            blitExtruded(sprite, surface, place, settings.extrude);
            // The observer is optional and gets the sprite without its ring; the surface is
            // released right afterwards.
            if (observe) observe(i, sprite);
            cairo_surface_destroy(sprite);
        }
        const std::string name = "atlas_" + std::to_string(page) + ".png";
        const std::filesystem::path file = directory / name;
        // Taken only after all of the page's sprites are copied, so the half page includes their
        // rings.
        cairo_surface_t* half = halfPage(surface);
        try {
            writePng(surface, file);
            writePng(half, directory / ("half_" + std::to_string(page) + ".png"));
        } catch (...) {
            cairo_surface_destroy(half);
            cairo_surface_destroy(surface);
            throw;
        }
        cairo_surface_destroy(half);
        cairo_surface_destroy(surface);
        files.push_back(name);
    }
    return files;
}

}  // namespace art
