#include "platform/sdl/sdl_frame_renderer.h"

#include <array>
#include <cmath>
#include <string>

namespace platform {
namespace {

Uint8 channel(float value) {
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return static_cast<Uint8>(std::lround(clamped * 255.0f));
}

void setDrawColor(SDL_Renderer* renderer, const RenderColor& c) {
    SDL_SetRenderDrawColor(renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The whole pixels the canvas rectangle covers; its edges fall on pixel boundaries unless the
// fit is fractional, where rounding keeps neighbouring rectangles from overlapping.
SDL_Rect pixelRect(const RenderRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, Log& log, Buffer buffer)
    : m_Renderer(renderer), m_Log(log), m_Buffer(buffer), m_Textures(renderer, log) {}

SdlFrameRenderer::~SdlFrameRenderer() {
    m_Residency.releaseAll();
    if (m_FrameBuffer) SDL_DestroyTexture(m_FrameBuffer);
}

PageTextures::Load SdlFrameRenderer::Textures::loadPage(Atlas& atlas, int index) {
    // The pixels go as soon as they are a texture: this is their only holder.
    const std::shared_ptr<const AtlasPage> decoded = atlas.page(index);
    if (!decoded) return Load::Failed;  // the atlas has said why
    const AtlasPage& pixels = *decoded;
    if (pages.size() <= static_cast<std::size_t>(index)) pages.resize(static_cast<std::size_t>(index) + 1);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
        log.error("cannot make a texture of atlas page " + std::to_string(index) + ": " + SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return Load::Failed;
    }
    // Straight alpha; smooth when the canvas is scaled to the screen.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages[static_cast<std::size_t>(index)] = {texture, static_cast<float>(pixels.width),
                                              static_cast<float>(pixels.height)};
    return Load::Ready;
}

void SdlFrameRenderer::Textures::releasePage(int index) {
    Page& page = pages[static_cast<std::size_t>(index)];
    if (page.texture) SDL_DestroyTexture(page.texture);
    page = Page{};
}

SDL_Texture* SdlFrameRenderer::pageTexture(const std::shared_ptr<Atlas>& atlas, int index) {
    m_Residency.useAtlas(atlas);
    m_Residency.require({index});
    return m_Residency.resident(index) ? m_Textures.pages[static_cast<std::size_t>(index)].texture : nullptr;
}

void SdlFrameRenderer::prepareBuffer(const RenderFrame& frame) {
    const bool fresh = frame.frameBufferGeneration != m_Generation || frame.screenWidth != m_Width ||
                       frame.screenHeight != m_Height;
    if (m_Buffer == Buffer::Texture) {
        if (fresh) {
            if (m_FrameBuffer) SDL_DestroyTexture(m_FrameBuffer);
            m_FrameBuffer =
                SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  std::max(1, frame.screenWidth), std::max(1, frame.screenHeight));
            if (!m_FrameBuffer) m_Log.error(std::string("cannot make the frame buffer: ") + SDL_GetError());
        }
        SDL_SetRenderTarget(m_Renderer, m_FrameBuffer);
    }
    if (fresh) {
        // A new buffer shows the outside colour until the game draws on its canvas.
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        setDrawColor(m_Renderer, frame.outside);
        SDL_RenderClear(m_Renderer);
        m_Generation = frame.frameBufferGeneration;
        m_Width = frame.screenWidth;
        m_Height = frame.screenHeight;
    }
}

void SdlFrameRenderer::render(const RenderFrame& frame) {
    m_GeometryCalls = 0;
    prepareBuffer(frame);
    if (m_Buffer == Buffer::Texture && !m_FrameBuffer) return;

    const SDL_Rect canvas = pixelRect(frame.canvas);
    SDL_RenderSetClipRect(m_Renderer, &canvas);
    if (frame.clear) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        setDrawColor(m_Renderer, frame.background);
        SDL_RenderFillRect(m_Renderer, &canvas);
    }
    const std::size_t batches = batchByPage(frame.quads, m_Batches);
    // Every page the frame lacks is decoded at once, in parallel where the atlas can.
    m_Residency.useAtlas(frame.atlas);
    m_Residency.requireBatchPages(m_Batches, batches);
    for (std::size_t i = 0; i < batches; ++i) {
        const RenderBatch& batch = m_Batches[i];
        if (m_Residency.resident(batch.page))
            drawBatch(m_Textures.pages[static_cast<std::size_t>(batch.page)].texture, batch);
    }
    m_Residency.endFrame();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    if (m_Buffer == Buffer::Texture) SDL_SetRenderTarget(m_Renderer, nullptr);
}

void SdlFrameRenderer::drawBatch(SDL_Texture* texture, const RenderBatch& batch) {
    const Textures::Page& page = m_Textures.pages[static_cast<std::size_t>(batch.page)];
    const std::size_t quadCount = batch.quads.size();
    m_Xy.clear();
    m_Uv.clear();
    m_Indices.clear();
    if (m_Colors.size() < quadCount * 4) m_Colors.resize(quadCount * 4, SDL_Color{255, 255, 255, 255});

    int base = 0;
    for (const RenderQuad* q : batch.quads) {
        const std::array<float, 8> uv = pageCoordinates(*q, page.width, page.height);
        for (int i = 0; i < 4; ++i) {
            m_Xy.push_back(q->corners[i].x);
            m_Xy.push_back(q->corners[i].y);
            m_Uv.push_back(uv[i * 2]);
            m_Uv.push_back(uv[i * 2 + 1]);
        }
        for (int i : {0, 1, 2, 0, 2, 3})
            m_Indices.push_back(base + i);
        base += 4;
    }
    SDL_RenderGeometryRaw(m_Renderer, texture, m_Xy.data(), 2 * sizeof(float), m_Colors.data(),
                          sizeof(SDL_Color), m_Uv.data(), 2 * sizeof(float), base, m_Indices.data(),
                          static_cast<int>(m_Indices.size()), sizeof(int));
    ++m_GeometryCalls;
}

void SdlFrameRenderer::show() {
    if (m_Buffer != Buffer::Texture || !m_FrameBuffer) return;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderCopy(m_Renderer, m_FrameBuffer, nullptr, nullptr);
}

}  // namespace platform
