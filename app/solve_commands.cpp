#include "app/solve_commands.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game/content/stage.h"
#include "platform/named_files.h"
#include "platform/shown_text.h"
#include "solver/board_play.h"
#include "solver/board_text.h"
#include "solver/day_stage.h"
#include "solver/search.h"

namespace app {
namespace {

constexpr int k_DefaultBound = 5;
// The replay of a solution: the device it was made for, and when its touches come.
constexpr int k_ScreenWidth = 1080;
constexpr int k_ScreenHeight = 1920;
constexpr int k_TitlePuzzleFrame = 20;
constexpr int k_StageChoiceFrame = 40;
constexpr int k_PlayFrame = 60;
constexpr int k_FirstSwapFrame = 80;
// A tap is held two frames; the second cell is touched a few frames after the first.
constexpr int k_TapFrames = 2;
constexpr int k_SecondTouchAfter = 8;
// The swap's own animation: the exchange comes 11 frames after the second touch.
constexpr int k_SwapAnimationFrames = 11;
// Frames at rest before the next touch, and after the last swap for the verdict to be shown.
constexpr int k_RestBeforeTouch = 10;
constexpr int k_AfterTheLastSwap = 90;

struct Board {
    PuzzleTable table{};
    int stage = 0;  // 0: a board of a file or a day, played as stage 1 from the replay's board line
};

PuzzleProof solve(const PuzzleTable& table, int bound) {
    return solver::proveNow(table, bound);
}

std::string cells(const PuzzleSwap& s) {
    return "(" + std::to_string(s.column1) + "," + std::to_string(s.row1) + ") with (" +
           std::to_string(s.column2) + "," + std::to_string(s.row2) + ")";
}

void printProof(const PuzzleProof& proof, int bound, bool json) {
    if (json) {
        std::string text =
            "{\"moves\": " + (proof.solved() ? std::to_string(proof.moves) : std::string("null")) +
            ", \"solution\": [";
        for (std::size_t n = 0; n < proof.solution.size(); ++n) {
            const PuzzleSwap& s = proof.solution[n];
            text += (n ? ", [" : "[") + std::to_string(s.column1) + ", " + std::to_string(s.row1) + ", " +
                    std::to_string(s.column2) + ", " + std::to_string(s.row2) + "]";
        }
        text += "], \"searched\": " + std::to_string(proof.searched) + "}\n";
        std::fputs(text.c_str(), stdout);
        return;
    }
    if (!proof.solved()) {
        std::printf("not cleared within %d swaps\n", bound);
    } else {
        std::printf("%d swap%s\n", proof.moves, proof.moves == 1 ? "" : "s");
        for (std::size_t n = 0; n < proof.solution.size(); ++n)
            std::printf("  %zu. %s\n", n + 1, cells(proof.solution[n]).c_str());
    }
    std::printf("searched %lld boards\n", proof.searched);
}

/// A device point of the centre of a board cell, as a finger taps it: y up from the bottom edge.
void tap(std::ostream& out, int frame, int column, int row) {
    const int x = 90 + 150 * column + 75;
    const int y = k_ScreenHeight - (160 + 150 * row + 75);
    out << frame << " down " << x << ' ' << y << '\n'
        << frame + k_TapFrames << " up " << x << ' ' << y << '\n';
}

void tapPoint(std::ostream& out, int frame, int x, int y) {
    out << frame << " down " << x << ' ' << y << '\n'
        << frame + k_TapFrames << " up " << x << ' ' << y << '\n';
}

/// The device point of a stage's icon on the stage menu, inside the box a touch finds first.
void stageIconPoint(int stage, int& x, int& y) {
    int canvasX = 0;
    int canvasY = 0;
    if (stage <= 7) {
        canvasX = 202 + 115 * (stage - 1);
        canvasY = 392;
    } else if (stage >= 44) {
        canvasX = 202 + 115 * (stage - 44);
        canvasY = 992;
    } else {
        const int rowOfMenu = (stage - 8) / 9;
        canvasX = 87 + 115 * ((stage - 8) % 9);
        canvasY = 512 + 120 * rowOfMenu;
    }
    x = canvasX;
    y = k_ScreenHeight - canvasY;
}

/// Writes the solution as a replay: the title's puzzle button, the stage, play, then each swap
/// once the board is at rest; returns the frames it takes to the verdict.
int writeReplay(std::ostream& out, const Board& board, const PuzzleProof& proof) {
    std::ostringstream lines;
    lines << "screen " << k_ScreenWidth << ' ' << k_ScreenHeight << "\n";
    lines << "clock 2027-01-04T12:00:00\nlang en\nstore first 1\n";
    if (board.stage == 0) {
        lines << "board " << proof.moves;
        for (int n = Stage::k_FirstCell; n < Stage::k_TableSize; ++n)
            lines << ' ' << solver::cellName(board.table[n]);
        lines << '\n';
    }
    lines << "# The title's puzzle button, the stage, play.\n";
    tapPoint(lines, k_TitlePuzzleFrame, 300, 820);
    if (board.stage > 1) {
        int x = 0;
        int y = 0;
        stageIconPoint(board.stage, x, y);
        tapPoint(lines, k_StageChoiceFrame, x, y);
    }
    tapPoint(lines, k_PlayFrame, 140, 140);
    int settleFrames = 0;
    solver::RestBoard rest = solver::settle(board.table, &settleFrames);
    int frame = k_FirstSwapFrame + settleFrames;
    for (const PuzzleSwap& swap : proof.solution) {
        lines << "# " << cells(swap) << '\n';
        tap(lines, frame, swap.column1, swap.row1);
        tap(lines, frame + k_SecondTouchAfter, swap.column2, swap.row2);
        const solver::SwapOutcome outcome = solver::playSwap(rest, swap);
        rest = outcome.after;
        frame += k_SecondTouchAfter + k_SwapAnimationFrames + outcome.frames + k_RestBeforeTouch;
    }
    const int frames = frame + k_AfterTheLastSwap;
    out << "# A solution of "
        << (board.stage ? "stage " + std::to_string(board.stage) : std::string("a board")) << " in "
        << proof.moves << " swaps, found by the solver. Play it to the stage cleared:\n"
        << "#   platewise --headless --frames " << frames << " --replay FILE\n"
        << lines.str();
    return frames;
}

bool readBoardFile(const std::string& path, Board& board) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "platewise: %s: cannot be read\n", platform::shownText(path).c_str());
        return false;
    }
    // A board is a few hundred bytes; anything much longer is not one.
    std::string text(64 * 1024 + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > 64 * 1024) {
        std::fprintf(stderr, "platewise: %s: too long to be a board\n", platform::shownText(path).c_str());
        return false;
    }
    const solver::BoardTextResult parsed = solver::parseBoardText(text);
    if (!parsed.ok) {
        std::fprintf(stderr, "platewise: %s: %s\n", platform::shownText(path).c_str(),
                     platform::shownText(parsed.error).c_str());
        return false;
    }
    board.table = parsed.table;
    return true;
}

int record(const Options& options, const Board& board, const PuzzleProof& proof) {
    if (options.recordPath.empty() || !proof.solved()) return 0;
    std::ostringstream replay;
    writeReplay(replay, board, proof);
    std::ofstream out(options.recordPath, std::ios::binary | std::ios::trunc);
    out << replay.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "platewise: %s: cannot be written\n",
                     platform::shownText(options.recordPath).c_str());
        return 2;
    }
    return 0;
}

int stageOfDay(const Options& options) {
    int year = 0;
    int month = 0;
    int day = 0;
    std::sscanf(options.stageOfDay.c_str(), "%d-%d-%d", &year, &month, &day);
    auto task = solver::makeDayStageTask(year, month, day);
    while (!task->step(1 << 20)) {
    }
    const PuzzleProof& proof = task->result();
    if (!proof.solved()) {
        std::fprintf(stderr, "platewise: --stage-of-day: no stage for %s\n", options.stageOfDay.c_str());
        return 2;
    }
    if (options.json) {
        std::string text = "{\"date\": \"" + options.stageOfDay +
                           "\", \"moves\": " + std::to_string(proof.moves) + ", \"table\": [";
        for (int n = 0; n < Stage::k_TableSize; ++n)
            text += (n ? ", " : "") + std::to_string(proof.board[n]);
        text += "]}\n";
        std::fputs(text.c_str(), stdout);
    } else {
        std::fputs(solver::boardText(proof.board).c_str(), stdout);
    }
    Board board;
    board.table = proof.board;
    return record(options, board, proof);
}

}  // namespace

int runSolveCommand(const Options& options) {
    if (!options.stageOfDay.empty()) return stageOfDay(options);
    Board board;
    if (options.solveStage != 0) {
        Stage stages;
        const Stage::Table& data = stages.GetStageData(options.solveStage);
        std::copy(data, data + Stage::k_TableSize, board.table.begin());
        board.stage = options.solveStage;
    } else if (!readBoardFile(options.solveBoardPath, board)) {
        return 2;
    }
    const int bound = options.bound != 0   ? options.bound
                      : board.table[0] > 0 ? board.table[0]
                                           : k_DefaultBound;
    const PuzzleProof proof = solve(board.table, bound);
    printProof(proof, bound, options.json);
    const int recorded = record(options, board, proof);
    if (recorded != 0) return recorded;
    return proof.solved() ? 0 : 1;
}

}  // namespace app
