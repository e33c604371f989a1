/*
 * Queues finished frames and replays them, oldest first, into one surface that persists between
 * pictures. A picture request draws the queue, then copies the pixels out; labels are drawn on a
 * duplicate by a second software renderer, and leave the surface the next frames build on
 * unchanged. Writing a shot is the same path ending in a PNG file.
 */
#include "platform/headless/frame_shooter.h"

#include <cstring>
#include <stdexcept>

#include "platform/sdl/sdl_text_layer.h"

namespace platform {

FrameShooter::FrameShooter(int screenWidth, int screenHeight, Log& log) : m_Log(log) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_Surface) throw std::runtime_error(std::string("cannot make a picture surface: ") + SDL_GetError());
    m_SdlRenderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_SdlRenderer) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(m_Surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    m_Renderer = std::make_unique<SdlFrameRenderer>(m_SdlRenderer, log, SdlFrameRenderer::Buffer::Output);
}

FrameShooter::~FrameShooter() {
    // Users go before what they use: the frame renderer, then SDL's renderer, then the surface.
    m_Renderer.reset();
    SDL_DestroyRenderer(m_SdlRenderer);
    SDL_FreeSurface(m_Surface);
}

void FrameShooter::frameDone(const RenderFrame& frame) {
    // A clear, or a new frame buffer, hides everything drawn before it.
    if (frame.clear ||
        (!m_Waiting.empty() && frame.frameBufferGeneration != m_Waiting.back().frameBufferGeneration)) {
        // Waiting frames thus share one generation, which is why comparing with the last is
        // enough.
        m_Waiting.clear();
    }
    m_Waiting.push_back(frame);
    m_Canvas = frame.canvas;
    // The 31st waiting frame triggers this; it bounds memory and changes no later picture, as the
    // surface keeps the result.
    if (m_Waiting.size() > k_MaxWaiting) drawWaiting();
}

void FrameShooter::drawWaiting() {
    for (const RenderFrame& frame : m_Waiting)
        m_Renderer->render(frame);
    m_Waiting.clear();
    SDL_RenderFlush(m_SdlRenderer);
}

void FrameShooter::drawLabels(SDL_Surface* target, const TextLabels& labels, float canvasWidth) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        m_Log.error(std::string("cannot draw the text labels: ") + SDL_GetError());
        return;
    }
    if (!m_Rasteriser) m_Rasteriser = std::make_unique<TextRasteriser>(m_Log);
    {
        SdlTextLayer layer(renderer, *m_Rasteriser, m_Log);
        // The text layer counts rows from the bottom.
        const CanvasRect canvas{m_Canvas.x, static_cast<float>(target->h) - m_Canvas.y - m_Canvas.height,
                                m_Canvas.width, m_Canvas.height};
        // On a target 1920 high, a canvas at y 0 with height 1800 is passed with y 120.
        layer.draw(canvas, canvasWidth, labels);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
}

RgbaPicture FrameShooter::picture(const TextLabels* labels, float canvasWidth) {
    drawWaiting();
    SDL_Surface* source = m_Surface;
    SDL_Surface* labelled = nullptr;
    if (labels && canvasWidth > 0.0f) {
        // If the copy fails, the picture comes back without labels.
        labelled = SDL_DuplicateSurface(m_Surface);
        if (labelled) {
            drawLabels(labelled, *labels, canvasWidth);
            source = labelled;
        }
    }
    RgbaPicture picture;
    picture.width = source->w;
    picture.height = source->h;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    SDL_LockSurface(source);
    const auto* pixels = static_cast<const std::uint8_t*>(source->pixels);
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    // The pitch may exceed the packed row, so rows are copied singly.
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(picture.pixels.data() + row * y, pixels + static_cast<std::size_t>(source->pitch) * y,
                    row);
    }
    SDL_UnlockSurface(source);
    if (labelled) SDL_FreeSurface(labelled);
    return picture;
}

bool FrameShooter::writeShot(const std::filesystem::path& path, std::string& error, const TextLabels* labels,
                             float canvasWidth) {
    return writePng(path, picture(labels, canvasWidth), error);
}

}  // namespace platform
