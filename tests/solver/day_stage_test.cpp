// The day's stage: the same board for a date wherever it is made (a fixture of dates and their
// boards' digests, which the browser's tests check too), and every day of a long run proven to
// need exactly its moves and meeting the written rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "solver/board_text.h"
#include "solver/day_stage.h"
#include "solver/search.h"
#include "tests/solver/game_board.h"

namespace {

PuzzleProof makeDay(int year, int month, int day) {
    auto task = solver::makeDayStageTask(year, month, day);
    while (!task->step(1 << 20)) {
    }
    return task->result();
}

/// FNV-1a over the table's integers written as decimal text, comma separated.
std::string digest(const PuzzleTable& table) {
    std::string text;
    for (int n : table)
        text += std::to_string(n) + ",";
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

TEST(DayStage, IsTheBoardOfTheFixtureForEachDate) {
    std::ifstream fixture(PLATEWISE_SOLVER_FIXTURES "/day_stages.txt");
    ASSERT_TRUE(fixture.is_open());
    std::string line;
    int dates = 0;
    while (std::getline(fixture, line)) {
        if (line.empty() || line[0] == '#') continue;
        int year = 0, month = 0, day = 0;
        char expected[17] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%d %16s", &year, &month, &day, expected), 4) << line;
        const PuzzleProof proof = makeDay(year, month, day);
        EXPECT_EQ(digest(proof.board), expected) << line << "\n" << solver::boardText(proof.board);
        ++dates;
    }
    EXPECT_EQ(dates, 20);
}

TEST(DayStage, EveryDayIsProvenAndMeetsTheRule) {
    const char* env = std::getenv("PLATEWISE_SOLVER_DAYS");
    const int days = env ? std::atoi(env) : PLATEWISE_SOLVER_DAYS;
    // Consecutive dates from 2027-01-04, a Monday, so every day of the week comes round.
    int year = 2027, month = 1, day = 4;
    for (int n = 0; n < days; ++n) {
        const PuzzleProof proof = makeDay(year, month, day);
        const std::string date =
            std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
        ASSERT_EQ(proof.moves, solver::dayStageMoves(year, month, day)) << date;
        ASSERT_EQ(proof.board[0], proof.moves) << date;
        const solver::DayStageQuality quality = solver::judgeDayStage(proof);
        ASSERT_TRUE(quality.met) << date << ": " << quality.sushi << " sushi, " << quality.kinds << " kinds, "
                                 << quality.plates << " plates, " << quality.swapsAtStart
                                 << " swaps at the start, most eaten by a swap " << quality.mostEatenBySwap
                                 << ", longest chain " << quality.longestChain << "\n"
                                 << solver::boardText(proof.board);
        // The first days proven again from scratch, and their solutions played by the game itself.
        if (n < 100) {
            const PuzzleProof again = solver::proveNow(proof.board, proof.moves);
            ASSERT_EQ(again.moves, proof.moves) << date;
        }
        if (n < 14) {
            testing_support::GameBoard game(proof.board, proof.moves);
            for (const PuzzleSwap& swap : proof.solution)
                ASSERT_TRUE(game.swap(swap)) << date;
            EXPECT_EQ(game.puzzleState(), Game::k_PuzzleCleared) << date;
        }
        day += 1;
        if (!solver::validDate(year, month, day)) {
            day = 1;
            month += 1;
            if (month > 12) {
                month = 1;
                year += 1;
            }
        }
    }
}

TEST(DayStage, AnImpossibleDateMakesNoBoard) {
    for (const auto& [y, m, d] : {std::tuple{2027, 2, 29}, {2027, 13, 1}, {0, 1, 1}, {2027, 4, 31}}) {
        const PuzzleProof proof = makeDay(y, m, d);
        EXPECT_FALSE(proof.solved());
    }
    EXPECT_TRUE(makeDay(2028, 2, 29).solved());
}

}  // namespace
