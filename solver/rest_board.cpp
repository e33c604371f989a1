/*
 * Translates between the stage table's cell codes and one-byte cells, and tells whether sushi is
 * left. Reading and writing use mirrored rules, so a change to one needs the same change in the
 * other. The hash covers just the cells, which are also all that equality compares.
 */
#include "solver/rest_board.h"

#include "game/content/stage.h"

namespace solver {

bool RestBoard::cleared() const {
    for (std::uint8_t cell : cells) {
        if (isSushi(cell)) return false;
    }
    return true;
}

bool RestBoard::verdictDue() const {
    // Starts at cell 6, the first of row 1, so sushi in row 0 doesn't count.
    for (int n = index(0, 1); n < k_Cells; ++n) {
        if (isSushi(cells[n])) return false;
    }
    return true;
}

RestBoard RestBoard::fromTable(const PuzzleTable& table) {
    RestBoard board;
    for (int row = 0; row < k_Rows; ++row) {
        for (int column = 0; column < k_Columns; ++column) {
            const int code = table[Stage::k_FirstCell + Stage::k_TableColumns * row + column];
            // The loader's own rule: two special codes, then kind and plate by sevens.
            if (code == Stage::OO) continue;
            if (code == Stage::WL) {
                board.set(column, row, piece(k_Stone, k_NoPlate));
            } else if (code == Stage::JK) {
                board.set(column, row, piece(6, 7));
            } else {
                // Code 23, for example, gives kind 3 and plate 2, and codeOf turns it back into 3
                // * 7 + 2.
                board.set(column, row, piece(code / 7, code % 7));
            }
        }
    }
    return board;
}

int RestBoard::codeOf(std::uint8_t cell) {
    if (cell == k_Empty) return Stage::OO;
    if (cell == piece(k_Stone, k_NoPlate)) return Stage::WL;
    // Needs its own code: 6 * 7 + 7 = 49 would read back as kind 7, plate 0.
    if (cell == piece(6, 7)) return Stage::JK;
    return kindOf(cell) * 7 + plateOf(cell);
}

PuzzleTable RestBoard::toTable(int moves) const {
    PuzzleTable table{};
    table[0] = moves;
    for (int n = 0; n < k_Cells; ++n)
        table[Stage::k_FirstCell + n] = codeOf(cells[n]);
    return table;
}

std::size_t RestBoardHash::operator()(const RestBoard& board) const {
    // FNV-1a over the cells: the same on every platform, and cheap.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t cell : board.cells) {
        hash ^= cell;
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace solver
