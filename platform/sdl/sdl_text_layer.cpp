/*
 * Draws text labels as textures over what the renderer has drawn so far. For each label, draw gets
 * a raster from m_Cache, has textureFor bring the label's texture up to date, tints it and copies
 * it into place. A label is known by its index, which picks both its cache entry and its slot in
 * m_Slots. The generation number links the two: a texture is filled again when its slot's number
 * differs from the entry's.
 */
#include "platform/sdl/sdl_text_layer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 and so 128, and 2.0 gives 255.
Uint8 colorByte(float component) {
    if (!(component > 0.0f)) return 0;  // also a component that is no number
    return static_cast<Uint8>(std::lround(std::min(component, 1.0f) * 255.0f));
}

/// Keeps the renderer's clip rectangle as it was found.
class ClipGuard {
  public:
    explicit ClipGuard(SDL_Renderer* renderer)
        : m_Renderer(renderer), m_WasClipped(SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &m_Previous);
    }
    // A null rectangle turns clipping off. The flag is needed because the saved rectangle alone
    // does not tell whether clipping was on.
    ~ClipGuard() { SDL_RenderSetClipRect(m_Renderer, m_WasClipped ? &m_Previous : nullptr); }
    ClipGuard(const ClipGuard&) = delete;
    ClipGuard& operator=(const ClipGuard&) = delete;

  private:
    SDL_Renderer* m_Renderer;
    SDL_bool m_WasClipped;
    SDL_Rect m_Previous{};
};

}  // namespace

SdlTextLayer::SdlTextLayer(SDL_Renderer* renderer, TextRasteriser& rasteriser, Log& log)
    : m_Renderer(renderer), m_Log(log), m_Cache(rasteriser) {}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
SdlTextLayer::~SdlTextLayer() {
    for (Slot& slot : m_Slots) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    }
}

void SdlTextLayer::draw(const CanvasRect& canvas, float canvasWidth, const TextLabels& labels) {
    const float scale = textScaleOf(canvas, canvasWidth);
    // Written so that a scale that is no number also ends here, before the renderer is touched.
    if (!(scale > 0.0f)) return;
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &outputWidth, &outputHeight) != 0) return;
    // A fixed screen shown letterboxed is drawn in its own pixels, which SDL scales to the window.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(m_Renderer, &logicalWidth, &logicalHeight);
    // Only the height is taken over, as it alone is needed to turn y-up positions into SDL's
    // y-down ones.
    if (logicalHeight > 0) outputHeight = logicalHeight;

    const std::vector<TextLabel>& all = labels.labels();
    // Slots are added but never removed, so textures of labels that have gone wait for reuse at
    // the same index.
    if (m_Slots.size() < all.size()) m_Slots.resize(all.size());

    ClipGuard guard(m_Renderer);
    // SDL wants the top edge counted from above: with an output 1920 high, a canvas at y = 100 and
    // 1700 high starts at 1920 - 100 - 1700 = 120.
    const PixelRect clip{snapToPixel(canvas.x),
                         snapToPixel(static_cast<float>(outputHeight) - canvas.y - canvas.height),
                         snapToPixel(canvas.width), snapToPixel(canvas.height)};
    const SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(m_Renderer, &sdlClip);

    for (std::size_t i = 0; i < all.size(); ++i) {
        const LabelRasterCache::Entry* entry = m_Cache.rasterOf(i, all[i], scale);
        // Tested before textureFor, so that a label with nothing to show costs no upload.
        if (!entry || entry->raster.empty() || entry->color.a <= 0.0f) continue;
        SDL_Texture* texture = textureFor(m_Slots[i], *entry);
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, colorByte(entry->color.r), colorByte(entry->color.g),
                               colorByte(entry->color.b));
        SDL_SetTextureAlphaMod(texture, colorByte(entry->color.a));
        const PixelRect place =
            placeRaster(canvas, canvasWidth, outputHeight, canvasPointOf(all[i]), entry->raster);
        const SDL_Rect destination{place.x, place.y, place.width, place.height};
        SDL_RenderCopy(m_Renderer, texture, nullptr, &destination);
    }
}

SDL_Texture* SdlTextLayer::textureFor(Slot& slot, const LabelRasterCache::Entry& entry) {
    // After a failure this returns nullptr until the generation changes. A new slot starts at
    // generation 0 without a texture, so an entry numbered 0 would not be drawn.
    if (slot.generation == entry.generation) return slot.texture;
    const TextRaster& raster = entry.raster;
    // Marked done before trying, so that a raster the renderer cannot take is reported once.
    slot.generation = entry.generation;
    // A raster of the same size is written into the existing texture.
    if (!slot.texture || slot.width != raster.width || slot.height != raster.height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         raster.width, raster.height);
        slot.width = raster.width;
        slot.height = raster.height;
        if (!slot.texture) {
            m_Log.warning("cannot make a texture for the text \"" + entry.text + "\": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        // Drawn pixel for pixel: a smoothing filter would only blur the glyphs.
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeNearest);
    }
    // The last argument is the length of a row in bytes, at 4 bytes per pixel: 400 for a raster
    // 100 wide. The rows must follow each other without padding.
    if (SDL_UpdateTexture(slot.texture, nullptr, raster.pixels.data(), raster.width * 4) != 0) {
        m_Log.warning(std::string("cannot upload a text texture: ") + SDL_GetError());
        // Dropped so that later frames do not draw the label's outdated pixels.
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
        return nullptr;
    }
    ++m_Uploads;
    return slot.texture;
}

}  // namespace platform
