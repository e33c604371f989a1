#pragma once

#include <memory>

#include "game/game.h"
#include "platform/log/log.h"
#include "platform/labels/text_labels.h"
#include "platform/web/web_frame_renderer.h"

namespace app {

/// The game's picture in the page: the renderer that shows a game's frames on the page's WebGL
/// context, made again when the browser gives back a GPU it took. Shared by the player's game and
/// a watched replay, so that both live through a phone taking the GPU back in the same way.
class WebGameScreen {
  public:
    /// Draws with the WebGL context that is current (see `makeWebGlContext`).
    explicit WebGameScreen(platform::Log& log);

    /// Whether the WebGL context has what the renderer needs.
    bool canDraw() const { return m_Renderer && m_Renderer->ready(); }
    /// Whether the browser has taken the GPU back and not given it again.
    bool lost() const { return m_Lost; }

    /// Shows the game's current frame with its text labels; false when it could not be shown whole:
    /// some of its atlas pages are still on their way, or the GPU is gone (then nothing is drawn).
    bool present(Game& game, const platform::TextLabels& labels);

    /// The browser took the GPU back: every GL object is gone with it.
    void lose();
    /// The browser gave a GPU back: the renderer (its programs, buffers, atlas pages and label
    /// textures) is made again, and the next `present` draws the whole frame. False when the new
    /// context cannot draw.
    bool restore();

  private:
    platform::Log& m_Log;
    std::unique_ptr<platform::WebFrameRenderer> m_Renderer;
    bool m_Lost = false;
};

/// Makes a WebGL context on the page's canvas and makes it current: version 2 where the browser
/// has it, else 1, with no depth, stencil, alpha or antialiasing. Answers null, or what the player
/// is told when there is none.
const char* makeWebGlContext();

/// What the player is told when the WebGL context lacks what the renderer needs.
extern const char* const k_WebGlLacking;

}  // namespace app
