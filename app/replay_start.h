#pragma once

#include <string>

#include "app/replay_file.h"

class Game;

namespace app {

/// Puts the game, created and not yet enabled, where the replay began: the shared generator at
/// the replay's state (its initial state when the replay names none) and the fields an earlier game
/// of the session left behind.
void applyReplayStart(Game& game, const Replay& replay);

/// Puts the replay's own board, when it has one, in place of stage 1 (part of `applyReplayStart`;
/// the page's test runner, which leaves the generator to the page, applies only this).
void applyReplayBoard(Game& game, const Replay& replay);

/// The value of a carried field of `game` (k_CarriedGameFields).
int carriedGameField(const Game& game, const std::string& field);

}  // namespace app
