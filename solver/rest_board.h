#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/puzzle_solver.h"

namespace solver {

/// A board at rest: what is left of the game's board between two swaps. Only kind and plate of
/// each piece count then; every counter and flag of a resting cell is back at its start. Rows 0 ... 7
/// as the stage table counts them (row 0 lies above the field, out of a finger's reach); row 8, the
/// floor of stones, is the same on every puzzle board and is not kept.
struct RestBoard {
    static constexpr int k_Columns = 6;
    static constexpr int k_Rows = 8;
    static constexpr int k_Cells = k_Columns * k_Rows;
    /// A cell: kind * 8 + plate for a piece (kinds 0 ... 7 and the stone 9, plates 0 ... 7), or
    /// k_Empty.
    static constexpr std::uint8_t k_Empty = 0xff;
    static constexpr int k_Stone = 9;
    static constexpr int k_NoPlate = 4;
    static constexpr int k_Rainbow = 6;

    std::array<std::uint8_t, k_Cells> cells;

    RestBoard() { cells.fill(k_Empty); }
    static int index(int column, int row) { return row * k_Columns + column; }
    static std::uint8_t piece(int kind, int plate) { return static_cast<std::uint8_t>(kind * 8 + plate); }

    std::uint8_t at(int column, int row) const { return cells[index(column, row)]; }
    void set(int column, int row, std::uint8_t cell) { cells[index(column, row)] = cell; }
    static bool isEmpty(std::uint8_t cell) { return cell == k_Empty; }
    static int kindOf(std::uint8_t cell) { return cell >> 3; }
    static int plateOf(std::uint8_t cell) { return cell & 7; }
    /// A piece that can be eaten: anything but an empty cell or a stone.
    static bool isSushi(std::uint8_t cell) { return cell != k_Empty && kindOf(cell) != k_Stone; }

    /// No sushi left: only stones and empty cells, what the puzzle's verdict accepts as cleared.
    bool cleared() const;
    /// No sushi left in rows 1 ... 7, where the game looks when it decides that a board with moves
    /// left has been emptied: the verdict then comes at once, so a board that still has sushi in
    /// row 0 (held up there by a stone) has failed and cannot be played on.
    bool verdictDue() const;

    /// The board of a stage table (its moves are not read): the cells as the game's loader lays
    /// them out. Not necessarily at rest: see `settle` (board_play.h).
    static RestBoard fromTable(const PuzzleTable& table);
    /// The stage table of this board with `moves` in element 0.
    PuzzleTable toTable(int moves) const;
    /// The stage table's code of a cell.
    static int codeOf(std::uint8_t cell);

    friend bool operator==(const RestBoard&, const RestBoard&) = default;
};

struct RestBoardHash {
    std::size_t operator()(const RestBoard& board) const;
};

}  // namespace solver
