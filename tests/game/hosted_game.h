#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/game.h"
#include "tests/support/fake_platform.h"

namespace testing_support {

/// A `Game` hosted on a `FakePlatform`, its frames stepped through the real frame loop with the
/// manual clock moved 1/60 s per frame. The first frame (InitGame) has run when it is built.
class HostedGame {
  public:
    HostedGame();
    /// What the device holds before the first frame: the store as a previous run left it, and
    /// the system language.
    struct Device {
        std::map<std::string, float> store;
        platform::Language language = platform::Language::Japanese;
    };
    explicit HostedGame(const Device& device);
    ~HostedGame();
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;

    /// Runs `frames` more frames.
    void step(int frames = 1);
    int frame() const { return m_Frame; }

    /// The sound and storage calls since the current frame began (or of the last frame run).
    const Tessel::FrameJournal& journal() { return game.Proxy().Context().Journal(); }
    /// Names of the sounds played on the SE track since the journal was last emptied.
    std::vector<std::string> effectsPlayed();
    /// Names of the sounds played on the BGM1 track since the journal was last emptied.
    std::vector<std::string> tunesPlayed();

    /// The game's state record as the trace writes it.
    std::string serialisedState() const;

    /// An Endless game in play on a board in steady play: ring row 0 has left the top, ring rows
    /// 1 … 7 are in play from panelY 0 (top) to 900, ring row 8 is the closed newest row at 1050.
    /// `rows` are the seven rows in play, top first, six characters each: '.' empty, '0'…'7' a
    /// kind, 'S' a stone. `plates`, when given, the same rows of plates: 'Y', 'G', 'R', 'B', 'N'
    /// (none), 'A' (glowing); yellow by default.
    void layBoard(const std::vector<std::string>& rows, const std::vector<std::string>& plates = {});

    FakePlatform platform;
    Game game{platform.services};

  private:
    platform::TimeStamp m_Start;
    Tessel::GameLoop::Wait m_Wait = Tessel::GameLoop::Wait::Finished;
    int m_Frame = 1;
};

}  // namespace testing_support
