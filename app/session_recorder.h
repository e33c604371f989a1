#pragma once

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay_recorder.h"
#include "game/game.h"
#include "platform/time_stamp.h"

namespace app {

/// Whether the game on the screen has ended: an Endless game over, a stage cleared or failed.
bool gameHasEnded(const Game& game);

/// Follows a player's session and keeps what is needed to hand out its latest game on its own:
/// a replay that starts on the title, at the press of the button that led to the game (Endless,
/// or Puzzle and then the stage), rather than where the session began. The replay carries what
/// the session had come to by then and a fresh run does not have: the store, the shared generator
/// and the game's carried fields (k_CarriedGameFields), and a clock and frame numbers that put the
/// press at the same time of day, one second into the run (or at its own frame, when the session
/// itself was younger), so that the replayed game is the game that was played.
class SessionRecorder {
  public:
    struct Conditions {
        int screenWidth = 0;
        int screenHeight = 0;
        platform::Language language = platform::Language::Other;
    };
    explicit SessionRecorder(const Conditions& conditions);

    /// After every frame that ran: the pointers the game saw in it, and the game, the store and
    /// the clock as the frame left them.
    void afterFrame(int frame, const platform::PointerInput& input,
                    const Tessel::Engine::TsGraphicsEngine& graphics, const Game& game,
                    const std::map<std::string, float>& store, platform::TimeStamp now);

    /// Whether the latest game started from the title has ended.
    bool hasFinishedGame() const { return m_Start && m_Finished; }
    /// The replay of the latest finished game, up to the last frame recorded; empty without one.
    std::string finishedGameReplay() const;

  private:
    /// The session as it stood at the end of a title frame.
    struct TitleState {
        int frame = 0;
        platform::TimeStamp now;
        std::map<std::string, float> store;
        std::uint32_t rng = 0;
        std::vector<std::pair<std::string, int>> carried;
    };
    struct Line {
        int frame = 0;
        /// The line after its frame number: "down X Y [P]".
        std::string rest;
    };

    void takeNewLines();

    Conditions m_Conditions;
    std::ostringstream m_Text;
    std::size_t m_Read = 0;
    struct SilentLog final : platform::Log {
        void write(Level, std::string_view) override {}
    };
    SilentLog m_Log;
    std::unique_ptr<ReplayRecorder> m_Recorder;
    std::optional<TitleState> m_LastTitle;
    std::optional<TitleState> m_Start;
    std::vector<Line> m_Lines;
    int m_LastFrame = 0;
    bool m_Finished = false;
};

}  // namespace app
