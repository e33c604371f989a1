#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/page_residency.h"
#include "platform/render_batches.h"
#include "platform/render_frame.h"

namespace platform {

/// Renders frame descriptions with an SDL renderer onto a frame buffer that lasts from one frame
/// to the next: a clear touches only the canvas rectangle, the images are clipped to it, and the
/// images go in as few geometry calls as painter's order allows, one per batch of one atlas page.
class SdlFrameRenderer {
  public:
    /// Where the kept picture lives.
    enum class Buffer {
        /// A target texture of the screen's size, copied to the output to show it (a window,
        /// whose own buffers do not survive a present).
        Texture,
        /// The renderer's output itself (a software renderer drawing into a surface it keeps).
        Output,
    };

    SdlFrameRenderer(SDL_Renderer* renderer, Log& log, Buffer buffer = Buffer::Texture);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    /// Draws the frame onto the kept picture.
    void render(const RenderFrame& frame);
    /// Copies the kept picture onto the whole output (for `Buffer::Texture`); the caller presents.
    void show();

    /// Geometry calls the last `render` made.
    int geometryCalls() const { return m_GeometryCalls; }
    /// The atlas page as a texture, made on first use; nothing when the page cannot be had. Its
    /// texture lasts while frames keep drawing from it (see `PageResidency`).
    SDL_Texture* pageTexture(const std::shared_ptr<Atlas>& atlas, int page);
    /// How many atlas pages are textures now.
    int residentPages() const { return m_Residency.residentCount(); }

  private:
    void prepareBuffer(const RenderFrame& frame);
    void drawBatch(SDL_Texture* texture, const RenderBatch& batch);

    /// Atlas pages as SDL textures, made and destroyed as `m_Residency` decides.
    struct Textures final : PageTextures {
        Textures(SDL_Renderer* target, Log& messages) : renderer(target), log(messages) {}
        Load loadPage(Atlas& atlas, int index) override;
        void releasePage(int index) override;
        SDL_Renderer* renderer;
        Log& log;
        struct Page {
            SDL_Texture* texture = nullptr;
            float width = 1.0f;
            float height = 1.0f;
        };
        std::vector<Page> pages;
    };

    SDL_Renderer* m_Renderer;
    Log& m_Log;
    Buffer m_Buffer;
    SDL_Texture* m_FrameBuffer = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Generation = -1;

    Textures m_Textures;
    PageResidency m_Residency{m_Textures};

    // Vertex arrays reused from frame to frame.
    std::vector<float> m_Xy;
    std::vector<float> m_Uv;
    std::vector<SDL_Color> m_Colors;
    std::vector<int> m_Indices;
    std::vector<RenderBatch> m_Batches;
    int m_GeometryCalls = 0;
};

}  // namespace platform
