#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/json_writer.h"
#include "app/replay_file.h"
#include "game/ad_mob.h"
#include "game/game.h"
#include "platform/display_frame_pacer.h"
#include "platform/headless/replay_pointer_input.h"
#include "platform/web/web_frame_renderer.h"
#include "platform/web/web_platform.h"

namespace app {

/// The game in a player's page: one game frame on a display frame whenever a sixtieth of a
/// second has come due, never more than one per display frame, none while the page is hidden.
class WebGameRunner {
  public:
    /// Draws with the WebGL context that is current.
    explicit WebGameRunner(const platform::WebPlatform::Settings& settings);

    platform::WebPlatform& platform() { return m_Platform; }
    /// Whether the WebGL context has what the renderer needs.
    bool canDraw() const { return m_Renderer.ready(); }
    /// Creates and enables the game; the first frame runs and is shown at once.
    void start();
    /// One display frame at `now` milliseconds: maybe one game frame.
    void displayFrame(double now);
    /// The page hidden (the phone's pause) or shown again.
    void setVisible(bool visible);
    void setFocused(bool focused);

  private:
    void runFrame();
    void present();

    platform::WebPlatform m_Platform;
    platform::WebFrameRenderer m_Renderer{m_Platform.log()};
    std::unique_ptr<Game> m_Game;
    std::unique_ptr<AdMob> m_AdMob;
    Tessel::GameLoop::Wait m_Wait = Tessel::GameLoop::Wait::Finished;
    platform::DisplayFramePacer m_Pacer;
    bool m_Visible = true;
    bool m_FirstFrameDrawn = false;
};

/// The game in a test page, as the headless runner plays it: the replay's touches, a store in
/// memory seeded from the replay, frame n at the start time plus n/60 s, frames back to back.
class WebTestRunner {
  public:
    WebTestRunner(const platform::WebPlatform::Settings& settings, Replay replay, int frames);

    platform::WebPlatform& platform() { return m_Platform; }
    /// Seeds the store, creates and enables the game and runs frame 1.
    void start();
    /// Runs at most `count` more frames; answers whether the run is over.
    bool run(int count);
    int framesRun() const { return m_Frame; }
    /// Keeps every frame's mix as 16-bit samples, as the headless runner's --audio-out writes it.
    void keepMix() { m_KeepMix = true; }
    const std::vector<std::int16_t>& keptMix() const { return m_KeptMix; }

  private:
    void frameDone();

    Replay m_Replay;
    int m_Frames;
    platform::WebPlatform m_Platform;
    std::unique_ptr<platform::ReplayPointerInput> m_Pointers;
    std::unique_ptr<Game> m_Game;
    std::unique_ptr<AdMob> m_AdMob;
    Tessel::GameLoop::Wait m_Wait = Tessel::GameLoop::Wait::Finished;
    int m_Frame = 0;
    bool m_Over = false;
    JsonWriter m_Json;
    std::vector<float> m_Mix;
    bool m_KeepMix = false;
    std::vector<std::int16_t> m_KeptMix;
};

}  // namespace app
