#pragma once

#include "app/json_writer.h"

class Game;

namespace app {

/// Writes the game's state record as one JSON object, each field under its own name: the board
/// as 6 columns of 9 cells of the 15 cell fields in declaration order, a stamp as [year, month,
/// day, hour, minute, second], a cell reference as [column, row] or null.
void writeGameState(JsonWriter& json, const Game& game);

}  // namespace app
