/*
 * Draws the listed sprites into a grid sixteen cells wide on an SDL surface in memory and returns
 * its pixels as tightly packed RGBA rows. The drawing function sizes the sheet from the number of
 * entries, then looks up each name, draws the sprite or a red placeholder and writes the captions.
 * Painter does the fills and text through the same software renderer, and the SdlFrameRenderer
 * serves only to supply page textures. The pixels are read once the renderer is flushed, before it
 * and the surface are released.
 */
#include "platform/headless/contact_sheet.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/sdl_frame_renderer.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

constexpr int k_Columns = 16;
constexpr int k_Picture = 200;  // the largest side a picture is shown at
constexpr int k_CellWidth = 220;
constexpr int k_CellHeight = 262;
constexpr int k_Margin = 20;
constexpr float k_TextScale = 2.0f;

struct Painter {
    SDL_Renderer* renderer;

    void fill(int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        const SDL_Rect rect{x, y, w, h};
        SDL_RenderFillRect(renderer, &rect);
    }

    // The last square of a row or column is cut to the area, so a width of 25 gives squares of 10,
    // 10 and 5 and nothing spills past the picture.
    void checkerboard(int x, int y, int w, int h) {
        constexpr int k_Square = 10;
        for (int cy = 0; cy < h; cy += k_Square) {
            for (int cx = 0; cx < w; cx += k_Square) {
                const bool light = ((cx + cy) / k_Square) % 2 == 0;
                const Uint8 v = light ? 0xe6 : 0xc8;
                fill(x + cx, y + cy, std::min(k_Square, w - cx), std::min(k_Square, h - cy), v, v, v);
            }
        }
    }

    // Text from a simple built-in font of line segments, `k_TextScale` times its natural size.
    void text(float x, float y, const std::string& line, SDL_Color colour) {
        // At 64 bytes a quad this holds 1024 quads; the font stops there, so a very long line is
        // cut short. Being static, it is shared by all calls.
        static char buffer[64 * 1024];
        std::string copy = line;
        unsigned char rgba[4] = {colour.r, colour.g, colour.b, colour.a};
        const int quads = stb_easy_font_print(0, 0, copy.data(), rgba, buffer, sizeof buffer);
        std::vector<float> xy;
        std::vector<SDL_Color> colours;
        std::vector<int> indices;
        for (int q = 0; q < quads; ++q) {
            for (int v = 0; v < 4; ++v) {
                float corner[2];
                // A vertex takes 16 bytes, position first; only its x and y are needed, as the
                // colour is passed separately.
                std::memcpy(corner, buffer + (q * 4 + v) * 16, sizeof corner);
                xy.push_back(x + corner[0] * k_TextScale);
                xy.push_back(y + corner[1] * k_TextScale);
                colours.push_back(colour);
            }
            for (int i : {0, 1, 2, 0, 2, 3})
                indices.push_back(q * 4 + i);
        }
        if (quads == 0) return;
        SDL_RenderGeometryRaw(renderer, nullptr, xy.data(), 2 * sizeof(float), colours.data(),
                              sizeof(SDL_Color), nullptr, 0, quads * 4, indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
    }
};

}  // namespace

RgbaPicture drawContactSheet(const std::shared_ptr<Atlas>& atlas, const std::vector<SheetEntry>& entries,
                             Log& log) {
    const int count = static_cast<int>(entries.size());
    // Rounds up, so 17 entries take (17 + 15) / 16 = 2 rows. An empty list still gets one row, for
    // a blank sheet 302 pixels high.
    const int rows = std::max(1, (count + k_Columns - 1) / k_Columns);
    const int width = k_Margin * 2 + k_Columns * k_CellWidth;
    const int height = k_Margin * 2 + rows * k_CellHeight;

    // This format lays bytes out as R, G, B, A on any machine, so rows can be copied out
    // unchanged.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make the sheet: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    {
        // The enclosing block ends this object's life before the renderer it uses is destroyed.
        SdlFrameRenderer pages(renderer, log, SdlFrameRenderer::Buffer::Output);
        Painter paint{renderer};
        paint.fill(0, 0, width, height, 0x3a, 0x3f, 0x48);
        const SDL_Color ink{0xf4, 0xf4, 0xf4, 255};
        const SDL_Color alarm{0xff, 0x50, 0x40, 255};

        for (int i = 0; i < count; ++i) {
            const SheetEntry& entry = entries[static_cast<std::size_t>(i)];
            const int cellX = k_Margin + (i % k_Columns) * k_CellWidth + (k_CellWidth - k_Picture) / 2;
            const int cellY = k_Margin + (i / k_Columns) * k_CellHeight;
            const std::optional<AtlasSprite> found = atlas ? atlas->findSprite(entry.name) : std::nullopt;
            const AtlasSprite sprite = found.value_or(AtlasSprite{});
            // Stays null for an unknown name; a null page texture for a known one is shown as
            // missing too.
            SDL_Texture* texture = found ? pages.pageTexture(atlas, sprite.page) : nullptr;
            const bool sizeRight = found && sprite.width == entry.width && sprite.height == entry.height;

            if (texture) {
                // Shown whole, scaled down to fit the cell but never up, centred.
                const float scale =
                    std::min(1.0f, static_cast<float>(k_Picture) /
                                       static_cast<float>(std::max(sprite.width, sprite.height)));
                // A 400 x 100 sprite gets scale 0.5 and becomes 200 x 50. Adding 0.5 rounds to the
                // nearest pixel, and the minimum of 1 keeps a 1000 x 2 sprite from vanishing.
                const int w = std::max(1, static_cast<int>(static_cast<float>(sprite.width) * scale + 0.5f));
                const int h = std::max(1, static_cast<int>(static_cast<float>(sprite.height) * scale + 0.5f));
                const int x = cellX + (k_Picture - w) / 2;
                const int y = cellY + (k_Picture - h) / 2;
                paint.checkerboard(x, y, w, h);
                const SDL_Rect source{sprite.x, sprite.y, sprite.width, sprite.height};
                const SDL_Rect target{x, y, w, h};
                SDL_RenderCopy(renderer, texture, &source, &target);
            } else {
                paint.fill(cellX, cellY, k_Picture, k_Picture, 0x60, 0x18, 0x18);
                paint.text(static_cast<float>(cellX + 10), static_cast<float>(cellY + 90), "MISSING", alarm);
            }
            const auto textX = static_cast<float>(cellX);
            paint.text(textX, static_cast<float>(cellY + k_Picture + 8), entry.name, texture ? ink : alarm);
            const std::string size = std::to_string(entry.width) + " x " + std::to_string(entry.height);
            // The expected size, red unless the atlas agrees; the actual size follows only for a
            // sprite that was found.
            paint.text(textX, static_cast<float>(cellY + k_Picture + 28), size, sizeRight ? ink : alarm);
            if (found && !sizeRight) {
                const std::string actual =
                    "is " + std::to_string(sprite.width) + " x " + std::to_string(sprite.height);
                paint.text(textX, static_cast<float>(cellY + k_Picture + 48), actual, alarm);
            }
        }
        // SDL may still hold queued draw calls, which must reach the surface before its pixels are
        // read.
        SDL_RenderFlush(renderer);
    }

    RgbaPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    // Row by row, because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y) {
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(width) * 4 * y,
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(surface->pitch) * y,
            static_cast<std::size_t>(width) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return picture;
}

}  // namespace platform
