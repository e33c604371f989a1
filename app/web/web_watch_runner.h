#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/replay/replay_file.h"
#include "app/web/web_game_screen.h"
#include "framework/game_loop.h"
#include "game/ad_mob.h"
#include "game/game.h"
#include "platform/input/replay_pointer_input.h"
#include "platform/web/web_log.h"
#include "platform/web/web_platform.h"

namespace app {

/// A replay watched in the page, as the headless runner plays it (its touches, a store of its own
/// in memory that saves nothing, frame n at its clock plus n/60 s), shown at the game's own speed
/// or faster or slower, paused, stepped a frame at a time, or sought to any frame: a seek back
/// starts the replay again and runs the frames up to the one sought back to back, without drawing.
/// While the browser has taken the GPU back no frame plays, nor its sound; once it is back, the
/// frame that was on the screen is drawn again whole before the replay goes on.
class WebWatchRunner {
  public:
    /// Draws with the WebGL context that is current.
    WebWatchRunner(const platform::WebPlatform::Settings& settings, Replay replay);

    /// The most frames a watched replay may run (over four hours of play): learning where a longer
    /// one ends, and seeking in it, would keep a phone busy for minutes.
    static constexpr int k_MostFrames = 1000000;
    /// How long one slice of a seek, or of learning where the replay ends, runs frames between the
    /// page's frames: the page answers a finger meanwhile.
    static constexpr double k_SliceMilliseconds = 30.0;

    bool canDraw() const { return m_Screen.canDraw(); }
    platform::WebPlatform& platform() { return *m_Platform; }
    /// Starts to run the replay once to learn where it ends, in slices (`work`); it then stands on
    /// its first frame, paused.
    void start();
    /// The frame on the screen and the replay's last: two seconds past its game's end, or past its
    /// last line when no game ends in it (0 until it is known).
    int frame() const { return m_Frame; }
    int length() const { return m_Length; }
    bool playing() const { return m_Playing; }

    void setPlaying(bool playing);
    /// 0.5, 1, 2 or 4 times the game's speed.
    void setSpeed(double speed) { m_Speed = speed; }
    void step();
    /// Asks for frame `frame`: the frames up to it run in slices (`work`), the frame shown when
    /// it is reached.
    void seek(int frame);
    /// How far the work in hand (learning the length, or a seek) has come, from 0 to 1; -1 when
    /// there is none.
    double workProgress() const;
    /// Runs the work in hand for at most `milliseconds`; true when none is left.
    bool work(double milliseconds);
    /// One display frame at `now` milliseconds: a slice of the work in hand, or the frames that
    /// have come due at the speed, the last of them drawn.
    void displayFrame(double now);

    /// The browser took the GPU back, or gave one back (false when the new context cannot draw).
    void gpuLost();
    bool gpuRestored();
    /// Whether the sound output stands still with the frames.
    bool soundHeld() const { return m_HeldForGpu; }

  private:
    enum class Work { None, Measuring, Seeking };

    void restart();
    /// Whether learning the length has reached the replay's end.
    bool measuredToTheEnd();
    /// Runs the next frame; `drawn` when it is shown (a frame not shown moves the sound on itself).
    void runFrame(bool drawn);
    void present();

    platform::WebPlatform::Settings m_Settings;
    Replay m_Replay;
    platform::WebLog m_RendererLog{false};
    WebGameScreen m_Screen{m_RendererLog};
    std::unique_ptr<platform::WebPlatform> m_Platform;
    std::unique_ptr<platform::ReplayPointerInput> m_Pointers;
    std::unique_ptr<Game> m_Game;
    std::unique_ptr<AdMob> m_AdMob;
    Tessel::GameLoop::Wait m_Wait = Tessel::GameLoop::Wait::Finished;
    int m_Frame = 0;
    int m_Length = 0;
    Work m_Work = Work::None;
    int m_SeekFrom = 0;
    int m_SeekTarget = 0;
    int m_LastLine = 0;
    int m_EndedAt = 0;
    bool m_WasEnded = false;
    bool m_Playing = false;
    bool m_Incomplete = false;
    /// From the GPU's loss until the frame on the screen is whole again.
    bool m_HeldForGpu = false;
    double m_Speed = 1.0;
    double m_LastNow = -1.0;
    double m_Due = 0.0;
};

/// The replay the page is watching, when it watches one (web_watch_exports.cpp).
WebWatchRunner* watchedReplay();

}  // namespace app
