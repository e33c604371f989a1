#pragma once

#include "game/puzzle_solver.h"
#include "solver/rest_board.h"

namespace solver {

/// What a swap made of a board at rest.
struct SwapOutcome {
    /// The game would take the swap (see `swapAllowed`).
    bool accepted = false;
    /// Something was eaten (then the board has fewer sushi than before; when not, it has as many).
    bool ate = false;
    RestBoard after;
    /// Frames the board played from the swap until it was at rest again.
    int frames = 0;
    /// The matches of the chain: frames in which pieces started being eaten (2 or more: a chain).
    int matches = 0;
};

/// Whether a player can make `swap` on `board` at rest: both cells in reach of a finger (rows
/// 1 ... 7), both holding something on a plate, different cells, and plates of one colour or one
/// of them the glowing plate (the game's touch and swap rules).
bool swapAllowed(const RestBoard& board, const PuzzleSwap& swap);

/// The board a stage table lays out, played until it is at rest, as the game does the moment a
/// stage starts (pieces over gaps drop, and whatever they line up on landing is eaten).
/// `frames`, when given, receives the frames that took (0 for a board already at rest).
RestBoard settle(const PuzzleTable& table, int* frames = nullptr);

/// Makes `swap` on `board` (first cell touched first) and plays the board on as the game's puzzle
/// mode does, frame by frame, until it is at rest.
SwapOutcome playSwap(const RestBoard& board, const PuzzleSwap& swap);

}  // namespace solver
