// The game's puzzle board, played frame by frame as the game plays it, but with nothing of the
// game around it: only the cells, and only what decides where the pieces end up. Every rule here
// mirrors one of the game's (swapping.cpp, matching.cpp, falling.cpp, play_loop.cpp) step for
// step and in the same order, since the order of a pass decides races between pieces. The
// differential test (tests/solver/) holds the two equal.
//
// Frames in which nothing but counters move (pieces being eaten count down, falling pieces count
// their drop) are run in one go up to the next frame in which some counter reaches its end.
#include "solver/board_play.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "game/game_constants.h"

namespace solver {
namespace {

using C = GameConstants;

constexpr int k_Columns = 6;
constexpr int k_Rows = 9;  // the ring of the game's board: eight table rows and the floor
constexpr int k_Floor = 8;
constexpr int k_MaxDelete = 95;     // MAXDELCOUNT
constexpr int k_SoonDeleted = 15;   // SOONDEL
constexpr int k_FallEnd = 75;       // FALLENDCOUNT
constexpr int k_InPlayBelow = 900;  // a row below this is not in play
constexpr int k_RingBottom = 1050;
// Far longer than any chain on a board of nine rows; a board that plays longer is a fault.
constexpr int k_FrameLimit = 200000;

constexpr int panelY(int row) {
    return 150 * row - 150;  // the puzzle board stands still at these heights
}
constexpr int k_Below[k_Rows] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
constexpr int k_Above[k_Rows] = {8, 0, 1, 2, 3, 4, 5, 6, 7};
int rowBelow(int y) {
    return k_Below[y];
}
int rowAbove(int y) {
    return k_Above[y];
}
// The game's pass order within a column: the oldest ring row (0 on a puzzle board) first, then
// upward from the lowest.
constexpr int k_PassOrder[k_Rows] = {0, 8, 7, 6, 5, 4, 3, 2, 1};

/// A cell as the game's `Panel` holds it, in small integers; the canvas positions are left out,
/// since nothing on a puzzle board at rest depends on them.
struct Cell {
    std::int8_t kind = 0;
    std::int8_t plate = 0;
    std::int8_t state = C::OFF;
    std::int8_t deleteCount = 0;
    std::int8_t fallCount = 0;
    bool waiting = false;
    bool xdel = false;
    bool ydel = false;
    bool notDeletedYet = true;

    void clear() { *this = Cell{}; }
};

class Board {
  public:
    explicit Board(const RestBoard& rest) {
        for (int x = 0; x < k_Columns; ++x) {
            for (int y = 0; y < RestBoard::k_Rows; ++y) {
                const std::uint8_t piece = rest.at(x, y);
                if (RestBoard::isEmpty(piece)) continue;
                put(x, y, RestBoard::kindOf(piece), RestBoard::plateOf(piece));
            }
            put(x, k_Floor, C::STONE, C::NOTHING);
        }
    }

    RestBoard rest() const {
        RestBoard board;
        for (int x = 0; x < k_Columns; ++x) {
            for (int y = 0; y < RestBoard::k_Rows; ++y) {
                const Cell& cell = m_Cells[x][y];
                if (cell.state == C::OFF) continue;
                // At rest every piece sits in its cell; a drop left half-way would be a fault.
                if (cell.state != C::ON || cell.fallCount != 0)
                    throw std::logic_error("a board at rest holds a piece that is not at rest");
                board.set(x, y, RestBoard::piece(cell.kind, cell.plate));
            }
        }
        return board;
    }

    /// The game's swapCakeNow: p1 is the cell touched first, p2 the second.
    void swap(int x1, int y1, int x2, int y2) {
        std::swap(m_Cells[x2][y2].kind, m_Cells[x1][y1].kind);
        std::swap(m_Cells[x2][y2].plate, m_Cells[x1][y1].plate);
        judgeCake(x2, y2);
        judgeCake(x1, y1);
    }

    bool ate() const { return !m_Quiet; }
    int matches() const { return m_Matches; }

    /// Plays frames until the chain ends; returns the frames played.
    int playToRest() {
        int frames = 0;
        bool lastFrameQuiet = false;
        while (true) {
            if (frames > k_FrameLimit) throw std::logic_error("the board never came to rest");
            if (lastFrameQuiet) frames += skipQuietFrames();
            ++frames;
            bool changed = false;
            if (frame(changed)) return frames;
            lastFrameQuiet = !changed;
        }
    }

  private:
    void put(int x, int y, int kind, int plate) {
        Cell& cell = m_Cells[x][y];
        cell.kind = static_cast<std::int8_t>(kind);
        cell.plate = static_cast<std::int8_t>(plate);
        cell.state = C::ON;
    }

    bool canDelete(int i, int h, bool originLanded) const {
        const Cell& cell = m_Cells[i][h];
        switch (cell.state) {
            case C::ON:
                return true;
            case C::FALL:
                return !originLanded;
            case C::DEL:
                return cell.deleteCount > k_SoonDeleted - 1;
            default:
                return false;
        }
    }

    bool isLand(int x, int y) const {
        return m_Cells[x][rowBelow(y)].state == C::ON && panelY(y) <= k_InPlayBelow;
    }

    void beDelete(int i, int h) {
        m_Cells[i][h].deleteCount = k_MaxDelete;
        m_Cells[i][h].state = C::DEL;
    }

    void judgeCake(int x, int y) {
        Cell& origin = m_Cells[x][y];
        const int kind = origin.kind;
        if (kind == C::STONE) {
            origin.waiting = false;
            return;
        }
        const bool landed = isLand(x, y);
        int across = 0;
        if (!origin.xdel) {
            int from = x;
            int to = x;
            auto joins = [&](int i) {
                const Cell& cell = m_Cells[i][y];
                return cell.kind == kind && canDelete(i, y, landed) && cell.fallCount == origin.fallCount;
            };
            while (from - 1 >= 0 && joins(from - 1))
                --from;
            while (to + 1 < k_Columns && joins(to + 1))
                ++to;
            across = to - from + 1;
            if (across < 3) {
                across = 0;
            } else {
                for (int i = from; i <= to; ++i) {
                    beDelete(i, y);
                    m_Cells[i][y].xdel = true;
                }
            }
        }
        int down = 0;
        if (!origin.ydel) {
            const int py = panelY(y);
            bool marked[k_Rows] = {};
            marked[y] = true;
            down = 1;
            if (py >= 1) {
                int j = rowAbove(y);
                for (int step = 0; step < k_Rows - 1; ++step, j = rowAbove(j)) {
                    const Cell& cell = m_Cells[x][j];
                    if (!(cell.kind == kind && canDelete(x, j, landed) && panelY(j) < py &&
                          panelY(j) >= -149))
                        break;
                    marked[j] = true;
                    ++down;
                }
            }
            if (py <= k_RingBottom) {
                int j = rowBelow(y);
                for (int step = 0; step < k_Rows - 1; ++step, j = rowBelow(j)) {
                    const Cell& cell = m_Cells[x][j];
                    if (!(cell.kind == kind && canDelete(x, j, landed) && panelY(j) > py &&
                          panelY(j) <= k_RingBottom))
                        break;
                    marked[j] = true;
                    ++down;
                }
            }
            if (down < 3) {
                down = 0;
            } else {
                for (int h = 0; h < k_Rows; ++h) {
                    if (!marked[h]) continue;
                    beDelete(x, h);
                    m_Cells[x][h].ydel = true;
                }
            }
        }
        if (across + down > 0) m_Quiet = false;
        origin.waiting = false;
    }

    /// One frame of the puzzle's board pass; true when the chain ended in it (the board is at rest).
    bool frame(bool& changed) {
        for (int x = 0; x < k_Columns; ++x) {
            // The game's order: the oldest ring row (0 on a puzzle board) first, then upward from
            // the lowest.
            for (int y : k_PassOrder)
                passCell(x, y, changed);
        }
        if (m_EatenNow) ++m_Matches;
        m_EatenNow = false;
        bool deleting = false;
        const bool busy = isBusy(deleting);
        if (m_Landed) {
            changed = true;
            for (int x = 0; x < k_Columns; ++x) {
                for (int n = k_Rows; n >= 1; --n) {
                    const int y = n % k_Rows;
                    if (m_Cells[x][y].waiting) judgeCake(x, y);
                }
            }
            m_Landed = false;
            deleting = anyDeleting();
        }
        return !busy && !deleting;
    }

    void passCell(int x, int y, bool& changed) {
        Cell& cell = m_Cells[x][y];
        if (cell.notDeletedYet && cell.state == C::DEL && cell.deleteCount == k_MaxDelete) {
            cell.notDeletedYet = false;
            changed = true;
            m_EatenNow = true;
        }
        // Eating.
        if (cell.state == C::DEL) {
            cell.deleteCount -= 1;
            if (cell.deleteCount == 0) {
                cell.clear();
                changed = true;
            }
        }
        // Starting and stopping a drop.
        const int below = m_Cells[x][rowBelow(y)].state;
        if ((below == C::OFF || below == C::FALL) && panelY(y) <= k_InPlayBelow) {
            if (cell.state == C::ON && cell.kind != C::STONE) {
                cell.state = C::FALL;
                changed = true;
            }
        } else if (cell.state == C::FALL) {
            cell.state = C::ON;
            changed = true;
        }
        // Dropping and landing.
        if (cell.state != C::FALL) return;
        cell.fallCount = static_cast<std::int8_t>(cell.fallCount + 2);
        if (cell.fallCount < k_FallEnd) return;
        changed = true;
        cell.fallCount = 0;
        const int b = rowBelow(y);
        Cell& target = m_Cells[x][b];
        std::swap(cell.kind, target.kind);
        std::swap(cell.plate, target.plate);
        cell.state = C::OFF;
        target.state = C::ON;
        const int c = rowBelow(b);
        const int next = m_Cells[x][c].state;
        if ((next == C::OFF || next == C::FALL) && panelY(c) <= k_RingBottom) {
            target.state = C::FALL;
        } else {
            target.waiting = true;
            m_Landed = true;
        }
    }

    /// The game's busy test; `deleting` also learns whether any cell is being eaten (as the
    /// board stands before the landed pieces are judged).
    bool isBusy(bool& deleting) const {
        bool busy = false;
        for (int x = 0; x < k_Columns; ++x) {
            for (int y = 0; y < k_Rows; ++y) {
                const Cell& cell = m_Cells[x][y];
                deleting = deleting || cell.state == C::DEL;
                if (cell.state == C::FALL) busy = true;
                if (y <= 7 && cell.state == C::ON && cell.kind != C::STONE && panelY(y) <= k_InPlayBelow &&
                    m_Cells[x][y + 1].state != C::ON)
                    busy = true;
            }
        }
        return busy;
    }

    bool anyDeleting() const {
        for (const auto& column : m_Cells) {
            for (const Cell& cell : column) {
                if (cell.state == C::DEL) return true;
            }
        }
        return false;
    }

    /// After a frame in which no cell changed its state, the next frames repeat it with only the
    /// counters moving, until a piece being eaten is on its last frame or a falling piece reaches
    /// the cell below. Those frames are run here at once; returns how many.
    int skipQuietFrames() {
        int quiet = k_FrameLimit;
        for (const auto& column : m_Cells) {
            for (const Cell& cell : column) {
                if (cell.state == C::DEL) quiet = std::min(quiet, cell.deleteCount - 1);
                if (cell.state == C::FALL) quiet = std::min(quiet, (k_FallEnd - cell.fallCount + 1) / 2 - 1);
            }
        }
        if (quiet <= 0 || quiet == k_FrameLimit) return 0;
        for (auto& column : m_Cells) {
            for (Cell& cell : column) {
                if (cell.state == C::DEL)
                    cell.deleteCount = static_cast<std::int8_t>(cell.deleteCount - quiet);
                if (cell.state == C::FALL)
                    cell.fallCount = static_cast<std::int8_t>(cell.fallCount + 2 * quiet);
            }
        }
        return quiet;
    }

    Cell m_Cells[k_Columns][k_Rows];
    bool m_Landed = false;
    bool m_Quiet = true;
    bool m_EatenNow = false;
    int m_Matches = 0;
};

/// Whether the piece at (x, y) of a board at rest stands in a line of three or more of its kind,
/// as `judgeCake` sees one: across its row, or down its column among rows 1 ... 7 (the position
/// tests keep row 0, above the field, out of a run from below, and the floor holds only stones).
/// At rest every piece is ON with no drop under way, so every other test of a run holds.
bool inLine(const RestBoard& board, int x, int y) {
    const std::uint8_t cell = board.at(x, y);
    const int kind = RestBoard::kindOf(cell);
    if (kind == C::STONE) return false;  // a stone starts no run, even one on a plate
    auto same = [&](int i, int h) {
        const std::uint8_t other = board.at(i, h);
        return !RestBoard::isEmpty(other) && RestBoard::kindOf(other) == kind;
    };
    int across = 1;
    for (int i = x - 1; i >= 0 && same(i, y); --i)
        ++across;
    for (int i = x + 1; i < RestBoard::k_Columns && same(i, y); ++i)
        ++across;
    if (across >= 3) return true;
    int down = 1;
    for (int h = y - 1; h >= 1 && same(x, h); --h)
        ++down;
    for (int h = y + 1; h < RestBoard::k_Rows && same(x, h); ++h)
        ++down;
    return down >= 3;
}

/// Whether the piece at (x, y) of a board would drop: a sushi with an empty cell below it.
bool overGap(const RestBoard& board, int x, int y) {
    return RestBoard::isSushi(board.at(x, y)) && y + 1 < RestBoard::k_Rows &&
           RestBoard::isEmpty(board.at(x, y + 1));
}

bool selectable(std::uint8_t cell, int row) {
    return row >= 1 && row < RestBoard::k_Rows && !RestBoard::isEmpty(cell) &&
           RestBoard::plateOf(cell) != RestBoard::k_NoPlate;
}

}  // namespace

bool swapAllowed(const RestBoard& board, const PuzzleSwap& swap) {
    auto inBoard = [](int column, int row) {
        return column >= 0 && column < RestBoard::k_Columns && row >= 0 && row < RestBoard::k_Rows;
    };
    if (!inBoard(swap.column1, swap.row1) || !inBoard(swap.column2, swap.row2)) return false;
    if (swap.column1 == swap.column2 && swap.row1 == swap.row2) return false;
    const std::uint8_t a = board.at(swap.column1, swap.row1);
    const std::uint8_t b = board.at(swap.column2, swap.row2);
    if (!selectable(a, swap.row1) || !selectable(b, swap.row2)) return false;
    const int pa = RestBoard::plateOf(a);
    const int pb = RestBoard::plateOf(b);
    return pa == pb || pa == RestBoard::k_Rainbow || pb == RestBoard::k_Rainbow;
}

RestBoard settle(const PuzzleTable& table, int* frames) {
    Board board(RestBoard::fromTable(table));
    const int played = board.playToRest();
    if (frames) *frames = played;
    return board.rest();
}

SwapOutcome playSwap(const RestBoard& rest, const PuzzleSwap& swap) {
    SwapOutcome outcome;
    if (!swapAllowed(rest, swap)) return outcome;
    outcome.accepted = true;
    RestBoard exchanged = rest;
    exchanged.set(swap.column1, swap.row1, rest.at(swap.column2, swap.row2));
    exchanged.set(swap.column2, swap.row2, rest.at(swap.column1, swap.row1));
    // Most swaps line nothing up and leave every piece where it can rest: then they only exchange
    // the two pieces. (A piece swapped into the place of a stone on a plate may find a gap below.)
    const bool lines =
        inLine(exchanged, swap.column1, swap.row1) || inLine(exchanged, swap.column2, swap.row2);
    if (!lines && !overGap(exchanged, swap.column1, swap.row1) &&
        !overGap(exchanged, swap.column2, swap.row2)) {
        outcome.after = exchanged;
        return outcome;
    }
    Board board(rest);
    board.swap(swap.column1, swap.row1, swap.column2, swap.row2);
    if (lines && !board.ate())
        throw std::logic_error("a line at rest that the game's judgement does not eat");
    outcome.frames = board.playToRest();
    outcome.matches = board.matches();
    outcome.ate = outcome.matches > 0;
    outcome.after = board.rest();
    return outcome;
}

}  // namespace solver
