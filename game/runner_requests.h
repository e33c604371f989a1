#pragma once

#include <string>

/// What the game asks of the runner around it (never of the game's state): the runner knows the
/// session's recorder and its watch view, the game does not. A runner that hands none in, or one
/// without the means (the tests' game), makes every request do nothing.
class RunnerRequests {
  public:
    virtual ~RunnerRequests() = default;
    /// Offers `text` with the link of the game that has just ended, as the runner's recorder
    /// keeps it, to the player's share sheet.
    virtual void shareFinishedGame(const std::string& text) = 0;
    /// Plays `replay` (a replay file's text) as a watched game, with the watch bar.
    virtual void watchReplay(const std::string& replay) = 0;
};
