#pragma once

#include <SDL.h>

#include <string>

namespace platform {

/// The desktop window and its renderer: a resizable portrait window into which the canvas is
/// letterboxed.
class SdlWindow {
  public:
    /// Opens the window; throws std::runtime_error with SDL's reason when it cannot.
    SdlWindow(const std::string& title, int canvasWidth, int canvasHeight);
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

    /// Paints the margins and the canvas rectangle (pixels, origin bottom-left, y up) and shows
    /// the frame.
    void present(float canvasX, float canvasY, float canvasWidth, float canvasHeight);

  private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

}  // namespace platform
