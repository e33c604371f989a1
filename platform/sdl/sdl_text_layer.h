#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/log/log.h"
#include "platform/text/label_raster_cache.h"
#include "platform/text/text_placement.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// Draws the scene's text labels over a frame with any SDL renderer: the desktop window's, or a
/// software renderer on an SDL_Surface for screenshots. One texture per label, uploaded again
/// only when the label's raster changed. The layer belongs to one renderer for its whole life.
class SdlTextLayer {
  public:
    SdlTextLayer(SDL_Renderer* renderer, TextRasteriser& rasteriser, Log& log);
    ~SdlTextLayer();
    SdlTextLayer(const SdlTextLayer&) = delete;
    SdlTextLayer& operator=(const SdlTextLayer&) = delete;

    /// Draws every label with text into `canvas` (pixels of the renderer's output, origin
    /// bottom-left, y up), a canvas `canvasWidth` units wide, clipped to the canvas.
    void draw(const CanvasRect& canvas, float canvasWidth, const TextLabels& labels);

    /// How many times a texture has been filled since construction.
    int uploads() const { return m_Uploads; }

  private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t generation = 0;
    };

    /// The slot's texture holding `entry`'s raster, or nullptr when the renderer cannot hold it.
    SDL_Texture* textureFor(Slot& slot, const LabelRasterCache::Entry& entry);

    SDL_Renderer* m_Renderer;
    Log& m_Log;
    LabelRasterCache m_Cache;
    std::vector<Slot> m_Slots;
    int m_Uploads = 0;
};

}  // namespace platform
