#include "game/answer_replay.h"

#include <sstream>

#include "game/game_constants.h"
#include "game/stage_menu_layout.h"

namespace {

// Frames a swap is given to settle before the next is tapped: the swap, the longest chain of eating
// (95 frames a match) and falling (38 frames a cell) a stage board can hold, with room to spare.
constexpr int k_FramesPerSwap = 900;
constexpr int k_ScreenHeight = 1920;

struct Taps {
    std::ostringstream& out;
    void tap(int frame, int x, int y) {
        out << frame << " down " << x << ' ' << k_ScreenHeight - y << '\n';
        out << frame + 2 << " up " << x << ' ' << k_ScreenHeight - y << '\n';
    }
};

/// The centre of a stage's touch box on the stage menu.
void stageBoxCentre(int stage, int& x, int& y) {
    for (const stage_menu_layout::IconRow& row : stage_menu_layout::k_Rows) {
        const int k = stage - row.firstStage;
        if (k < 0 || k >= row.stages) continue;
        x = row.touchX + stage_menu_layout::k_TouchPitch * k + stage_menu_layout::k_TouchSize / 2;
        y = row.touchY + stage_menu_layout::k_TouchSize / 2;
        return;
    }
}

}  // namespace

std::string AnswerReplay::text() const {
    std::ostringstream out;
    out << "# The answer of " << (stage > 0 ? "stage " + std::to_string(stage) : std::string("a day's stage"))
        << " in " << swaps.size() << " swaps, as the solver found it\n";
    out << "screen 1080 " << k_ScreenHeight << '\n';
    out << "clock " << clock << '\n';
    out << "lang " << (english ? "en" : "ja") << '\n';
    out << "store first 1\n";
    out << "store showDemo 2\n";
    Taps taps{out};
    taps.tap(70, 300, GameConstants::MODESEL_Y_2 + 100);  // the title's puzzle button
    int frame = 100;
    if (stage > 0) {
        int x = 0;
        int y = 0;
        stageBoxCentre(stage, x, y);
        taps.tap(frame, x, y);
    } else {
        taps.tap(frame, 300, 1150);  // the stage menu's Today
        frame += 20;
        taps.tap(frame, 500, 300 + 150 * daysBack + 60);
        frame += makingFrames;
    }
    frame += 30;
    taps.tap(frame, GameConstants::LEFTBUTTON_SELECT_X + 62, GameConstants::LEFTBUTTON_SELECT_Y + 62);
    frame += 60;
    for (const PuzzleSwap& swap : swaps) {
        const auto centreX = [](int column) {
            return GameConstants::XSPACE + GameConstants::PSIZE * column + 75;
        };
        const auto centreY = [](int row) {
            return GameConstants::YSPACE - GameConstants::PSIZE + GameConstants::PSIZE * row + 75;
        };
        taps.tap(frame, centreX(swap.column1), centreY(swap.row1));
        taps.tap(frame + 10, centreX(swap.column2), centreY(swap.row2));
        frame += k_FramesPerSwap;
    }
    return out.str();
}
