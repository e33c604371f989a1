#pragma once

#include <memory>
#include <vector>

#include "app/options.h"
#include "platform/headless/frame_shooter.h"

namespace app {

/// The `--shot` pictures of a headless run: every frame up to the last one asked for is taken in,
/// and each asked-for frame is written once it has been drawn.
class HeadlessShots {
  public:
    /// Throws std::runtime_error when pictures cannot be made at all.
    HeadlessShots(std::vector<Shot> shots, int screenWidth, int screenHeight, platform::Log& log);

    /// Takes in a finished frame; `labels` are the scene's text labels over a canvas
    /// `canvasWidth` units wide.
    void afterFrame(int frame, const platform::RenderFrame& picture,
                    const platform::TextLabels* labels = nullptr, float canvasWidth = 0.0f);
    /// Whether the frames to come are still needed (their quads): a shot has yet to be written.
    bool wantsFrames() const { return m_Shooter && !m_Finished; }
    /// Whether a picture could not be written (each failure has been reported on standard error).
    bool failed() const { return m_Failed; }

  private:
    std::vector<Shot> m_Shots;
    int m_LastFrame = 0;
    bool m_Finished = false;
    std::unique_ptr<platform::FrameShooter> m_Shooter;
    bool m_Failed = false;
};

}  // namespace app
