/*
 * Shows a game's frames through a WebGL renderer and replaces that renderer after the GPU was
 * lost. makeWebGlContext() has to succeed before a WebGameScreen is built, since the renderer
 * draws with the current context. From lose() until a successful restore(), present() draws
 * nothing.
 */
#include "app/web/web_game_screen.h"

#include <emscripten/html5.h>

#include "framework/ts_proxy.h"

namespace app {

const char* const k_WebGlLacking = "This browser cannot draw the game: its WebGL lacks what the game needs.";

// The log is kept by reference for the renderers restore() makes, so it must outlive the screen.
WebGameScreen::WebGameScreen(platform::Log& log)
    : m_Log(log), m_Renderer(std::make_unique<platform::WebFrameRenderer>(log)) {}

bool WebGameScreen::present(Game& game, const platform::TextLabels& labels) {
    if (m_Lost) return false;
    const auto& graphics = game.Proxy().Context().Graphics();
    const auto& rect = graphics.DeviceScreenRect();
    return m_Renderer->present(graphics.Frame(), {rect.x, rect.y, rect.width, rect.height},
                               static_cast<float>(graphics.CanvasSize().x), labels);
}

void WebGameScreen::lose() {
    m_Lost = true;
}

bool WebGameScreen::restore() {
    // The old objects died with the context; deleting them is harmless. The old renderer goes
    // first, so that what it lets go of is not what the new one asks for.
    m_Renderer.reset();
    m_Renderer = std::make_unique<platform::WebFrameRenderer>(m_Log);
    // On failure m_Lost stays set, so present() goes on refusing and a later restore() can try
    // again.
    if (!m_Renderer->ready()) return false;
    m_Lost = false;
    return true;
}

const char* makeWebGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.majorVersion = 2;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    // A valid handle is positive. The second try changes only the version.
    if (context <= 0) {
        attributes.majorVersion = 1;
        context = emscripten_webgl_create_context("#canvas", &attributes);
    }
    // GL calls act on the current context, so a context that cannot be made current counts as
    // none.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        return "This browser cannot draw the game: WebGL is missing or turned off.";
    return nullptr;
}

}  // namespace app
