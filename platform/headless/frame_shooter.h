#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/pictures/png_file.h"
#include "platform/pictures/render_frame.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/text/text_rasteriser.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// Pictures of a headless run's frames, drawn by SDL's software renderer into a surface of the
/// screen's size: no window and no display needed.
///
/// A frame's picture depends on the frames before it back to the last clear, so finished frames
/// wait here and are drawn only when a picture is asked for (or when too many are waiting).
class FrameShooter {
  public:
    /// Throws std::runtime_error when SDL cannot make the surface or the renderer.
    FrameShooter(int screenWidth, int screenHeight, Log& log);
    ~FrameShooter();
    FrameShooter(const FrameShooter&) = delete;
    FrameShooter& operator=(const FrameShooter&) = delete;

    /// Takes in a finished frame.
    void frameDone(const RenderFrame& frame);
    /// The picture of the last frame taken in, with `labels` (when given) drawn over its canvas
    /// as the window draws them: on top of the picture, not into what the next frame keeps.
    RgbaPicture picture(const TextLabels* labels = nullptr, float canvasWidth = 0.0f);
    /// Writes that picture as a PNG file; false with the reason when it cannot.
    bool writeShot(const std::filesystem::path& path, std::string& error, const TextLabels* labels = nullptr,
                   float canvasWidth = 0.0f);

    /// Geometry calls made for the last frame drawn.
    int geometryCalls() const { return m_Renderer->geometryCalls(); }

  private:
    static constexpr std::size_t k_MaxWaiting = 30;
    void drawWaiting();
    void drawLabels(SDL_Surface* target, const TextLabels& labels, float canvasWidth);

    Log& m_Log;
    std::unique_ptr<TextRasteriser> m_Rasteriser;  // made for the first picture with labels
    RenderRect m_Canvas;

    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_SdlRenderer = nullptr;
    std::unique_ptr<SdlFrameRenderer> m_Renderer;
    std::vector<RenderFrame> m_Waiting;
};

}  // namespace platform
