#pragma once

#include <memory>

#include "app/trace/json_writer.h"

class Game;
namespace Tessel {
class TsContext;
}

namespace app {

/// Writes the game's state record as one JSON object, each field under its own name: the board
/// as 6 columns of 9 cells of the 15 cell fields in declaration order, a stamp as [year, month,
/// day, hour, minute, second], a cell reference as [column, row] or null.
void writeGameState(JsonWriter& json, const Game& game);

/// The context the game draws, sounds, saves and counts its frames through: what a trace reads
/// besides the state record.
Tessel::TsContext& contextOf(Game& game);

/// `writeGameState` for one frame after another: the text of a board cell that has not changed
/// since the last frame is copied, not written again. The same text, for a fraction of the work
/// (most of a frame's state is its 54 cells, and most of them keep still).
class GameStateWriter {
  public:
    GameStateWriter();
    ~GameStateWriter();
    GameStateWriter(const GameStateWriter&) = delete;
    GameStateWriter& operator=(const GameStateWriter&) = delete;

    void write(JsonWriter& json, const Game& game);

    /// The last text of every board cell.
    struct Cells;

  private:
    std::unique_ptr<Cells> m_Cells;
};

}  // namespace app
