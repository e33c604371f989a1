#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/render_frame.h"
#include "platform/sdl/sdl_frame_renderer.h"

namespace platform {

/// The desktop window and its renderer: a resizable portrait window into which the canvas is
/// letterboxed.
class SdlWindow {
  public:
    /// Opens the window; throws std::runtime_error with SDL's reason when it cannot.
    SdlWindow(const std::string& title, int canvasWidth, int canvasHeight, Log& log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return m_Window; }
    SDL_Renderer* renderer() const { return m_Renderer; }

    /// The drawable size in pixels (larger than the window size on high-density screens).
    int pixelWidth() const;
    int pixelHeight() const;

    void setVSync(bool on);
    bool minimised() const;

    /// Renders the frame onto the picture the last frame left, shows it letterboxed in the window,
    /// draws what `drawContents` adds on top (the text labels), and presents.
    void present(const RenderFrame& frame, const std::function<void()>& drawContents = {});
    SdlFrameRenderer& frameRenderer() { return *m_FrameRenderer; }

  private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlFrameRenderer> m_FrameRenderer;
};

}  // namespace platform
