// The search: iterative deepening over boards at rest. For a depth d it asks, depth first,
// whether some d swaps clear the board; d = 0, 1, ... up to the bound, so the first depth that
// succeeds is the fewest swaps, and every depth before it was searched to its end.
//
// Pruning, each rule sound (it never skips a board from which the depth could still be met):
// - A board met before with at least as many swaps left, and not cleared then, is not searched
//   again: what it can reach in fewer swaps it could reach then (the search from a board depends
//   on the board and the swaps left alone).
// - A board with one or two pieces of some kind left is given up: a run needs three of a kind, a
//   puzzle board never gets new pieces, and no rule changes a piece's kind, so those pieces stay
//   on the board whatever is done, and a board with a sushi left is not cleared.
// - A board whose rows 1 ... 7 hold no sushi while row 0 still does is given up: the game gives
//   its verdict the moment such a board is at rest, and fails it.
// - The last swap must eat something: a swap that eats nothing leaves as many sushi on the board
//   as before it, and the board before it was not cleared, so neither is the board after it.
// - A swap of two cells holding the same piece (kind and plate) is not tried: it changes nothing.
#include "solver/search.h"

#include <limits>
#include <unordered_map>
#include <vector>

#include "solver/board_play.h"

namespace solver {

std::vector<PuzzleSwap> allowedSwaps(const RestBoard& board) {
    // The cells a finger can select, in table order; a pair is tried only when its plates match.
    int cells[RestBoard::k_Cells];
    int count = 0;
    for (int a = RestBoard::index(0, 1); a < RestBoard::k_Cells; ++a) {
        const std::uint8_t cell = board.cells[a];
        if (!RestBoard::isEmpty(cell) && RestBoard::plateOf(cell) != RestBoard::k_NoPlate) cells[count++] = a;
    }
    std::vector<PuzzleSwap> swaps;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t first = board.cells[cells[i]];
        const int plate = RestBoard::plateOf(first);
        for (int j = i + 1; j < count; ++j) {
            const std::uint8_t second = board.cells[cells[j]];
            if (first == second) continue;
            const int other = RestBoard::plateOf(second);
            if (plate != other && plate != RestBoard::k_Rainbow && other != RestBoard::k_Rainbow) continue;
            swaps.push_back(PuzzleSwap{cells[i] % RestBoard::k_Columns, cells[i] / RestBoard::k_Columns,
                                       cells[j] % RestBoard::k_Columns, cells[j] / RestBoard::k_Columns});
        }
    }
    return swaps;
}

bool hopeless(const RestBoard& board) {
    int count[32] = {};
    for (std::uint8_t cell : board.cells) {
        if (RestBoard::isSushi(cell)) ++count[RestBoard::kindOf(cell)];
    }
    for (int n : count) {
        if (n == 1 || n == 2) return true;
    }
    return false;
}

namespace {

class ProofTask : public PuzzleTask {
  public:
    ProofTask(const PuzzleTable& table, int bound, long long nodeLimit)
        : m_Bound(bound), m_NodeLimit(nodeLimit) {
        m_Proof.board = table;
        m_Start = settle(table);
        if (m_Start.cleared()) {
            m_Proof.moves = 0;
            m_Done = true;
        } else if (m_Start.verdictDue() || hopeless(m_Start) || bound < 1) {
            m_Done = true;
        } else {
            m_Depth = 1;
            begin();
        }
    }

    bool step(long long budget) override {
        long long spent = 0;
        while (!m_Done && spent < budget) {
            spent += advance();
        }
        return m_Done;
    }

    const PuzzleProof& result() const override { return m_Proof; }

  private:
    struct Node {
        RestBoard board;
        int left = 0;
        std::vector<PuzzleSwap> swaps;
        std::size_t next = 0;
    };

    void begin() {
        m_Stack.clear();
        push(m_Start, m_Depth);
    }

    void push(const RestBoard& board, int left) {
        if (++m_Proof.searched > m_NodeLimit) {
            m_Proof.moves = PuzzleProof::k_NotWithinBound;
            m_Proof.solution.clear();
            m_Stack.clear();
            m_Done = true;
            return;
        }
        Node node;
        node.board = board;
        node.left = left;
        node.swaps = allowedSwaps(board);
        m_Stack.push_back(std::move(node));
    }

    /// One swap tried (or one board given up); returns the work done, in boards.
    long long advance() {
        Node& node = m_Stack.back();
        if (node.next == node.swaps.size()) {
            // Every swap tried: this board cannot be cleared in its swaps left.
            auto [where, fresh] = m_Failed.try_emplace(node.board, node.left);
            if (!fresh && where->second < node.left) where->second = node.left;
            m_Stack.pop_back();
            if (m_Stack.empty() && !m_Done) nextDepth();
            return 1;
        }
        const PuzzleSwap swap = node.swaps[node.next++];
        const int left = node.left - 1;
        const SwapOutcome outcome = playSwap(node.board, swap);
        if (!outcome.ate && left == 0) return 0;
        if (outcome.ate && outcome.after.cleared()) {
            found(swap);
            return 1;
        }
        if (left == 0 || outcome.after.verdictDue() || (outcome.ate && hopeless(outcome.after))) return 0;
        const auto known = m_Failed.find(outcome.after);
        if (known != m_Failed.end() && known->second >= left) return 0;
        push(outcome.after, left);
        return 1;
    }

    void found(const PuzzleSwap& last) {
        m_Proof.moves = m_Depth;
        m_Proof.solution.clear();
        for (const Node& node : m_Stack)
            m_Proof.solution.push_back(node.swaps[node.next - 1]);
        m_Proof.solution.back() = last;
        m_Done = true;
    }

    void nextDepth() {
        if (m_Depth >= m_Bound) {
            m_Done = true;
            return;
        }
        ++m_Depth;
        begin();
    }

    int m_Bound;
    long long m_NodeLimit;
    int m_Depth = 0;
    bool m_Done = false;
    RestBoard m_Start;
    PuzzleProof m_Proof;
    std::vector<Node> m_Stack;
    std::unordered_map<RestBoard, int, RestBoardHash> m_Failed;
};

}  // namespace

std::unique_ptr<PuzzleTask> makeProofTask(const PuzzleTable& table, int bound) {
    return makeProofTask(table, bound, std::numeric_limits<long long>::max());
}

std::unique_ptr<PuzzleTask> makeProofTask(const PuzzleTable& table, int bound, long long nodeLimit) {
    return std::make_unique<ProofTask>(table, bound, nodeLimit);
}

PuzzleProof proveNow(const PuzzleTable& table, int bound) {
    auto task = makeProofTask(table, bound);
    while (!task->step(1 << 20)) {
    }
    return task->result();
}

}  // namespace solver
