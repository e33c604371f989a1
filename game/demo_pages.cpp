// Turning the pages of the guide during an Endless game. Some pages close the guide and let play
// go on; those that end an event's pages also retire that event, so its pages come only once.
#include "game/game.h"

namespace {

/// The last page of an event's pages and the event it retires.
struct ClosingPage {
    int page;
    int flag;
};

// The last page of each event's pages.
constexpr int k_LastChoicePage = 12;
constexpr int k_LastEatingPage = 15;
constexpr int k_LastChainPage = 19;
constexpr int k_LastIkuraRowPage = 22;
constexpr int k_LastUrchinRowPage = 25;
constexpr int k_LastFattyTunaPage = 34;
constexpr int k_LastLevelUpPage = 38;
constexpr int k_LastDangerPage = 41;
constexpr int k_LastPlatelessRowPage = 46;

using C = GameConstants;
constexpr ClosingPage k_ClosingPages[] = {
    {k_LastChoicePage, C::k_GuideFirstChoice},        {k_LastEatingPage, C::k_GuideFirstEating},
    {k_LastChainPage, C::k_GuideFirstChain},          {k_LastIkuraRowPage, C::k_GuideIkuraRow},
    {k_LastUrchinRowPage, C::k_GuideUrchinRow},       {k_LastFattyTunaPage, C::k_GuideFattyTuna},
    {k_LastLevelUpPage, C::k_GuideLevelUp},           {k_LastDangerPage, C::k_GuideDanger},
    {k_LastPlatelessRowPage, C::k_GuidePlatelessRow},
};
/// The last page of the sushi that come with both an ikura and an urchin row: it retires both.
constexpr int k_IkuraAndUrchinLastPage = 29;
/// The last of the pages shown once the opening rise is over.
constexpr int k_LastRisenPage = 7;

/// The page after the opening page for a player who switched the guide on: how to switch it off.
constexpr int k_SwitchOffPage = 42;
/// The opening page that lets the board rise.
constexpr int k_LastOpeningPage = 3;

}  // namespace

void Game::AddPlayDemo() {
    const int page = pageNum;
    pageNum += 1;

    if (page == k_GuidePageFirst && showDemo == 1) {
        pageNum = k_SwitchOffPage;
    } else if (page == k_LastOpeningPage || page == k_LastRisenPage) {
        playSwitch = k_PlayRuns;
    } else if (page == k_IkuraAndUrchinLastPage) {
        playSwitch = k_PlayRuns;
        playDemoFlags[k_GuideUrchinRow] = false;
        playDemoFlags[k_GuideIkuraRow] = false;
    } else if (page == k_SwitchOffPage) {
        pageNum = k_LastOpeningPage;
    } else {
        for (const ClosingPage& closing : k_ClosingPages) {
            if (closing.page == page) {
                playSwitch = k_PlayRuns;
                playDemoFlags[static_cast<std::size_t>(closing.flag)] = false;
            }
        }
    }
}
