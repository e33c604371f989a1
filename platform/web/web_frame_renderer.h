#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/pictures/page_residency.h"
#include "platform/pictures/render_batches.h"
#include "platform/pictures/render_frame.h"
#include "platform/text/text_placement.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// Renders frame descriptions with WebGL (version 2 where the browser has it, else 1; only what
/// both share is used) onto a frame buffer that lasts from one frame to the next, as the desktop
/// does: a clear touches only the canvas rectangle, the images are clipped to it and go in one
/// draw call per batch of one atlas page. The kept picture is then copied onto the page's canvas
/// and the text labels are drawn over it, tinted with their colour.
class WebFrameRenderer {
  public:
    explicit WebFrameRenderer(Log& log);
    ~WebFrameRenderer();
    WebFrameRenderer(const WebFrameRenderer&) = delete;
    WebFrameRenderer& operator=(const WebFrameRenderer&) = delete;

    /// Whether the GL objects could be made.
    bool ready() const { return m_Ready; }

    /// Draws the frame onto the kept picture, shows it on an output of the frame's screen size and
    /// draws the labels over it into `canvas` (output pixels, origin bottom-left, y up), a canvas
    /// `canvasWidth` units wide. False when some atlas page of the frame was not decoded yet: then
    /// nothing is drawn, and the same frame may be presented again once the page is in. Pages are
    /// textures only while frames draw from them (see `PageResidency`); one let go is fetched and
    /// decoded by the browser again when a frame needs it.
    bool present(const RenderFrame& frame, const CanvasRect& canvas, float canvasWidth,
                 const TextLabels& labels);

    /// Draw calls the last `present` made for the images.
    int drawCalls() const { return m_DrawCalls; }
    /// How many atlas pages are textures now.
    int residentPages() const { return m_Residency.residentCount(); }

  private:
    /// Atlas pages as WebGL textures, filled from the pictures the browser decodes and deleted
    /// as `m_Residency` decides.
    struct Textures final : PageTextures {
        Load loadPage(Atlas& atlas, int index) override;
        void releasePage(int index) override;
        /// Whether a frame that draws from page `index` of `atlas` waits for it: it is on its way.
        bool awaited(const Atlas* atlas, int index) const;
        struct Page {
            /// Made when the page is first asked for and kept while the browser decodes it.
            GLuint texture = 0;
            bool failed = false;
            float width = 1.0f;
            float height = 1.0f;
        };
        std::vector<Page> pages;
    };
    struct Label {
        GLuint texture = 0;
        std::string text;
        float fontSize = 0.0f;
        float scale = 0.0f;
        bool drawn = false;
        TextRaster box;  // size and offset only; the pixels live in the texture
    };

    void prepareBuffer(const RenderFrame& frame);
    void drawBatch(const RenderBatch& batch, const Textures::Page& page);
    void drawLabels(const CanvasRect& canvas, float canvasWidth, int outputHeight, const TextLabels& labels);
    void drawQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);
    void setTint(float r, float g, float b, float a);

    Log& m_Log;
    bool m_Ready = false;
    GLuint m_Program = 0;
    GLint m_ScreenUniform = -1;
    GLint m_TintUniform = -1;
    GLuint m_VertexBuffer = 0;
    GLuint m_IndexBuffer = 0;

    GLuint m_FrameBuffer = 0;
    GLuint m_FrameTexture = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_Generation = -1;

    Textures m_Textures;
    PageResidency m_Residency{m_Textures};
    std::vector<Label> m_Labels;
    std::vector<float> m_Vertices;
    std::vector<RenderBatch> m_Batches;
    int m_DrawCalls = 0;
};

}  // namespace platform
