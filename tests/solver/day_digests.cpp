// Prints the digest of the day's stage of each date of the fixture read from standard input
// ("YYYY-MM-DD DIGEST" lines, "#" comments), in the fixture's own form, so that a build for
// another platform (scripts/check-solver.sh builds it with emscripten and runs it under node) can
// be held against the fixture line for line.
#include <cstdio>
#include <iostream>
#include <string>

#include "solver/day_stage.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        int year = 0, month = 0, day = 0;
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%d-%d-%d", &year, &month, &day) != 3)
            continue;
        auto task = solver::makeDayStageTask(year, month, day);
        // Stepped a little at a time, as a page steps it between its frames.
        while (!task->step(20000)) {
        }
        std::string text;
        for (int n : task->result().board)
            text += std::to_string(n) + ",";
        unsigned long long hash = 14695981039346656037ull;
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        std::printf("%04d-%02d-%02d %016llx\n", year, month, day, hash);
    }
}
