// Turning the pages of the guide during an Endless game. Some pages close the guide and let play
// go on; those that end an event's pages also retire that event, so its pages come only once.
#include "game/game.h"

namespace {

/// The last page of an event's pages and the event it retires.
struct ClosingPage {
    int page;
    int flag;
};

constexpr ClosingPage k_ClosingPages[] = {
    {12, 0}, {15, 1}, {19, 2}, {22, 4}, {25, 3}, {34, 5}, {38, 6}, {41, 7}, {46, 8},
};

/// The page after the opening page for a player who switched the guide on: how to switch it off.
constexpr int k_SwitchOffPage = 42;
/// The opening page that lets the board rise.
constexpr int k_LastOpeningPage = 3;

}  // namespace

void Game::AddPlayDemo() {
    const int page = pageNum;
    pageNum += 1;

    if (page == 0 && showDemo == 1) {
        pageNum = k_SwitchOffPage;
    } else if (page == k_LastOpeningPage || page == 7) {
        playSwitch = 0;
    } else if (page == 29) {
        playSwitch = 0;
        playDemoFlags[3] = false;
        playDemoFlags[4] = false;
    } else if (page == k_SwitchOffPage) {
        pageNum = k_LastOpeningPage;
    } else {
        for (const ClosingPage& closing : k_ClosingPages) {
            if (closing.page == page) {
                playSwitch = 0;
                playDemoFlags[static_cast<std::size_t>(closing.flag)] = false;
            }
        }
    }
}
