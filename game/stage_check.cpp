/*
 * Turns a board into a verdict by cheap piece counts first and a bounded search second. `start`
 * either settles the verdict itself or leaves a task that repeated `step` calls drive until
 * `finish` compares the proof with the moves claimed in element 0. The proof is kept after the
 * task is gone, so `rejudge` can answer for another claim without a new search. `message` only
 * reads the verdict and the numbers stored with it.
 */
#include "game/stage_check.h"

#include <array>
#include <string>

namespace {

constexpr int k_Kinds = 6;
// Indexed by `code / 7`, so both name tables must keep the order of the cell codes.
constexpr const char* k_KindNames[k_Kinds] = {"tuna", "egg", "shrimp", "tuna roll", "flounder", "ikura"};
constexpr const char* k_KindNamesJa[k_Kinds] = {"マグロ", "タマゴ", "エビ", "鉄火巻", "ヒラメ", "イクラ"};

std::string moves(int n, bool english) {
    if (english) return std::to_string(n) + (n == 1 ? " move" : " moves");
    return std::to_string(n) + "手";
}

}  // namespace

void StageCheck::start(const PuzzleTable& board, const PuzzleSolver* solver) {
    m_Board = board;
    m_Found = 0;
    m_Kind = 0;
    m_Proof = {};
    m_Task.reset();
    std::array<int, k_Kinds> pieces{};
    int sushi = 0;
    for (int cell = Stage::k_FirstCell; cell < Stage::k_TableSize; ++cell) {
        const int code = board[cell];
        if (code == Stage::OO || code == Stage::WL) continue;
        // Seven codes to a kind: code 9 is kind 1 on plate 2. A code outside the six kinds still
        // counts as sushi but enters no tally.
        const int kind = code / 7;
        if (kind >= 0 && kind < k_Kinds) ++pieces[kind];
        ++sushi;
    }
    if (sushi == 0) {
        m_Verdict = Verdict::NoSushi;
        return;
    }
    for (int kind = 0; kind < k_Kinds; ++kind) {
        // A count of zero passes, since an absent kind leaves nothing to eat. The lowest kind that
        // fails is the one reported.
        if (pieces[kind] == 1 || pieces[kind] == 2) {
            m_Verdict = Verdict::KindTooFew;
            m_Kind = kind;
            return;
        }
    }
    if (solver == nullptr) {
        m_Verdict = Verdict::NoSolver;
        return;
    }
    // The search runs to `k_Bound`, not to the claimed moves, so its proof holds for whatever
    // claim is compared with it later.
    m_Task = solver->prove(board, k_Bound);
    m_Verdict = Verdict::Searching;
}

bool StageCheck::step(long long budget) {
    // A task is held only while searching, so this return also keeps the next line from using an
    // empty pointer.
    if (m_Verdict != Verdict::Searching) return true;
    if (!m_Task->step(budget)) return false;
    // `finish` copies the proof into `m_Proof` before the task is released.
    finish(m_Task->result());
    m_Task.reset();
    return true;
}

void StageCheck::clear() {
    m_Task.reset();
    m_Verdict = Verdict::None;
    m_Board = {};
}

void StageCheck::rejudge(const PuzzleTable& board) {
    // Starts at 1 because element 0 is the claim, the one value allowed to differ. A changed cell
    // makes the old proof worthless, so everything is cleared.
    for (int i = 1; i < Stage::k_TableSize; ++i) {
        if (board[i] != m_Board[i]) {
            clear();
            return;
        }
    }
    // Stored before `finish`, which reads the claim from `m_Board`. During a search this alone is
    // enough: the new claim is used when the search ends.
    m_Board = board;
    if (m_Verdict == Verdict::Exact || m_Verdict == Verdict::Fewer || m_Verdict == Verdict::More)
        finish(m_Proof);
}

void StageCheck::finish(const PuzzleProof& proof) {
    m_Proof = proof;
    if (!proof.solved()) {
        m_Verdict = Verdict::NotWithinBound;
        return;
    }
    m_Found = proof.moves;
    const int claimed = m_Board[0];
    // A claim of 4 with 2 found gives Fewer; a claim of 1 with 2 found gives More.
    m_Verdict = m_Found == claimed ? Verdict::Exact : (m_Found < claimed ? Verdict::Fewer : Verdict::More);
}

std::string StageCheck::message(bool english) const {
    const int claimed = m_Board[0];
    switch (m_Verdict) {
        case Verdict::None:
            return {};
        case Verdict::Searching:
            return english ? "Checking..." : "チェック中…";
        case Verdict::Exact:
            return english ? "Needs exactly " + moves(m_Found, true) + "."
                           : "ちょうど" + moves(m_Found, false) + "で解けます。";
        case Verdict::Fewer:
            return english ? "Can be cleared in fewer (" + std::to_string(m_Found) + ").\nSet the moves to " +
                                 std::to_string(m_Found) + "?"
                           : "もっと少ない手数（" + moves(m_Found, false) + "）で解けます。\n手数を" +
                                 moves(m_Found, false) + "にしますか？";
        case Verdict::More:
            return english ? "Needs more moves (" + std::to_string(m_Found) + ").\nSet the moves to " +
                                 std::to_string(m_Found) + "?"
                           : moves(claimed, false) + "では解けません（" + moves(m_Found, false) +
                                 "必要）。\n手数を" + moves(m_Found, false) + "にしますか？";
        case Verdict::NotWithinBound:
            return english ? "Cannot be cleared within " + moves(k_Bound, true) + "."
                           : moves(k_Bound, false) + "以内では解けません。";
        case Verdict::KindTooFew:
            // The `std::string` is needed: two plain character pointers cannot be joined with `+`.
            return english ? std::string("Fewer than three ") + k_KindNames[m_Kind] +
                                 ":\nthey can never be eaten."
                           : std::string(k_KindNamesJa[m_Kind]) + "が3個未満なので、\n食べきれません。";
        case Verdict::NoSushi:
            return english ? "There is no sushi on the board." : "お皿にすしがありません。";
        case Verdict::NoSolver:
            return english ? "This game cannot check boards." : "このゲームではチェックできません。";
    }
    return {};
}
