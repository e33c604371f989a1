#pragma once

#include <string>

#include "game/board_news.h"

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

    // ---- Today's board, only where the runner was given a board's address ----
    /// A board's address is set; without one nothing about a board is shown.
    virtual bool boardAddressSet() const { return false; }
    /// Sends the game that has just ended (`kind` "endless" or "stage", of `day` YYYY-MM-DD) under
    /// the player's chosen name, which the runner asks for once and keeps. Never waits for the answer.
    virtual void sendFinishedGame(const std::string& day, const std::string& kind) {
        (void)day;
        (void)kind;
    }
    /// Asks for the day's best entries; the answer arrives in `boardNews()`.
    virtual void readBoard(const std::string& day, const std::string& kind) {
        (void)day;
        (void)kind;
    }
    /// Plays a board entry's replay as a watched game.
    virtual void watchBoardEntry(const std::string& id) { (void)id; }
    /// What has been heard so far; copied, as the runner may change it between frames.
    virtual BoardNews boardNews() const { return {}; }
};
