#pragma once

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay/replay_recorder.h"
#include "game/game.h"
#include "platform/time/time_stamp.h"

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
    bool hasFinishedGame() const { return m_Game && m_Game->finished; }
    /// Whether that game has not left its playing screen since it ended: its game-over, cleared or
    /// failed screen may still be up.
    bool finishedGameStaysOnScreen() const { return hasFinishedGame() && !m_Game->closed; }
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
        /// The guide's blink counter on the title.
        int guideFrame = 0;
    };
    struct Line {
        int frame = 0;
        /// The line after its frame number: "down X Y [P]".
        std::string rest;
    };

    /// A stretch of the session from a press on the title on.
    struct Stretch {
        TitleState start;
        std::vector<Line> lines;
        bool finished = false;
        /// The finished game has left the playing screen: later lines belong to no game but the
        /// releases of pointers still down.
        bool closed = false;
        int held = 0;
        void add(const Line& line);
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
    std::vector<Line> m_Lines;
    std::optional<TitleState> m_LastTitle;
    /// From the latest press on the title, which may lead to a game.
    std::optional<Stretch> m_Candidate;
    /// The latest game, from the press on the title that led to it.
    std::optional<Stretch> m_Game;
    bool m_WasPlaying = false;
};

}  // namespace app
