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
    /// Opens the window; throws std::runtime_error with SDL's reason when it cannot. `software`:
    /// SDL's software renderer on a window surface that is not backed by GL, so that no GL library
    /// is loaded; otherwise the machine's accelerated renderer, vertically synchronised.
    SdlWindow(const std::string& title, int canvasWidth, int canvasHeight, Log& log, bool software = false);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The size a new window opens at (before a saved size is restored), in screen coordinates.
    static SDL_Point defaultSize(int canvasWidth, int canvasHeight);

    SDL_Window* window() const { return m_Window; }
    SDL_Renderer* renderer() const { return m_Renderer; }
    /// Whether SDL's software renderer draws (asked for, or the accelerated one could not be had).
    bool softwareRenderer() const { return m_Software; }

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
    /// draws what `drawContents` adds on top (the text labels), and presents. A frame that would
    /// show what the window shows already (the same picture, `contentsChanged` false, the window
    /// neither exposed nor resized since) is neither drawn nor presented: false then.
    bool present(const RenderFrame& frame, const std::function<void()>& drawContents = {},
                 bool contentsChanged = true);
    SdlFrameRenderer& frameRenderer() { return *m_FrameRenderer; }

  private:
    /// Notes the window events after which what it shows must be drawn again.
    static int watchEvent(void* window, SDL_Event* event);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlFrameRenderer> m_FrameRenderer;
    bool m_FullScreen = false;
    bool m_Software = false;
    // Set by the event watch when the window's contents were lost or its size changed.
    bool m_Exposed = true;
    SDL_Rect m_WindowedPlace{0, 0, 0, 0};
};

}  // namespace platform
