#pragma once

#include <string>
#include <string_view>

#include "game/puzzle_solver.h"

/// A stage as a link: `index.html#stage=DATA`. DATA is 52 base64url characters, one 6-bit symbol
/// each: the moves (1 ... 5), the 48 cells of the stage table's rows 0 ... 7 (top first, left
/// first), then a checksum of three symbols. A cell's symbol is 6 x kind + plate for the six kinds
/// on the plates yellow, green, red, blue, none, rainbow (0 ... 5), 36 a stone, 37 an empty cell.
///
/// The checksum is the sum of (position + 1) x symbol over the first 49 symbols, modulo the prime
/// 262139, in 18 bits: a change of one symbol, or an exchange of two neighbours that differ, always
/// changes it, so a mistyped link is told apart from a link to another board.
///
/// This is the one reader of such links: the command line, the runners and the page (through the
/// wasm) all call it, and `scripts/stage-link.py` mirrors it.
namespace stage_link {

inline constexpr const char* k_Marker = "#stage=";
inline constexpr int k_Cells = Stage::k_TableRows * Stage::k_TableColumns;
inline constexpr int k_ChecksumSymbols = 3;
inline constexpr int k_Symbols = 1 + k_Cells + k_ChecksumSymbols;
inline constexpr int k_ChecksumModulus = 262139;
inline constexpr int k_MinMoves = 1;
inline constexpr int k_MaxMoves = 5;
/// The longest text the reader looks at: an address around the data, and no more.
inline constexpr std::size_t k_MaxLinkText = 2048;

/// What is wrong with a link, or nothing.
enum class LinkError {
    None,
    TooLong,
    NotBase64url,
    WrongSize,
    WrongChecksum,
    BadCell,
    BadMoves,
};

struct LinkRead {
    PuzzleTable table{};
    LinkError error = LinkError::None;
    /// For BadCell: the table row and column of the first bad cell; for WrongSize: the length.
    int row = 0;
    int column = 0;
    int length = 0;
    bool ok() const { return error == LinkError::None; }
};

/// Reads a link: a whole address, its fragment (`#stage=DATA`) or DATA alone.
LinkRead readStageLink(std::string_view link);

/// A plain message for what `read` found wrong, in English or Japanese.
std::string linkErrorMessage(const LinkRead& read, bool english);

/// Whether `table` holds only what a link can carry (moves 1 ... 5, cells of the kinds 0 ... 5 on
/// the plates above, stones and empty cells).
bool canLink(const PuzzleTable& table);

/// DATA for `table`, which `canLink` must accept; empty otherwise.
std::string stageLinkData(const PuzzleTable& table);

/// A cell code's link symbol (0 ... 37), or -1 for a code no link carries; and back.
int cellSymbol(int code);
int cellCode(int symbol);
inline constexpr int k_CellSymbols = 38;

/// Whether `text` names a stage link rather than a file: it holds `#stage=`.
bool isStageLink(std::string_view text);

}  // namespace stage_link
