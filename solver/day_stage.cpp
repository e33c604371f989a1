// The day's stage: made from the date alone, by planting the solution backwards. Starting from an
// empty board, each swap of the plan is undone in turn: lines of three are put into the board
// (the pieces above them pushed up, as if they had not yet fallen), and then one piece of a line is
// exchanged with a piece of the same plate elsewhere, so that the swap back completes the line
// again. Some plans put a second line on top of the first in a way that the pieces dropping into
// the first line's place complete it: a chain. The board so made is then proven by the search,
// which may find that it needs fewer swaps than planned (the pieces fell into something else), or
// that it breaks a rule; then the next plan of the day is tried. So what is shown is whatever
// passes the proof, never the plan itself.
#include "solver/day_stage.h"

#include <algorithm>
#include <vector>

#include "game/content/stage.h"
#include "solver/board_play.h"
#include "solver/search.h"

namespace solver {

std::uint64_t DayRandom::next() {
    m_State += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = m_State;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

bool validDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int k_Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= k_Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

int dayOfWeek(int year, int month, int day) {
    // Sakamoto's rule gives 0 for Sunday; turned so that Monday is 0.
    static constexpr int k_Offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    const int sunday0 = (year + year / 4 - year / 100 + year / 400 + k_Offsets[month - 1] + day) % 7;
    return (sunday0 + 6) % 7;
}

int dayStageMoves(int year, int month, int day) {
    static constexpr int k_Ladder[7] = {1, 2, 3, 3, 4, 4, 2};
    return k_Ladder[dayOfWeek(year, month, day)];
}

namespace {

constexpr int k_Columns = RestBoard::k_Columns;
// Columns are built up to row 1: row 0, out of a finger's reach, stays empty.
constexpr int k_MostHeight = RestBoard::k_Rows - 1;
constexpr int k_Kinds = 6;
constexpr int k_Yellow = 0;
constexpr int k_Blue = 3;
constexpr int k_NoPlate = RestBoard::k_NoPlate;
constexpr int k_Rainbow = RestBoard::k_Rainbow;
// Plans tried before the day falls back to a fixed stage; far more than any day has needed.
constexpr int k_MostPlans = 4000;
// Boards a plan's proof may look at before the plan is given up for the next one: it keeps the
// making of a day quick on a phone, and being a count of boards, it gives up the same plans on
// every platform.
constexpr long long k_MostBoardsPerPlan = 2000;
// The most swaps a day's starting board may offer (the written rule, see day_stage.h).
constexpr int k_MostSwapsAtStart = 24;

struct Piece {
    int kind;
    int plate;
};

/// A board being planned: columns as stacks from the floor up, a base of stones at the bottom of
/// some columns.
struct Plan {
    int base[k_Columns] = {};
    std::vector<Piece> stack[k_Columns];

    int height(int x) const { return base[x] + static_cast<int>(stack[x].size()); }

    /// Puts a piece at `level` (counted from the floor) of column x, pushing those above it up.
    void insert(int x, int level, Piece piece) {
        stack[x].insert(stack[x].begin() + (level - base[x]), piece);
    }
    Piece& at(int x, int level) { return stack[x][level - base[x]]; }

    RestBoard board() const {
        RestBoard board;
        for (int x = 0; x < k_Columns; ++x) {
            for (int level = 0; level < base[x]; ++level)
                board.set(x, RestBoard::k_Rows - 1 - level, RestBoard::piece(RestBoard::k_Stone, k_NoPlate));
            for (int n = 0; n < static_cast<int>(stack[x].size()); ++n)
                board.set(x, RestBoard::k_Rows - 1 - base[x] - n,
                          RestBoard::piece(stack[x][n].kind, stack[x][n].plate));
        }
        return board;
    }
};

struct Spot {
    int x;
    int level;
};

class Planner {
  public:
    Planner(DayRandom& random, int moves) : m_Random(random), m_Moves(moves) {}

    /// The plan's swaps, in the order a player makes them.
    const std::vector<PuzzleSwap>& swaps() const { return m_Swaps; }

    bool make(RestBoard& out) {
        Plan plan;
        for (int x = 0; x < k_Columns; ++x)
            plan.base[x] = m_Random.below(4) == 0 ? 1 + m_Random.below(2) : 0;
        // Longer days get all four plates and more pieces without a plate, so that fewer pieces
        // swap with each other: fewer boards for the proof, and a puzzle about which swaps there are.
        m_Plates = m_Moves >= 4 ? 4 : 3 + m_Random.below(2);
        m_NoPlateOneIn = m_Moves >= 4 ? 5 : 10;
        // The last swap first: it must find a board with a piece to swap with, so it puts two
        // lines at once and exchanges a piece of each.
        if (!twoLines(plan)) return false;
        for (int step = 1; step < m_Moves; ++step) {
            const bool chain = m_Random.below(3) != 0;
            if (!(chain ? chainedLines(plan) : oneLine(plan))) return false;
        }
        out = plan.board();
        // Undone last first: the player makes them the other way round.
        std::reverse(m_Swaps.begin(), m_Swaps.end());
        return true;
    }

  private:
    Piece fresh(int kind) {
        // Mostly plain plates; now and then one without a plate (it can be eaten, never moved).
        const int plate =
            m_Random.below(m_NoPlateOneIn) == 0 ? k_NoPlate : k_Yellow + m_Random.below(m_Plates);
        return Piece{kind, plate};
    }

    /// A line of three of `kind` put into the plan, across or down; its cells.
    bool putLine(Plan& plan, int kind, std::vector<Spot>& cells) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            cells.clear();
            if (m_Random.below(2) == 0) {
                const int x = m_Random.below(k_Columns);
                if (plan.height(x) + 3 > k_MostHeight) continue;
                const int level = plan.base[x] + m_Random.below(plan.height(x) - plan.base[x] + 1);
                for (int n = 0; n < 3; ++n) {
                    plan.insert(x, level, fresh(kind));
                    cells.push_back({x, level + n});
                }
                return true;
            }
            const int x = m_Random.below(k_Columns - 2);
            int lowest = 0;
            int highest = k_MostHeight - 1;
            for (int i = x; i < x + 3; ++i) {
                lowest = std::max(lowest, plan.base[i]);
                highest = std::min(highest, plan.height(i));
            }
            if (lowest > highest) continue;
            bool room = true;
            for (int i = x; i < x + 3; ++i)
                room = room && plan.height(i) + 1 <= k_MostHeight;
            if (!room) continue;
            const int level = lowest + m_Random.below(highest - lowest + 1);
            for (int i = x; i < x + 3; ++i) {
                plan.insert(i, level, fresh(kind));
                cells.push_back({i, level});
            }
            return true;
        }
        return false;
    }

    /// Undoes a swap: the piece at `line` (just put) changes places with a piece elsewhere of
    /// another kind, whose plate it takes, so that the swap back is one a player can make.
    bool undoSwap(Plan& plan, const std::vector<Spot>& line, int kind) {
        std::vector<Spot> partners;
        for (int x = 0; x < k_Columns; ++x) {
            for (int level = plan.base[x]; level < plan.height(x); ++level) {
                const Piece& piece = plan.at(x, level);
                if (piece.kind == kind || piece.plate == k_NoPlate) continue;
                bool inLine = false;
                for (const Spot& spot : line)
                    inLine = inLine || (spot.x == x && spot.level == level);
                if (!inLine) partners.push_back({x, level});
            }
        }
        if (partners.empty()) return false;
        const Spot from = line[m_Random.below(static_cast<int>(line.size()))];
        const Spot to = partners[m_Random.below(static_cast<int>(partners.size()))];
        Piece& mine = plan.at(from.x, from.level);
        Piece& theirs = plan.at(to.x, to.level);
        // Now and then the moving piece sits on the glowing plate, which swaps with any plate.
        mine.plate = m_Random.below(8) == 0 ? k_Rainbow : theirs.plate;
        std::swap(mine, theirs);
        record(from, to);
        return true;
    }

    /// The swap back, on the board as it is now: the board its swap is made on.
    void record(const Spot& a, const Spot& b) {
        m_Swaps.push_back(
            PuzzleSwap{a.x, RestBoard::k_Rows - 1 - a.level, b.x, RestBoard::k_Rows - 1 - b.level});
    }

    int otherKind(int not1, int not2 = -1) {
        int kind = m_Random.below(k_Kinds);
        while (kind == not1 || kind == not2)
            kind = (kind + 1) % k_Kinds;
        return kind;
    }

    bool twoLines(Plan& plan) {
        const int first = m_Random.below(k_Kinds);
        const int second = otherKind(first);
        std::vector<Spot> a;
        std::vector<Spot> b;
        if (!putLine(plan, first, a) || !putLine(plan, second, b)) return false;
        // Put in after it, the second line may have pushed the first one's cells up.
        a = findLine(plan, first);
        if (a.empty()) return false;
        const Spot from = a[m_Random.below(3)];
        const Spot to = b[m_Random.below(3)];
        Piece& mine = plan.at(from.x, from.level);
        Piece& theirs = plan.at(to.x, to.level);
        mine.plate = theirs.plate = k_Yellow + m_Random.below(m_Plates);
        std::swap(mine, theirs);
        record(from, to);
        return true;
    }

    bool oneLine(Plan& plan) {
        const int kind = m_Random.below(k_Kinds);
        std::vector<Spot> line;
        return putLine(plan, kind, line) && undoSwap(plan, line, kind);
    }

    /// Two lines of a chain: a line across at some level, then a line down in one of its columns
    /// below it. Swapping the line down back eats it; the piece of the line across in that
    /// column falls three cells back into its line, which it completes on landing.
    bool chainedLines(Plan& plan) {
        const int x = m_Random.below(k_Columns - 2);
        const int column = x + m_Random.below(3);
        int lowest = 0;
        int highest = k_MostHeight - 1;
        for (int i = x; i < x + 3; ++i) {
            lowest = std::max(lowest, plan.base[i]);
            highest = std::min(highest, plan.height(i));
            if (plan.height(i) + 1 + (i == column ? 3 : 0) > k_MostHeight) return false;
        }
        if (lowest > highest) return false;
        const int level = lowest + m_Random.below(highest - lowest + 1);
        const int across = m_Random.below(k_Kinds);
        const int down = otherKind(across);
        for (int i = x; i < x + 3; ++i)
            plan.insert(i, level, fresh(across));
        std::vector<Spot> line;
        for (int n = 0; n < 3; ++n) {
            plan.insert(column, level, fresh(down));
            line.push_back({column, level + n});
        }
        return undoSwap(plan, line, down);
    }

    /// The cells of a line of three of `kind` in the plan, or none.
    std::vector<Spot> findLine(Plan& plan, int kind) {
        for (int x = 0; x < k_Columns; ++x) {
            for (int level = plan.base[x]; level < plan.height(x); ++level) {
                auto is = [&](int i, int l) {
                    return i < k_Columns && l >= plan.base[i] && l < plan.height(i) &&
                           plan.at(i, l).kind == kind;
                };
                if (is(x, level + 1) && is(x, level + 2) && is(x, level))
                    return {{x, level}, {x, level + 1}, {x, level + 2}};
                if (is(x + 1, level) && is(x + 2, level) && is(x, level))
                    return {{x, level}, {x + 1, level}, {x + 2, level}};
            }
        }
        return {};
    }

    DayRandom& m_Random;
    int m_Moves;
    int m_Plates = 4;
    int m_NoPlateOneIn = 10;
    std::vector<PuzzleSwap> m_Swaps;
};

bool lineOfThree(const RestBoard& board) {
    for (int y = 0; y < RestBoard::k_Rows; ++y) {
        for (int x = 0; x < k_Columns; ++x) {
            const std::uint8_t cell = board.at(x, y);
            if (!RestBoard::isSushi(cell)) continue;
            const int kind = RestBoard::kindOf(cell);
            auto same = [&](int i, int h) {
                return i < k_Columns && h < RestBoard::k_Rows && RestBoard::isSushi(board.at(i, h)) &&
                       RestBoard::kindOf(board.at(i, h)) == kind;
            };
            if ((same(x + 1, y) && same(x + 2, y)) || (same(x, y + 1) && same(x, y + 2))) return true;
        }
    }
    return false;
}

/// The fixed stage a day falls back to should no plan pass: a built-in stage with the day's moves.
PuzzleTable fallbackStage(int moves, std::uint64_t seed) {
    static Stage stages;
    std::vector<int> withMoves;
    for (int s = 1; s <= Stage::k_PuzzleStages; ++s) {
        if (stages.GetStageInfo(s, 0) == moves) withMoves.push_back(s);
    }
    const int stage = withMoves[seed % withMoves.size()];
    PuzzleTable table{};
    const Stage::Table& data = stages.GetStageData(stage);
    std::copy(data, data + Stage::k_TableSize, table.begin());
    return table;
}

class DayStageTask : public PuzzleTask {
  public:
    DayStageTask(int year, int month, int day) {
        if (!validDate(year, month, day)) {
            m_Done = true;
            return;
        }
        m_Moves = dayStageMoves(year, month, day);
        m_Seed = static_cast<std::uint64_t>(year) * 10000u + static_cast<std::uint64_t>(month) * 100u +
                 static_cast<std::uint64_t>(day);
        m_Random = std::make_unique<DayRandom>(m_Seed * 0x2545f4914f6cdd1dull + 0x5eed);
    }

    bool step(long long budget) override {
        long long spent = 0;
        while (!m_Done && spent < budget) {
            if (!m_Proof) {
                if (!nextPlan()) continue;
            }
            const long long before = m_Proof->result().searched;
            const bool finished = m_Proof->step(budget - spent);
            spent += m_Proof->result().searched - before + 1;
            if (finished) judge();
        }
        return m_Done;
    }

    const PuzzleProof& result() const override { return m_Result; }

  private:
    /// Starts the proof of the next plan; false when the plan came to nothing.
    bool nextPlan() {
        ++m_Plans;
        if (m_Plans > k_MostPlans) {
            m_Proof = makeProofTask(fallbackStage(m_Moves, m_Seed), m_Moves);
            m_Fallback = true;
            return true;
        }
        Planner planner(*m_Random, m_Moves);
        RestBoard board;
        if (!planner.make(board)) return false;
        // Cheap rules first: the proof is the costly part. The plan's own swaps must clear the
        // board and meet the rule; the proof then only has to show that no fewer swaps do.
        if (lineOfThree(board) || hopeless(board)) return false;
        const PuzzleTable table = board.toTable(m_Moves);
        if (!(settle(table) == board)) return false;
        m_Candidate = PuzzleProof{};
        m_Candidate.board = table;
        m_Candidate.moves = m_Moves;
        m_Candidate.solution = planner.swaps();
        if (!clears(board, m_Candidate.solution) || !judgeDayStage(m_Candidate).met) return false;
        m_Proof = makeProofTask(table, m_Moves - 1, k_MostBoardsPerPlan);
        return true;
    }

    /// Whether `swaps` clear `board`, the last of them and not before.
    static bool clears(RestBoard board, const std::vector<PuzzleSwap>& swaps) {
        for (const PuzzleSwap& swap : swaps) {
            if (board.verdictDue()) return false;
            const SwapOutcome outcome = playSwap(board, swap);
            if (!outcome.accepted) return false;
            board = outcome.after;
        }
        return board.cleared();
    }

    void judge() {
        const PuzzleProof& proof = m_Proof->result();
        m_Searched += proof.searched;
        if (m_Fallback) {
            m_Result = proof;
        } else {
            // Solved in fewer swaps, or the proof gave up: the next plan.
            const bool provenFewerFail = !proof.solved() && proof.searched <= k_MostBoardsPerPlan;
            m_Proof.reset();
            if (!provenFewerFail) return;
            m_Result = m_Candidate;
        }
        m_Proof.reset();
        m_Result.board[0] = m_Moves;
        m_Result.searched = m_Searched;
        m_Done = true;
    }

    int m_Moves = 0;
    std::uint64_t m_Seed = 0;
    std::unique_ptr<DayRandom> m_Random;
    std::unique_ptr<PuzzleTask> m_Proof;
    int m_Plans = 0;
    bool m_Fallback = false;
    PuzzleProof m_Candidate;
    long long m_Searched = 0;
    bool m_Done = false;
    PuzzleProof m_Result;
};

}  // namespace

DayStageQuality judgeDayStage(const PuzzleProof& proof) {
    DayStageQuality quality;
    RestBoard board = RestBoard::fromTable(proof.board);
    bool kinds[32] = {};
    bool plates[8] = {};
    for (std::uint8_t cell : board.cells) {
        if (!RestBoard::isSushi(cell)) continue;
        ++quality.sushi;
        kinds[RestBoard::kindOf(cell)] = true;
        plates[RestBoard::plateOf(cell)] = true;
    }
    quality.kinds = static_cast<int>(std::count(std::begin(kinds), std::end(kinds), true));
    quality.plates = static_cast<int>(std::count(std::begin(plates), std::end(plates), true));
    quality.lineAtRest = lineOfThree(board);
    board = settle(proof.board);
    quality.swapsAtStart = static_cast<int>(allowedSwaps(board).size());
    for (const PuzzleSwap& swap : proof.solution) {
        const SwapOutcome outcome = playSwap(board, swap);
        int before = 0;
        int after = 0;
        for (int n = 0; n < RestBoard::k_Cells; ++n) {
            before += RestBoard::isSushi(board.cells[n]) ? 1 : 0;
            after += RestBoard::isSushi(outcome.after.cells[n]) ? 1 : 0;
        }
        quality.mostEatenBySwap = std::max(quality.mostEatenBySwap, before - after);
        quality.longestChain = std::max(quality.longestChain, outcome.matches);
        board = outcome.after;
    }
    const int moves = proof.moves;
    quality.met = proof.solved() && quality.sushi >= 3 * moves + 3 && quality.kinds >= (moves >= 2 ? 3 : 2) &&
                  quality.plates >= 3 && !quality.lineAtRest && quality.swapsAtStart <= k_MostSwapsAtStart &&
                  (moves < 2 || 2 * quality.mostEatenBySwap <= quality.sushi) &&
                  (moves < 3 || quality.longestChain >= 2);
    return quality;
}

std::unique_ptr<PuzzleTask> makeDayStageTask(int year, int month, int day) {
    return std::make_unique<DayStageTask>(year, month, day);
}

}  // namespace solver
