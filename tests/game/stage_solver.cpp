/*
 * Searches for swaps that clear a puzzle board by playing them in the real game, and can replay
 * such a list on a stage. A board at rest is packed into a string, which serves both as a starting
 * point to restore and as a key for remembering results. solve captures a stage and passes it to
 * solveBoard, which calls search with a growing move limit; search restores a board, lets the game
 * settle one swap, captures the outcome and goes deeper. All of this shares one Game, so its board
 * is overwritten along the way.
 */
#include "tests/game/stage_solver.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "framework/ts_proxy.h"

namespace testing_support {

namespace {

constexpr int k_TopRow = 1;  // row 0 lies above the field, out of reach of a finger
constexpr int k_LastRow = 7;
constexpr unsigned char k_Empty = 0xff;
// Longer than any chain of eating and dropping on a board of nine rows.
constexpr int k_SettleFrameLimit = 20000;

// Each cell takes two bytes, kind then plate, row after row: cell (0, 1) starts at 2 * k_Columns.
int cellIndex(int x, int y) {
    return 2 * (Game::k_Columns * y + x);
}

// The cast matters where char is signed: the byte 0xff would read as -1 and never equal k_Empty.
unsigned char kindAt(const std::string& state, int x, int y) {
    return static_cast<unsigned char>(state[cellIndex(x, y)]);
}
unsigned char plateAt(const std::string& state, int x, int y) {
    return static_cast<unsigned char>(state[cellIndex(x, y) + 1]);
}

// Stones are left out, so they form no lines, are not swapped and do not keep a board from
// counting as empty.
bool isPiece(unsigned char kind) {
    return kind != k_Empty && kind != GameConstants::STONE;
}

/// Fewer than three of a kind can never be eaten again: no new pieces come in a puzzle.
bool hopeless(const std::string& state) {
    std::array<int, 256> kinds{};
    for (int y = 0; y < Game::k_Rows - 1; ++y) {
        for (int x = 0; x < Game::k_Columns; ++x) {
            if (isPiece(kindAt(state, x, y))) ++kinds[kindAt(state, x, y)];
        }
    }
    for (int n : kinds) {
        // Zero is fine, as that kind is gone. Five passes too; if three are eaten later, the two
        // left are caught on the next board.
        if (n == 1 || n == 2) return true;
    }
    return false;
}

bool empty(const std::string& state) {
    for (int y = 0; y < Game::k_Rows - 1; ++y) {
        for (int x = 0; x < Game::k_Columns; ++x) {
            if (isPiece(kindAt(state, x, y))) return false;
        }
    }
    return true;
}

/// Whether the kind at (x, y) stands in a line of three or more, across or down.
bool inLine(const std::string& state, int x, int y) {
    const unsigned char kind = kindAt(state, x, y);
    if (!isPiece(kind)) return false;
    // The bounds are tested before the cell is read, so a run ends at the edge instead of reading
    // outside the string.
    auto same = [&](int i, int h) {
        return i >= 0 && i < Game::k_Columns && h >= 0 && h < Game::k_Rows - 1 && kindAt(state, i, h) == kind;
    };
    int across = 1;
    for (int i = x - 1; same(i, y); --i)
        ++across;
    for (int i = x + 1; same(i, y); ++i)
        ++across;
    int down = 1;
    for (int h = y - 1; same(x, h); --h)
        ++down;
    for (int h = y + 1; same(x, h); ++h)
        ++down;
    return across >= 3 || down >= 3;
}

// The board is taken by value, so the trial swap leaves the caller's untouched. Kind and plate
// move together, and only lines through the two swapped cells are looked for, before anything
// drops.
bool makesLine(std::string state, const StageSolver::Swap& s) {
    for (int b = 0; b < 2; ++b)
        std::swap(state[cellIndex(s.x1, s.y1) + b], state[cellIndex(s.x2, s.y2) + b]);
    return inLine(state, s.x1, s.y1) || inLine(state, s.x2, s.y2);
}

}  // namespace

std::string StageSolver::capture() const {
    std::string state(2 * Game::k_Columns * (Game::k_Rows - 1), '\0');
    for (int y = 0; y < Game::k_Rows - 1; ++y) {
        for (int x = 0; x < Game::k_Columns; ++x) {
            const Panel& p = m_Game.panel[x][y];
            const bool on = p.cakeState == Game::ON;
            // A panel that is not ON gets fixed bytes whatever it still holds, so equal boards
            // give equal strings and match as keys.
            state[cellIndex(x, y)] = static_cast<char>(on ? p.cake : k_Empty);
            state[cellIndex(x, y) + 1] = static_cast<char>(on ? p.color : 0);
        }
    }
    return state;
}

void StageSolver::restore(int stage, const std::string& state) {
    // The stage is set up first and its own layout then replaced cell by cell; the other way
    // round, setStage would undo the restored board.
    m_Game.setStage(stage, true);
    for (int y = 0; y < Game::k_Rows - 1; ++y) {
        for (int x = 0; x < Game::k_Columns; ++x) {
            Panel& p = m_Game.panel[x][y];
            p.initCake();
            if (kindAt(state, x, y) != k_Empty) p.SetCakeAndColor(kindAt(state, x, y), plateAt(state, x, y));
        }
    }
    m_Game.score = 99;  // the search counts the moves itself
}

bool StageSolver::swapAndSettle(const Swap& s) {
    Game& g = m_Game;
    g.selectedPanel1 = &g.panel[s.x1][s.y1];
    g.selectedPanel2 = &g.panel[s.x2][s.y2];
    g.swapCakes();
    // The game refused the swap, so there is nothing to wait for.
    if (!g.swappingNow) return false;
    for (int frame = 0; frame < k_SettleFrameLimit; ++frame) {
        g.PlayGame();
        // Nobody reads the sounds of a search; they would pile up over thousands of frames.
        g.Proxy().Context().Journal().Clear();
        if (!g.swappingNow && g.eraseFlag == 1) return true;
    }
    throw std::runtime_error("the board never came to rest after a swap");
}

std::vector<StageSolver::Swap> StageSolver::candidateSwaps(const std::string& state, bool onlyEating) const {
    std::vector<Swap> eating;
    std::vector<Swap> others;
    for (int a = 0; a < Game::k_Columns * (k_LastRow + 1); ++a) {
        const int x1 = a % Game::k_Columns, y1 = a / Game::k_Columns;
        // Only the first cell needs the top row test: b is greater than a, so the second cell
        // never lies higher.
        if (y1 < k_TopRow || !isPiece(kindAt(state, x1, y1))) continue;
        for (int b = a + 1; b < Game::k_Columns * (k_LastRow + 1); ++b) {
            const int x2 = b % Game::k_Columns, y2 = b / Game::k_Columns;
            if (!isPiece(kindAt(state, x2, y2))) continue;
            const int p1 = plateAt(state, x1, y1), p2 = plateAt(state, x2, y2);
            if (p1 == Game::NOTHING || p2 == Game::NOTHING) continue;
            // Plates must match unless one of them is ALLCOLER, which goes with any plate except
            // NOTHING, ruled out above.
            if (p1 != p2 && p1 != Game::ALLCOLER && p2 != Game::ALLCOLER) continue;
            if (p1 == p2 && kindAt(state, x1, y1) == kindAt(state, x2, y2)) continue;  // changes nothing
            const Swap swap{x1, y1, x2, y2};
            if (makesLine(state, swap)) {
                eating.push_back(swap);
            } else if (!onlyEating) {
                others.push_back(swap);
            }
        }
    }
    // Swaps that eat at once come first, so the search tries them before the quiet ones.
    eating.insert(eating.end(), others.begin(), others.end());
    return eating;
}

bool StageSolver::search(const std::string& state, int movesLeft) {
    // The last swap has to eat something at once, or nothing will be eaten at all.
    for (const Swap& swap : candidateSwaps(state, movesLeft == 1)) {
        // Running out of budget also returns false, so exhaustive is what tells "gave up" from "no
        // solution found".
        if (m_Result.simulations >= m_Budget) {
            m_Result.exhaustive = false;
            return false;
        }
        std::string key = state;
        for (int v : {swap.x1, swap.y1, swap.x2, swap.y2})
            key += static_cast<char>(v);
        // The new entry starts as an empty string and stays so if the game refuses the swap; a
        // captured board is never empty, so the two cannot be confused.
        auto [played, unplayed] = m_Played.emplace(std::move(key), std::string());
        if (unplayed) {
            ++m_Result.simulations;
            restore(m_Stage, state);
            if (swapAndSettle(swap)) played->second = capture();
        }
        // A copy, because the recursive call adds to m_Played while this board is still in use.
        const std::string reached = played->second;
        if (reached.empty()) continue;
        if (empty(reached)) {
            m_Way.push_back(swap);
            return true;
        }
        if (movesLeft == 1 || hopeless(reached)) continue;
        auto [seen, fresh] = m_Searched.emplace(reached, movesLeft - 1);
        if (!fresh) {
            // The map keeps the most moves a board was searched with. One seen with 2 left is
            // skipped when met again with 1 or 2, but searched anew with 3.
            if (seen->second >= movesLeft - 1) continue;
            seen->second = movesLeft - 1;
        }
        if (search(reached, movesLeft - 1)) {
            m_Way.push_back(swap);
            return true;
        }
    }
    return false;
}

StageSolver::Result StageSolver::solve(int stage, int maxMoves, long budget) {
    m_Game.setStage(stage, true);
    m_Stage = stage;
    return solveBoard(capture(), maxMoves, budget);
}

// Does not set m_Stage, though restore uses it; solve sets it before calling here.
StageSolver::Result StageSolver::solveBoard(const std::string& start, int maxMoves, long budget) {
    m_Budget = budget;
    m_Result = Result{};
    // The keys hold board and swap but not the stage, so results must not outlive this call.
    // Between depths they are kept, and a swap already played costs no budget again.
    m_Played.clear();
    if (empty(start)) {
        m_Result.solved = true;
        return m_Result;
    }
    // The limit grows by one, so a two-swap way is found before any three-swap way is tried.
    for (int depth = 1; depth <= maxMoves && m_Result.exhaustive; ++depth) {
        m_Searched.clear();
        m_Way.clear();
        if (search(start, depth)) {
            m_Result.solved = true;
            // search adds swaps while returning, last one first, so the list is turned round.
            m_Result.swaps.assign(m_Way.rbegin(), m_Way.rend());
            break;
        }
    }
    return m_Result;
}

int StageSolver::play(int stage, const std::vector<Swap>& swaps) {
    Game& g = m_Game;
    g.setStage(stage, true);
    for (const Swap& s : swaps) {
        // Unlike in the search, the stage's own move count applies here, and swaps beyond it are
        // not played.
        if (g.score <= 0) break;
        swapAndSettle(s);
    }
    // The outcome may come some frames after the last swap, so the game runs on while puzzleState
    // is 0 or 1, up to the frame limit.
    for (int frame = 0; frame < k_SettleFrameLimit && (g.puzzleState == 0 || g.puzzleState == 1); ++frame) {
        g.PlayGame();
        g.Proxy().Context().Journal().Clear();
    }
    return g.puzzleState;
}

std::string StageSolver::describe(const std::string& state) {
    static const char* const k_Kinds = "SRBPCM";
    static const char* const k_Plates = "ygrbnta";
    std::string text;
    for (int y = 0; y < Game::k_Rows - 1; ++y) {
        for (int x = 0; x < Game::k_Columns; ++x) {
            const unsigned char kind = kindAt(state, x, y);
            if (kind == k_Empty) {
                text += " OO";
            } else if (kind == Game::STONE) {
                text += " WL";
            } else {
                text += ' ';
                // The range checks keep an unexpected value from reading past the letters; it
                // prints as '?'. Kind 0 on plate 1 prints as " Sg".
                text += kind < 6 ? k_Kinds[kind] : '?';
                text += plateAt(state, x, y) < 7 ? k_Plates[plateAt(state, x, y)] : '?';
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace testing_support
