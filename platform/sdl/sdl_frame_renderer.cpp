#include "platform/sdl/sdl_frame_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Whether every pixel of the quad's source rectangle on the page is opaque.
bool opaque(const AtlasPage& page, const RenderQuad& quad) {
    const auto divisor = static_cast<float>(page.divisor);
    const int x0 = static_cast<int>(std::floor(quad.sourceX / divisor));
    const int y0 = static_cast<int>(std::floor(quad.sourceY / divisor));
    const int x1 = static_cast<int>(std::ceil((quad.sourceX + quad.sourceWidth) / divisor));
    const int y1 = static_cast<int>(std::ceil((quad.sourceY + quad.sourceHeight) / divisor));
    if (x0 < 0 || y0 < 0 || x1 > page.width || y1 > page.height || x0 >= x1 || y0 >= y1) return false;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = page.rgba.data() + (static_cast<std::size_t>(y) * page.width + x0) * 4;
        for (int x = x0; x < x1; ++x, row += 4) {
            if (row[3] != 255) return false;
        }
    }
    return true;
}

// Whether the quad is an upright rectangle that covers every pixel of `canvas`.
bool covers(const RenderQuad& q, const SDL_Rect& canvas) {
    const RenderPoint* c = q.corners;
    const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    return upright && c[0].x <= static_cast<float>(canvas.x) && c[0].y <= static_cast<float>(canvas.y) &&
           c[2].x >= static_cast<float>(canvas.x + canvas.w) &&
           c[2].y >= static_cast<float>(canvas.y + canvas.h);
}

bool sameQuads(const std::vector<RenderQuad>& a, const std::vector<RenderQuad>& b) {
    // The fields are floats and ints without padding: equal bytes are equal quads (a -0 against
    // a 0 only draws once more).
    static_assert(sizeof(RenderQuad) == 14 * 4);
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RenderQuad)) == 0);
}

// Fills the parts of a `width` by `height` target outside `canvas` (up to four bars).
void fillAround(SDL_Renderer* renderer, const SDL_Rect& canvas, int width, int height) {
    const int right = canvas.x + canvas.w;
    const int bottom = canvas.y + canvas.h;
    const SDL_Rect bars[] = {
        {0, 0, width, canvas.y},
        {0, bottom, width, height - bottom},
        {0, canvas.y, canvas.x, canvas.h},
        {right, canvas.y, width - right, canvas.h},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
    }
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
    Page& page = pages[static_cast<std::size_t>(index)];
    // Texture coordinates are fractions of the page, whatever its resolution.
    page = {texture,
            static_cast<float>(pixels.width * pixels.divisor),
            static_cast<float>(pixels.height * pixels.divisor),
            {}};
    for (const RenderQuad* quad : coverCandidates) {
        if (quad->page == index && opaque(pixels, *quad))
            page.opaqueSources.push_back(
                {quad->sourceX, quad->sourceY, quad->sourceWidth, quad->sourceHeight});
    }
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
        if (fresh) makeFrameBuffer(frame.screenWidth, frame.screenHeight);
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

bool SdlFrameRenderer::makeFrameBuffer(int width, int height) {
    if (m_FrameBuffer) SDL_DestroyTexture(m_FrameBuffer);
    m_FrameBuffer = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      std::max(1, width), std::max(1, height));
    if (!m_FrameBuffer) m_Log.error(std::string("cannot make the frame buffer: ") + SDL_GetError());
    return m_FrameBuffer != nullptr;
}

void SdlFrameRenderer::render(const RenderFrame& frame) {
    m_GeometryCalls = 0;
    if (m_Buffer == Buffer::Window) {
        renderToWindow(frame);
        return;
    }
    m_ShowsTexture = m_Buffer == Buffer::Texture;
    prepareBuffer(frame);
    if (m_Buffer == Buffer::Texture && !m_FrameBuffer) return;

    const SDL_Rect canvas = pixelRect(frame.canvas);
    if (frame.clear) {
        SDL_RenderSetClipRect(m_Renderer, &canvas);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        setDrawColor(m_Renderer, frame.background);
        SDL_RenderFillRect(m_Renderer, &canvas);
    }
    drawQuads(frame.quads, frame.atlas, canvas);
    if (m_Buffer == Buffer::Texture) SDL_SetRenderTarget(m_Renderer, nullptr);
}

void SdlFrameRenderer::drawQuads(const std::vector<RenderQuad>& quads, const std::shared_ptr<Atlas>& atlas,
                                 const SDL_Rect& canvas) {
    const std::size_t batches = requirePages(quads, atlas);
    drawBatches(batches, canvas);
}

std::size_t SdlFrameRenderer::requirePages(const std::vector<RenderQuad>& quads,
                                           const std::shared_ptr<Atlas>& atlas) {
    const std::size_t batches = batchByPage(quads, m_Batches);
    // Every page the frame lacks is decoded at once, in parallel where the atlas can.
    m_Residency.useAtlas(atlas);
    m_Residency.requireBatchPages(m_Batches, batches);
    return batches;
}

void SdlFrameRenderer::drawBatches(std::size_t batches, const SDL_Rect& canvas,
                                   const RenderQuad* opaqueCover) {
    SDL_RenderSetClipRect(m_Renderer, &canvas);
    if (opaqueCover && batches > 0 && !m_Batches[0].quads.empty() &&
        m_Batches[0].quads.front() == opaqueCover && m_Residency.resident(m_Batches[0].page)) {
        // Nothing shows through an opaque cover: it is copied, not blended with what lies under it.
        RenderBatch& first = m_Batches[0];
        SDL_Texture* texture = m_Textures.pages[static_cast<std::size_t>(first.page)].texture;
        m_Cover.page = first.page;
        m_Cover.quads.assign(1, opaqueCover);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        drawBatch(texture, m_Cover);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        first.quads.erase(first.quads.begin());
    }
    for (std::size_t i = 0; i < batches; ++i) {
        const RenderBatch& batch = m_Batches[i];
        if (!batch.quads.empty() && m_Residency.resident(batch.page))
            drawBatch(m_Textures.pages[static_cast<std::size_t>(batch.page)].texture, batch);
    }
    m_Residency.endFrame();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

bool SdlFrameRenderer::shows(const RenderFrame& frame) const {
    if (m_Buffer != Buffer::Window || m_Generation < 0) return false;
    if (frame.frameBufferGeneration != m_Generation || frame.screenWidth != m_Width ||
        frame.screenHeight != m_Height || !(frame.canvas == m_Kept.canvas) ||
        !(frame.outside == m_Kept.outside) || frame.atlas != m_Kept.atlas)
        return false;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_Renderer, &outputWidth, &outputHeight);
    if (outputWidth != m_OutputWidth || outputHeight != m_OutputHeight) return false;
    if (!frame.clear) return frame.quads.empty();
    // A picture carried in a texture has let its quads go: it cannot be compared.
    return !m_ShowsTexture && m_Kept.cleared && frame.background == m_Kept.background &&
           sameQuads(frame.quads, m_Kept.quads);
}

void SdlFrameRenderer::renderToWindow(const RenderFrame& frame) {
    const bool fresh = frame.frameBufferGeneration != m_Generation || frame.screenWidth != m_Width ||
                       frame.screenHeight != m_Height;
    if (fresh) {
        // A new buffer shows the outside colour until the game draws on its canvas.
        m_Kept = KeptPicture{};
        m_Kept.outside = frame.outside;
        m_Generation = frame.frameBufferGeneration;
        m_Width = frame.screenWidth;
        m_Height = frame.screenHeight;
        m_ShowsTexture = false;
    }
    if (frame.clear) {
        m_Kept.cleared = true;
        m_Kept.background = frame.background;
        m_Kept.quads.clear();
        m_ShowsTexture = false;
    }
    m_Kept.canvas = frame.canvas;
    m_Kept.atlas = frame.atlas;
    chooseResolution(frame);
    m_Kept.quads.insert(m_Kept.quads.end(), frame.quads.begin(), frame.quads.end());

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_Renderer, &outputWidth, &outputHeight);
    m_OutputWidth = outputWidth;
    m_OutputHeight = outputHeight;
    // A fixed screen shown letterboxed (a replay's) is drawn in its own pixels, which SDL scales
    // to the window as it draws.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(m_Renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth > 0 && logicalHeight > 0) {
        outputWidth = logicalWidth;
        outputHeight = logicalHeight;
    }
    const bool direct = outputWidth == frame.screenWidth && outputHeight == frame.screenHeight &&
                        m_Kept.quads.size() <= k_MaxKeptQuads;
    if (!m_ShowsTexture && direct) {
        SDL_SetRenderTarget(m_Renderer, nullptr);
        if (logicalWidth > 0) {
            // SDL's own bars around the fixed screen lie outside what the frame draws.
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_Renderer);
        }
        drawKept(outputWidth, outputHeight);
        return;
    }
    // The picture goes on in a texture until the next clear: first all that is kept, then each
    // frame's draws on top.
    if (!m_ShowsTexture) {
        if (!makeFrameBuffer(frame.screenWidth, frame.screenHeight)) return;
        SDL_SetRenderTarget(m_Renderer, m_FrameBuffer);
        drawKept(frame.screenWidth, frame.screenHeight);
        m_ShowsTexture = true;
    } else if (m_FrameBuffer) {
        SDL_SetRenderTarget(m_Renderer, m_FrameBuffer);
        drawQuads(frame.quads, frame.atlas, pixelRect(frame.canvas));
    }
    SDL_SetRenderTarget(m_Renderer, nullptr);
    // The texture holds them now; the next clear starts the kept picture afresh.
    m_Kept.quads.clear();
}

void SdlFrameRenderer::chooseResolution(const RenderFrame& frame) {
    // Drawn at half size or below, a page at half resolution shows the same and holds a quarter
    // of the memory; the pages made at the other resolution go, and come back at the new one. A
    // fixed screen is drawn at the scale SDL shows it in the window.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
    const bool half = frame.pixelsPerUnit * std::min(scaleX, scaleY) <= 0.5f;
    if (!frame.atlas || (half == m_HalfWanted && frame.atlas == m_ResolutionAtlas)) return;
    m_HalfWanted = half;
    m_ResolutionAtlas = frame.atlas;
    m_Residency.useAtlas(frame.atlas);
    m_Residency.releaseAll();
    m_HalfPages = frame.atlas->useHalfResolution(half) && half;
}

void SdlFrameRenderer::drawKept(int width, int height) {
    const SDL_Rect canvas = pixelRect(m_Kept.canvas);
    // A picture that covers the canvas is drawn first: whether it is opaque is found out while its
    // page is made a texture.
    m_Textures.coverCandidates.clear();
    if (m_Kept.cleared && !m_Kept.quads.empty() && covers(m_Kept.quads.front(), canvas))
        m_Textures.coverCandidates.push_back(&m_Kept.quads.front());
    const std::size_t batches = requirePages(m_Kept.quads, m_Kept.atlas);
    m_Textures.coverCandidates.clear();

    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    setDrawColor(m_Renderer, m_Kept.outside);
    m_SkippedFill = false;
    if (!m_Kept.cleared) {
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderFillRect(m_Renderer, &whole);
    } else {
        fillAround(m_Renderer, canvas, width, height);
        // The fill under an opaque cover would not show.
        m_SkippedFill = keptCoverIsOpaque();
        if (!m_SkippedFill) {
            setDrawColor(m_Renderer, m_Kept.background);
            SDL_RenderFillRect(m_Renderer, &canvas);
        }
    }
    drawBatches(batches, canvas, m_SkippedFill ? &m_Kept.quads.front() : nullptr);
}

bool SdlFrameRenderer::keptCoverIsOpaque() const {
    if (m_Kept.quads.empty()) return false;
    const RenderQuad& q = m_Kept.quads.front();
    if (!covers(q, pixelRect(m_Kept.canvas)) || !m_Residency.resident(q.page)) return false;
    const Textures::Page& page = m_Textures.pages[static_cast<std::size_t>(q.page)];
    const Textures::Source source{q.sourceX, q.sourceY, q.sourceWidth, q.sourceHeight};
    return std::find(page.opaqueSources.begin(), page.opaqueSources.end(), source) !=
           page.opaqueSources.end();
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
    if (!m_ShowsTexture || !m_FrameBuffer) return;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    SDL_RenderCopy(m_Renderer, m_FrameBuffer, nullptr, nullptr);
}

}  // namespace platform
