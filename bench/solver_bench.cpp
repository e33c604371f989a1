// Proves every built-in stage to need exactly its moves, and the day's stages of a run of dates,
// printing each figure: the time of the whole proof of the fifty stages is the solver's benchmark
// (aim: 1 s or less on one core), the slowest day the day maker's (aim: 50 ms natively, so that
// the phone's browser makes a day within 1 s).
//
//   solver_bench [DAYS]   (DAYS consecutive dates from 2027-01-04, default 28)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/content/stage.h"
#include "solver/day_stage.h"
#include "solver/search.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    Stage stages;
    double total = 0.0;
    bool allExact = true;
    for (int s = 1; s <= Stage::k_PuzzleStages; ++s) {
        PuzzleTable table{};
        const Stage::Table& data = stages.GetStageData(s);
        std::copy(data, data + Stage::k_TableSize, table.begin());
        const Clock::time_point start = Clock::now();
        const PuzzleProof proof = solver::proveNow(table, table[0]);
        const double ms = millisecondsSince(start);
        total += ms;
        const bool exact = proof.moves == table[0];
        allExact = allExact && exact;
        std::printf("stage %2d: %d moves, %s, %7lld boards searched, %7.2f ms\n", s, table[0],
                    exact ? "proven exact" : "NOT PROVEN", proof.searched, ms);
    }
    std::printf("the fifty stages: %s in %.1f ms   aim: 1000 ms or less\n",
                allExact ? "every one proven to need exactly its moves" : "SOME NOT PROVEN", total);

    const int days = argc > 1 ? std::atoi(argv[1]) : 28;
    int year = 2027, month = 1, day = 4;
    double slowest = 0.0;
    double sum = 0.0;
    for (int n = 0; n < days; ++n) {
        const Clock::time_point start = Clock::now();
        auto task = solver::makeDayStageTask(year, month, day);
        while (!task->step(1 << 20)) {
        }
        const double ms = millisecondsSince(start);
        slowest = std::max(slowest, ms);
        sum += ms;
        if (++day > 28 || !solver::validDate(year, month, day)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    if (days > 0) {
        std::printf(
            "day's stages of %d dates: %.1f ms on average, %.1f ms the slowest   aim: 50 ms or less\n", days,
            sum / days, slowest);
    }
    return allExact ? 0 : 1;
}
