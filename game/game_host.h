#pragma once

#include <memory>

class Game;
class PuzzleSolver;
class RunnerRequests;

namespace Tessel {
class BehaviourBase;
}

namespace platform {
struct Services;
}

/// The doorway through which a backend runs the game without seeing its state record: the game
/// built on the host's services, its host component to drive, and the game itself for the one
/// reader of the record, the trace writer.
class GameHost {
  public:
    explicit GameHost(platform::Services& services);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Tessel::BehaviourBase& host();
    Game& game() { return *m_Game; }
    /// Hands the game the runner's puzzle solver (which must outlive the host); none by default.
    void setPuzzleSolver(const PuzzleSolver* solver);
    /// Hands the game what its runner offers it (a share with the latest game's link, a watched
    /// replay); it must outlive the host. None by default: every request does nothing.
    void setRunnerRequests(RunnerRequests* runner);

  private:
    std::unique_ptr<Game> m_Game;
};
