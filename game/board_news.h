#pragma once

#include <string>
#include <vector>

/// What the runner has heard from today's board, as the board screen shows it. The runner fills it
/// in from its requests (they run beside the game, never in its frame); the game only reads it.
struct BoardNews {
    enum class Progress { Idle, Busy, Done, Failed };

    struct Entry {
        long long rank = 0;
        /// The name as the player chose it: shown as the text it is, never read as markup.
        std::string name;
        /// Endless: the score; a stage: the moves it took.
        long long score = 0;
        std::string id;
    };

    /// The latest send of a finished game of the day.
    Progress sending = Progress::Idle;
    long long sentRank = 0;
    /// The latest read of a day's best entries.
    Progress reading = Progress::Idle;
    std::vector<Entry> entries;
    /// Why the latest send or read failed, in plain words.
    std::string problem;
};
