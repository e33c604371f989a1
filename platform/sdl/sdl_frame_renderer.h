#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/log/log.h"
#include "platform/pictures/page_residency.h"
#include "platform/pictures/render_batches.h"
#include "platform/pictures/render_frame.h"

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
        /// A window's back buffer, which does not survive a present: each frame is drawn whole
        /// from the draws since the last clear, with the letterbox as bars around the canvas, and
        /// `show` copies nothing. A target texture carries the picture only while a frame cannot
        /// be drawn so (the frame after a resize, before the game has seen the new size, or a long
        /// run of frames that draw without clearing).
        Window,
    };

    SdlFrameRenderer(SDL_Renderer* renderer, Log& log, Buffer buffer = Buffer::Texture);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    /// Draws the frame onto the kept picture.
    void render(const RenderFrame& frame);
    /// Whether rendering `frame` would leave the picture the last `render` made as it is
    /// (`Buffer::Window` only: the same screen, output and canvas, and either nothing drawn
    /// without a clear, or a clear followed by the very quads that were drawn after the last).
    bool shows(const RenderFrame& frame) const;
    /// Copies the kept picture onto the whole output, black around it (for `Buffer::Texture`, and
    /// `Buffer::Window` while a texture carries the picture); the caller presents.
    void show();

    /// Geometry calls the last `render` made.
    int geometryCalls() const { return m_GeometryCalls; }
    /// The atlas page as a texture, made on first use; nothing when the page cannot be had. Its
    /// texture lasts while frames keep drawing from it (see `PageResidency`).
    SDL_Texture* pageTexture(const std::shared_ptr<Atlas>& atlas, int page);
    /// How many atlas pages are textures now.
    int residentPages() const { return m_Residency.residentCount(); }
    /// Whether the pages are textures at half resolution (`Buffer::Window`, below half size).
    bool halfResolution() const { return m_HalfPages; }
    /// Whether the last `render` drew onto a target texture that `show` copies (always for
    /// `Buffer::Texture`).
    bool showsTexture() const { return m_ShowsTexture; }
    /// Whether the last `render` left out the canvas's fill because a picture drawn first covers
    /// the canvas without a transparent pixel (`Buffer::Window`).
    bool skippedFill() const { return m_SkippedFill; }

    /// More quads than this since the last clear go to a texture rather than being drawn again
    /// every frame.
    static constexpr std::size_t k_MaxKeptQuads = 4096;

  private:
    void prepareBuffer(const RenderFrame& frame);
    bool makeFrameBuffer(int width, int height);
    void renderToWindow(const RenderFrame& frame);
    /// Pages at half resolution while the canvas is drawn at half size or below, else full.
    void chooseResolution(const RenderFrame& frame);
    /// Draws the kept picture whole onto the current target, `width` by `height` pixels.
    void drawKept(int width, int height);
    /// Draws `quads` in order, clipped to `canvas`, from the atlas's pages.
    void drawQuads(const std::vector<RenderQuad>& quads, const std::shared_ptr<Atlas>& atlas,
                   const SDL_Rect& canvas);
    /// Batches the quads and makes their pages textures; gives the number of batches.
    std::size_t requirePages(const std::vector<RenderQuad>& quads, const std::shared_ptr<Atlas>& atlas);
    /// Draws the first `batches` of `m_Batches` clipped to `canvas` and ends the residency's frame;
    /// `opaqueCover`, the first quad when it covers the canvas opaquely, is drawn without blending.
    void drawBatches(std::size_t batches, const SDL_Rect& canvas, const RenderQuad* opaqueCover = nullptr);
    /// Whether the first kept quad covers the canvas with pixels that are all opaque.
    bool keptCoverIsOpaque() const;
    void drawBatch(SDL_Texture* texture, const RenderBatch& batch);

    /// Atlas pages as SDL textures, made and destroyed as `m_Residency` decides.
    struct Textures final : PageTextures {
        Textures(SDL_Renderer* target, Log& messages) : renderer(target), log(messages) {}
        Load loadPage(Atlas& atlas, int index) override;
        void releasePage(int index) override;
        SDL_Renderer* renderer;
        Log& log;
        struct Source {
            float x, y, width, height;
            friend bool operator==(const Source&, const Source&) = default;
        };
        struct Page {
            SDL_Texture* texture = nullptr;
            float width = 1.0f;
            float height = 1.0f;
            /// Those of `coverCandidates` on this page whose pixels are all opaque, found while
            /// the pixels were at hand.
            std::vector<Source> opaqueSources;
        };
        std::vector<Page> pages;
        /// Quads that cover the canvas: a page made a texture finds out which of their sources
        /// are opaque.
        std::vector<const RenderQuad*> coverCandidates;
    };

    /// What a `Buffer::Window` frame draws: everything since the buffer was fresh or last cleared.
    struct KeptPicture {
        RenderColor outside;
        bool cleared = false;
        RenderColor background;
        RenderRect canvas;
        std::shared_ptr<Atlas> atlas;
        std::vector<RenderQuad> quads;
    };

    SDL_Renderer* m_Renderer;
    Log& m_Log;
    Buffer m_Buffer;
    SDL_Texture* m_FrameBuffer = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Generation = -1;
    // The renderer's output as the last `Buffer::Window` frame was drawn into it.
    int m_OutputWidth = 0;
    int m_OutputHeight = 0;
    KeptPicture m_Kept;
    bool m_ShowsTexture = false;
    bool m_SkippedFill = false;
    bool m_HalfPages = false;
    bool m_HalfWanted = false;
    std::shared_ptr<Atlas> m_ResolutionAtlas;

    Textures m_Textures;
    // The pages of a screen the game has left go before the next screen's are made, so that the
    // two are never held at once.
    PageResidency m_Residency{m_Textures, PageResidency::k_DefaultIdleFrames,
                              PageResidency::LeftScreen::LetGo};

    // Vertex arrays reused from frame to frame.
    std::vector<float> m_Xy;
    std::vector<float> m_Uv;
    std::vector<SDL_Color> m_Colors;
    std::vector<int> m_Indices;
    std::vector<RenderBatch> m_Batches;
    RenderBatch m_Cover;
    int m_GeometryCalls = 0;
};

}  // namespace platform
