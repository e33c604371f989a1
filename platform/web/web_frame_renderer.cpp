/*
 * Draws a frame in two stages: the atlas quads go into a texture that persists between frames,
 * then that texture is copied to the page's canvas and the labels are laid on top. Both stages
 * share one shader program, one vertex buffer that is refilled before each draw, and one fixed
 * index buffer set up in the constructor. Every page the frame uses is checked before anything is
 * drawn, so a frame that has to wait leaves both the kept picture and the canvas as they were. GL
 * state carries over from call to call, which is why the order of binds and enables matters.
 */
#include "platform/web/web_frame_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/web/web_bridge.h"

namespace platform {
namespace {

// 16-bit indices (all that WebGL 1 has for sure): a batch goes in runs of at most this many quads.
constexpr std::size_t k_QuadsPerCall = 16384;
constexpr int k_FloatsPerVertex = 4;  // x, y, u, v

// Positions arrive in output pixels with y pointing down. On an 800x600 screen, (0, 0) becomes
// (-1, 1), the top-left corner, and (800, 600) becomes (1, -1).
constexpr const char* k_VertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
uniform vec2 u_screen;
varying vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.x * 2.0 / u_screen.x - 1.0, 1.0 - a_position.y * 2.0 / u_screen.y, 0.0, 1.0);
}
)";

// The tint multiplies the texel, so white leaves pictures unchanged and a white text raster takes
// on the label's colour and opacity.
constexpr const char* k_FragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_tint;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * u_tint;
}
)";

// Answers 0 after logging the driver's message. On success the caller owns the shader.
GLuint compile(GLenum kind, const char* source, Log& log) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log.error(std::string("cannot compile a shader: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int snap(float v) {
    return static_cast<int>(std::lround(v));
}

// The whole pixels the canvas rectangle covers, as a GL scissor box (origin bottom-left).
void scissorTo(const RenderRect& r, int outputHeight) {
    // Both edges are rounded, not the size, so rectangles that touch still share an edge. With x
    // 10.4 and width 20.3 the box runs from 10 to 31, 21 pixels wide, where rounding the width
    // alone would give 20.
    const int x0 = snap(r.x);
    const int x1 = snap(r.x + r.width);
    const int y0 = snap(r.y);
    const int y1 = snap(r.y + r.height);
    glScissor(x0, outputHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Acts on whatever texture is bound to GL_TEXTURE_2D. Filters without mipmaps and clamped edges
// are what WebGL 1 demands of textures whose sides are not powers of two; with other settings they
// would sample as black.
void setTextureParameters(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// Each early return leaves `m_Ready` false, and `present` then refuses to draw. The flag is set
// only as the last step.
WebFrameRenderer::WebFrameRenderer(Log& log) : m_Log(log) {
    const GLuint vs = compile(GL_VERTEX_SHADER, k_VertexShader, log);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, k_FragmentShader, log);
    if (!vs || !fs) return;
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vs);
    glAttachShader(m_Program, fs);
    // Locations take effect at link time, so they are bound before it. The draw methods rely on 0
    // being the position and 1 the texture coordinates.
    glBindAttribLocation(m_Program, 0, "a_position");
    glBindAttribLocation(m_Program, 1, "a_uv");
    glLinkProgram(m_Program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (!linked) {
        m_Log.error("cannot link the picture shader");
        return;
    }
    // Uniforms are set on the program in use, so this has to come before the sampler is pointed at
    // texture unit 0.
    glUseProgram(m_Program);
    m_ScreenUniform = glGetUniformLocation(m_Program, "u_screen");
    m_TintUniform = glGetUniformLocation(m_Program, "u_tint");
    glUniform1i(glGetUniformLocation(m_Program, "u_texture"), 0);

    // Quad q uses vertices 4q to 4q+3 as two triangles, (0, 1, 2) and (0, 2, 3). The last quad,
    // 16383, ends at vertex 65535, the largest value a GLushort holds, so a larger
    // `k_QuadsPerCall` would wrap around.
    std::vector<GLushort> indices;
    indices.reserve(k_QuadsPerCall * 6);
    for (std::size_t q = 0; q < k_QuadsPerCall; ++q) {
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(q * 4 + static_cast<std::size_t>(i)));
    }
    glGenBuffers(1, &m_IndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    // The index buffer, the two enabled attributes and texture unit 0 stay set for the renderer's
    // whole life. The draw methods count on them and bind only the vertex buffer and a texture.
    glGenBuffers(1, &m_VertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Straight alpha, as the pictures and the text rasters are.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Ready = true;
}

WebFrameRenderer::~WebFrameRenderer() {
    m_Residency.releaseAll();
    for (const Label& label : m_Labels) {
        if (label.texture) glDeleteTextures(1, &label.texture);
    }
    // These names are still 0 when the constructor returned early or no frame was ever drawn.
    if (m_FrameTexture) glDeleteTextures(1, &m_FrameTexture);
    if (m_FrameBuffer) glDeleteFramebuffers(1, &m_FrameBuffer);
    if (m_VertexBuffer) glDeleteBuffers(1, &m_VertexBuffer);
    if (m_IndexBuffer) glDeleteBuffers(1, &m_IndexBuffer);
    if (m_Program) glDeleteProgram(m_Program);
}

// Needs `m_Program` in use, which `present` sees to before any drawing.
void WebFrameRenderer::setTint(float r, float g, float b, float a) {
    glUniform4f(m_TintUniform, r, g, b, a);
}

// Makes the kept picture match the frame's size and generation, and leaves its framebuffer bound
// for drawing. Sizes below 1 become 1, since a texture without pixels cannot complete a
// framebuffer.
void WebFrameRenderer::prepareBuffer(const RenderFrame& frame) {
    const int width = std::max(1, frame.screenWidth);
    const int height = std::max(1, frame.screenHeight);
    // The first call is always fresh, because the stored size starts at 0 and the wanted one is at
    // least 1. When nothing has changed, the earlier picture stays for the game to draw over.
    const bool fresh = frame.frameBufferGeneration != m_Generation || width != m_Width || height != m_Height;
    if (fresh) {
        if (!m_FrameBuffer) glGenFramebuffers(1, &m_FrameBuffer);
        if (!m_FrameTexture) glGenTextures(1, &m_FrameTexture);
        glBindTexture(GL_TEXTURE_2D, m_FrameTexture);
        // Shown pixel for pixel.
        setTextureParameters(GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_FrameTexture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            m_Log.error("cannot make the frame buffer of " + std::to_string(width) + "x" +
                        std::to_string(height));
        // A new buffer shows the outside colour until the game draws on its canvas.
        glDisable(GL_SCISSOR_TEST);
        // A clear obeys the scissor box, so the test has to be off for the colour to reach the
        // whole buffer.
        glClearColor(frame.outside.r, frame.outside.g, frame.outside.b, frame.outside.a);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Generation = frame.frameBufferGeneration;
        m_Width = width;
        m_Height = height;
    }
    // Bound again even when nothing was rebuilt, since `present` ends with the canvas's own
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    glViewport(0, 0, m_Width, m_Height);
}

// While the answer is Pending the texture is kept, so the next call for this page binds the same
// one and asks again.
PageTextures::Load WebFrameRenderer::Textures::loadPage(Atlas&, int index) {
    if (pages.size() <= static_cast<std::size_t>(index)) pages.resize(static_cast<std::size_t>(index) + 1);
    Page& page = pages[static_cast<std::size_t>(index)];
    page.failed = false;  // of another atlas, if any
    if (!page.texture) {
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        setTextureParameters(GL_LINEAR);
    } else {
        glBindTexture(GL_TEXTURE_2D, page.texture);
    }
    int width = 0;
    int height = 0;
    const int result = pw_page_upload(index, &width, &height);
    if (result == 0) return Load::Pending;
    if (result < 0) {
        // The page has said why.
        glDeleteTextures(1, &page.texture);
        // The reset zeroes the deleted name, and the flag makes `awaited` answer false. The frame
        // is then drawn without this page instead of waiting for it forever.
        page = Page{};
        page.failed = true;
        return Load::Failed;
    }
    page.width = static_cast<float>(width);
    page.height = static_cast<float>(height);
    return Load::Ready;
}

// `index` must have gone through `loadPage` before, because the vector is not checked here. The
// reset also clears `failed`.
void WebFrameRenderer::Textures::releasePage(int index) {
    Page& page = pages[static_cast<std::size_t>(index)];
    if (page.texture) glDeleteTextures(1, &page.texture);
    page = Page{};
    // A decode still under way is dropped, so that its pixels are not held for nobody.
    pw_page_release(index);
}

// False for a failed page, an index outside the atlas or no atlas at all, so none of these can
// hold a frame back.
bool WebFrameRenderer::Textures::awaited(const Atlas* atlas, int index) const {
    return atlas && index >= 0 && index < atlas->pageCount() &&
           static_cast<std::size_t>(index) < pages.size() && !pages[static_cast<std::size_t>(index)].failed;
}

bool WebFrameRenderer::present(const RenderFrame& frame, const CanvasRect& canvas, float canvasWidth,
                               const TextLabels& labels) {
    // Zeroed before the early returns, so a frame that was not drawn reports no calls.
    m_DrawCalls = 0;
    if (!m_Ready) return false;
    glUseProgram(m_Program);
    m_Residency.useAtlas(frame.atlas);

    // `m_Batches` is reused from frame to frame; the loops go by the returned count, not by the
    // vector's size.
    const std::size_t batches = batchByPage(frame.quads, m_Batches);
    // Every page the frame lacks is asked for at once: the browser decodes them in parallel.
    m_Residency.requireBatchPages(m_Batches, batches);
    for (std::size_t i = 0; i < batches; ++i) {
        const int index = m_Batches[i].page;
        if (!m_Residency.resident(index) && m_Textures.awaited(m_Residency.atlas().get(), index)) {
            // A page still on its way: the page's canvas keeps the last whole picture, and the kept
            // picture is left untouched so that the frame can be drawn whole once the page is in.
            m_Residency.endFrame();
            return false;
        }
    }

    prepareBuffer(frame);
    glUniform2f(m_ScreenUniform, static_cast<float>(m_Width), static_cast<float>(m_Height));
    glEnable(GL_SCISSOR_TEST);
    scissorTo(frame.canvas, m_Height);
    if (frame.clear) {
        glClearColor(frame.background.r, frame.background.g, frame.background.b, frame.background.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The copy at the end of the previous frame switched blending off.
    glEnable(GL_BLEND);
    setTint(1.0f, 1.0f, 1.0f, 1.0f);
    for (std::size_t i = 0; i < batches; ++i) {
        const RenderBatch& batch = m_Batches[i];
        // A page that cannot be had leaves its pictures out.
        if (!m_Residency.resident(batch.page)) continue;
        const Textures::Page& page = m_Textures.pages[static_cast<std::size_t>(batch.page)];
        glBindTexture(GL_TEXTURE_2D, page.texture);
        drawBatch(batch, page);
    }
    // The waiting path above calls this too, so each `useAtlas` is followed by one `endFrame`.
    // Here it comes after the last draw from a page texture.
    m_Residency.endFrame();

    // The kept picture onto the page's canvas, then the labels over it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_Width, m_Height);
    glDisable(GL_SCISSOR_TEST);
    // The kept picture replaces the canvas's pixels, alpha included, instead of being mixed with
    // them.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_FrameTexture);
    const auto w = static_cast<float>(m_Width);
    const auto h = static_cast<float>(m_Height);
    // v runs from 1 at the top to 0 at the bottom, because GL stores the first row of a rendered
    // texture at the bottom. The usual 0 to 1 would show the picture upside down.
    drawQuad(0.0f, 0.0f, w, h, 0.0f, 1.0f, 1.0f, 0.0f);
    drawLabels(canvas, canvasWidth, m_Height, labels);
    return true;
}

// Splits the batch to stay within the index buffer: 40000 quads go out as 16384, 16384 and 7232,
// which adds three to `m_DrawCalls`.
void WebFrameRenderer::drawBatch(const RenderBatch& batch, const Textures::Page& page) {
    for (std::size_t first = 0; first < batch.quads.size(); first += k_QuadsPerCall) {
        const std::size_t count = std::min(k_QuadsPerCall, batch.quads.size() - first);
        m_Vertices.clear();
        for (std::size_t k = first; k < first + count; ++k) {
            const RenderQuad* q = batch.quads[k];
            // The eight values are u, v pairs in the order of the quad's corners, and that order
            // must go round the quad for the index pattern to fill it.
            const std::array<float, 8> uv = pageCoordinates(*q, page.width, page.height);
            for (int i = 0; i < 4; ++i) {
                m_Vertices.push_back(q->corners[i].x);
                m_Vertices.push_back(q->corners[i].y);
                m_Vertices.push_back(uv[i * 2]);
                m_Vertices.push_back(uv[i * 2 + 1]);
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(float)),
                     m_Vertices.data(), GL_STREAM_DRAW);
        // A pointer refers to the buffer bound at this moment. A vertex is 16 bytes, with x, y at
        // byte 0 and u, v at byte 8.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, k_FloatsPerVertex * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, k_FloatsPerVertex * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++m_DrawCalls;
    }
}

// Draws the bound texture with the first six indices. Corners go top-left, top-right,
// bottom-right, bottom-left, and the call is not counted in `m_DrawCalls`.
void WebFrameRenderer::drawQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                                float v1) {
    const float vertices[16] = {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y1, u0, v1};
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, k_FloatsPerVertex * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, k_FloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

void WebFrameRenderer::drawLabels(const CanvasRect& canvas, float canvasWidth, int outputHeight,
                                  const TextLabels& labels) {
    const float scale = textScaleOf(canvas, canvasWidth);
    // Written this way round so that a NaN scale is turned away as well.
    if (!(scale > 0.0f)) return;
    const std::vector<TextLabel>& all = labels.labels();
    // Slots are matched to labels by position and only grow in number. If the list shrinks, the
    // spare slots keep their textures until the destructor.
    if (m_Labels.size() < all.size()) m_Labels.resize(all.size());

    glEnable(GL_SCISSOR_TEST);
    // `canvas` already has its origin at the bottom-left, so y is not flipped as it is in
    // `scissorTo`.
    glScissor(snapToPixel(canvas.x), snapToPixel(canvas.y), snapToPixel(canvas.width),
              snapToPixel(canvas.height));
    glEnable(GL_BLEND);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TextLabel& label = all[i];
        Label& slot = m_Labels[i];
        // An empty label keeps its last raster, so a string that blinks is not set again each time.
        if (label.text().empty()) continue;
        // The colour is left out of the comparison: the raster is white and tinted when drawn, so
        // a fading label does not have to be set again.
        const bool same = slot.texture && slot.text == label.text() && slot.fontSize == label.fontSize() &&
                          slot.scale == scale;
        if (!same) {
            if (!slot.texture) glGenTextures(1, &slot.texture);
            glBindTexture(GL_TEXTURE_2D, slot.texture);
            // Drawn pixel for pixel: a smoothing filter would only blur the glyphs.
            setTextureParameters(GL_NEAREST);
            int box[4] = {};
            slot.drawn = pw_text_upload(label.text().c_str(), label.fontSize() * scale, box) == 1;
            slot.box.width = box[0];
            slot.box.height = box[1];
            slot.box.originX = box[2];
            slot.box.originY = box[3];
            // Stored even when nothing was drawn, so text without ink is not tried again every
            // frame.
            slot.text = label.text();
            slot.fontSize = label.fontSize();
            slot.scale = scale;
        }
        const TextColor& color = label.color();
        if (!slot.drawn || slot.box.empty() || !(color.a > 0.0f)) continue;
        const PixelRect place =
            placeRaster(canvas, canvasWidth, outputHeight, canvasPointOf(label), slot.box);
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        // Clamps to 0..1, and a NaN fails the comparison and becomes 0.
        const auto unit = [](float c) { return c > 0.0f ? std::min(c, 1.0f) : 0.0f; };
        setTint(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
        // v is 0 at the top here, unlike in the copy of the kept picture, so the raster's first
        // row lands at the top.
        drawQuad(static_cast<float>(place.x), static_cast<float>(place.y),
                 static_cast<float>(place.x + place.width), static_cast<float>(place.y + place.height), 0.0f,
                 0.0f, 1.0f, 1.0f);
    }
    setTint(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace platform
