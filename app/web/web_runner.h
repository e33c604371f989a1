#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/trace/json_writer.h"
#include "app/replay/replay_file.h"
#include "app/replay/session_recorder.h"
#include "app/web/web_game_screen.h"
#include "framework/game_loop.h"
#include "game/ad_mob.h"
#include "game/game.h"
#include "game/runner_requests.h"
#include "platform/time/display_frame_pacer.h"
#include "platform/input/replay_pointer_input.h"
#include "platform/web/web_platform.h"

namespace app {

/// The game in a player's page: one game frame on a display frame whenever a sixtieth of a
/// second has come due, never more than one per display frame, none while the page is hidden.
/// No game frame runs either while the player could not see it: while the picture pages of the
/// last frame are still on their way (that frame is shown once they are in), while the browser
/// has taken the GPU back, or while the page holds the frames (see `setPageHolds`). The game
/// itself only sees its frames come later, and its sounds wait with it (though not for a wait of
/// a moment, a page decoded again, which would only cut holes into the music).
class WebGameRunner {
  public:
    /// Why the page holds the frames, as bits of `setPageHolds`.
    static constexpr unsigned k_HeldForOrientation = 1;

    /// Draws with the WebGL context that is current.
    explicit WebGameRunner(const platform::WebPlatform::Settings& settings);

    platform::WebPlatform& platform() { return m_Platform; }
    /// Whether the WebGL context has what the renderer needs.
    bool canDraw() const { return m_Screen.canDraw(); }
    /// Hands the page every frame's trace line, as a test run does (for the page's own tests).
    void traceFrames() { m_TraceFrames = true; }
    /// Creates and enables the game; the first frame runs and is shown at once.
    void start();
    /// One display frame at `now` milliseconds: maybe one game frame.
    void displayFrame(double now);
    /// The page hidden (the phone's pause) or shown again.
    void setVisible(bool visible);
    void setFocused(bool focused);
    /// The session as it was played, from which its latest finished game is handed out.
    const SessionRecorder& session() const { return m_Session; }
    /// Whether the screen shows the end of the latest finished game (its game over, a stage
    /// cleared or failed), which the page offers to hand out while it is up.
    bool showsFinishedGame() const {
        return m_Game && m_Session.finishedGameStaysOnScreen() && gameHasEnded(*m_Game);
    }
    /// The browser took the GPU back: every GL object is gone, no frame runs.
    void gpuLost();
    /// The browser gave a GPU back: the renderer is made again and the frame that was on the
    /// screen is drawn again before the game goes on. False when the new context cannot draw.
    bool gpuRestored();
    /// The page's own reasons to hold the frames (bits of the k_HeldFor… constants), 0 for none.
    void setPageHolds(unsigned holds);
    /// Another tab takes over: the game is paused and stopped for good.
    void end();
    /// Whether the sound output stands still with the frames.
    bool soundHeld() const;
    /// A stage link for the game to open (the page's `#stage=`), and the link the maker sent last.
    void openStageLink(const std::string& link);
    std::string sentStageLink() const;

  private:
    void runFrame();
    /// Shows the game's current frame; false when some of its pages are still on their way.
    bool present();
    void frameDone();
    void tellFramesHeld();
    void recordFrame();

    platform::WebPlatform m_Platform;
    WebGameScreen m_Screen;
    std::unique_ptr<Game> m_Game;
    std::unique_ptr<AdMob> m_AdMob;
    Tessel::GameLoop::Wait m_Wait = Tessel::GameLoop::Wait::Finished;
    platform::DisplayFramePacer m_Pacer;
    bool m_Visible = true;
    bool m_FirstFrameDrawn = false;
    /// The last frame ran but waits to be shown until its pages are in (since when, in ms).
    bool m_AwaitingPages = false;
    double m_AwaitingSince = 0.0;
    bool m_Ended = false;
    unsigned m_PageHolds = 0;
    bool m_ToldHeld = false;
    int m_ToldPlayState = -1;
    bool m_TraceFrames = false;
    JsonWriter m_Json;
    SessionRecorder m_Session;

    /// The player's page answers the game's requests: a share gets the link of the session's
    /// latest game, a watched replay opens in a page of its own (`#watch=`), beside this one.
    struct PageRequests final : RunnerRequests {
        explicit PageRequests(const SessionRecorder& played) : session(played) {}
        void shareFinishedGame(const std::string& text) override;
        void watchReplay(const std::string& replay) override;
        /// Today's board through the page's board module (page_board.js): only with a board.json.
        bool boardAddressSet() const override;
        void sendFinishedGame(const std::string& day, const std::string& kind) override;
        void readBoard(const std::string& day, const std::string& kind) override;
        void watchBoardEntry(const std::string& id) override;
        BoardNews boardNews() const override;
        const SessionRecorder& session;
    };
    PageRequests m_Requests{m_Session};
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

/// The page's player's game, when one runs (web_main.cpp).
WebGameRunner* playersGame();

}  // namespace app
