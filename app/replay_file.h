#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle_solver.h"

#include "platform/replay_pointer_input.h"
#include "platform/system_language.h"
#include "platform/time_stamp.h"

namespace app {

/// A replay file: the run's starting conditions and the pointer lines.
///
///     # comment                      '#' starts a comment anywhere on a line
///     screen W H                     header lines, each at most once, before any pointer line
///     clock YYYY-MM-DDTHH:MM:SS
///     lang ja|en
///     store KEY VALUE                the store as it was when the run began; one line per key
///     rng STATE                      the shared generator's state when the run began
///     game FIELD VALUE               a field of the game's state that an earlier game of the
///                                    session left behind (k_CarriedGameFields); one line per field
///     F down X Y [P]                 frame F, device-screen pixels, origin bottom-left, y up;
///     F move X Y [P]                 P is the pointer, 1 (the primary mouse button) if left out
///     F up X Y [P]
struct Replay {
    struct Screen {
        int width = 0;
        int height = 0;
    };
    static constexpr int k_DefaultPointer = 1;

    std::optional<Screen> screen;
    std::optional<platform::CalendarFields> clock;
    std::optional<platform::Language> language;
    std::vector<std::pair<std::string, float>> store;
    std::optional<std::uint32_t> rng;
    std::vector<std::pair<std::string, int>> carried;
    /// A board the replay plays as stage 1 in place of the built-in one (the `board` line: the
    /// moves, then the 48 cells in the board's text form, top row first), so that a solution of a
    /// board of one's own replays from the title like any stage.
    std::optional<PuzzleTable> board;
    std::vector<platform::ReplayPointerAction> pointers;
};

/// The replay, or a message "NAME:LINE: what is wrong" (the line left out when the file as a
/// whole is at fault).
struct ReplayReadResult {
    Replay replay;
    std::string error;
    bool ok() const { return error.empty(); }
};

ReplayReadResult readReplay(std::istream& in, const std::string& name);
ReplayReadResult readReplayFile(const std::filesystem::path& path);

/// The fields of the game's state that survive from one game of a session into the next and
/// steer what the next one does or shows, so that a replay of a game from the middle of a session
/// carries them: when the generator is next drawn from, where the sparkle stands, the counter of
/// the title's and the pause's pictures, the blink of a chosen sushi.
inline constexpr const char* k_CarriedGameFields[] = {"flashCount", "flashX", "flashY", "select",
                                                      "selectCount"};

/// The shortest decimal text that reads back as the same float.
std::string replayNumber(float value);

/// Whether a store key can be written as a replay line and read back unchanged.
bool isReplayStoreKey(const std::string& key);

}  // namespace app
