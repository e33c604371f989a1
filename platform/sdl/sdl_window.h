#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/pictures/render_frame.h"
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

    /// The size a new window opens at (before a saved size is restored), in screen coordinates.
    static SDL_Point defaultSize(int canvasWidth, int canvasHeight);

    SDL_Window* window() const { return m_Window; }
    SDL_Renderer* renderer() const { return m_Renderer; }

    /// The drawable size in pixels (larger than the window size on high-density screens).
    int pixelWidth() const;
    int pixelHeight() const;

    void setVSync(bool on);
    bool minimised() const;

    /// The window's place (of its frame, when the window manager gives it one) and size (of its
    /// inside) in screen coordinates, as they were last while it was not full screen.
    SDL_Rect windowedPlace() const;
    /// Moves and sizes the window (not full screen), unless no part of the place is on a display.
    void restorePlace(const SDL_Rect& place);
    /// Borderless full screen on the window's display, or back to the window as it was.
    void setFullScreen(bool on);
    bool fullScreen() const { return m_FullScreen; }
    /// Shows a screen of this fixed size letterboxed in the window, whatever the window's size
    /// (for a replay, which plays on the screen it was recorded on).
    void showFixedScreen(int width, int height);

    /// Renders the frame onto the picture the last frame left, shows it letterboxed in the window,
    /// draws what `drawContents` adds on top (the text labels), and presents.
    void present(const RenderFrame& frame, const std::function<void()>& drawContents = {});
    SdlFrameRenderer& frameRenderer() { return *m_FrameRenderer; }

  private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlFrameRenderer> m_FrameRenderer;
    bool m_FullScreen = false;
    SDL_Rect m_WindowedPlace{0, 0, 0, 0};
};

}  // namespace platform
