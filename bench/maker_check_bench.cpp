// The board maker's Check as the page runs it: every built-in stage of four and five moves checked
// a frame's budget at a time. Prints, per stage, the frames the check took, its whole time and its
// longest frame, then the worst of them. On a phone, count about four times these figures; the
// check must end within 1 s there, and no frame's share may keep the page from drawing.
//
//   build/bench/maker_check_bench
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/stage_check.h"
#include "solver/board_solver.h"

int main() {
    using Clock = std::chrono::steady_clock;
    Stage stages;
    double worstTotal = 0;
    double worstFrame = 0;
    int worstFrames = 0;
    std::printf("%-6s %-5s %-7s %-8s %-10s %s\n", "stage", "moves", "frames", "searched", "total ms",
                "longest frame ms");
    for (int stage = 1; stage <= Stage::k_PuzzleStages; ++stage) {
        PuzzleTable table{};
        const Stage::Table& source = stages.GetStageData(stage);
        std::copy(source, source + Stage::k_TableSize, table.begin());
        if (table[0] < 4) continue;
        StageCheck check;
        const auto begin = Clock::now();
        check.start(table, &solver::puzzleSolver());
        int frames = 0;
        double longest = 0;
        for (bool done = false; !done; ++frames) {
            const auto frameBegin = Clock::now();
            done = check.step();
            longest = std::max(longest,
                               std::chrono::duration<double, std::milli>(Clock::now() - frameBegin).count());
        }
        const double total = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        std::printf("%-6d %-5d %-7d %-8lld %-10.2f %.2f%s\n", stage, table[0], frames, check.proof().searched,
                    total, longest, check.exact() ? "" : "  NOT EXACT");
        worstTotal = std::max(worstTotal, total);
        worstFrame = std::max(worstFrame, longest);
        worstFrames = std::max(worstFrames, frames);
    }
    std::printf("slowest check %.2f ms, longest frame %.2f ms (budget %lld boards a frame)\n", worstTotal,
                worstFrame, StageCheck::k_BudgetPerFrame);
    std::printf(
        "the slowest check at 60 frames a second: %.2f s of frames; a phone at four times these figures: "
        "%.0f ms of searching, %.1f ms in its longest frame\n",
        worstFrames / 60.0, 4 * worstTotal, 4 * worstFrame);
    return 0;
}
