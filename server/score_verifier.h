#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/puzzle_solver.h"

namespace server {

/// The two games of a day that a board ranks.
enum class DayKind { Endless, Stage };
const char* dayKindName(DayKind kind);
std::optional<DayKind> dayKindNamed(const std::string& name);

/// What a day's games are, for the verifier to hold a replay against: the stage of a day, as the
/// solver makes it (none for a date it cannot make one for, and then no stage of it is taken).
class DayGames {
  public:
    virtual ~DayGames() = default;
    virtual std::optional<PuzzleTable> stageOf(int year, int month, int day) const = 0;
};

/// The day's games as the game itself makes them, with its own solver.
std::unique_ptr<DayGames> gameDayGames();

struct VerifierLimits {
    /// A game that has not ended after this many frames is not taken (60 minutes of play).
    int maxFrames = 60 * 60 * 60;
    // Each replayed game's fresh store is a temporary folder under TMPDIR (--scratch sets it).
};

/// What playing a submitted replay proved. `status` 200: the replay is the day's game and reached
/// its end; then `id` names the replay (the same game sent again has the same id). 400: the replay
/// cannot be read; 422: it is not the day's game or does not reach its end; `reason` says why.
/// A score ranks higher when it is larger (Endless), or when fewer moves, then fewer frames,
/// cleared the stage.
struct Verdict {
    int status = 0;
    std::string reason;
    std::string id;
    long long score = 0;
    int moves = 0;
    int frames = 0;
    bool accepted() const { return status == 200; }
};

/// Decodes `replayData` (the data of a `#watch=` link, with or without the marker) with the game's
/// own reader and bounds, checks that it is the game of `day` (YYYY-MM-DD) of `kind`, plays it
/// with the game's own rules to its end and scores what it reached.
///
/// The day's game is told by what the game itself knows when it ends: today's Endless of that
/// day, started from the title's Today entry (which sets the generator from the date), with the
/// generator's timer as a fresh run has it at the press; or that day's stage from the day picker,
/// on the board the solver makes for the day, cleared. The clock line must be on that day.
Verdict verifyDayGame(const std::string& day, DayKind kind, const std::string& replayData,
                      const DayGames& games, const VerifierLimits& limits);

}  // namespace server
