// Turning a lesson's pages: most pages just lead to the next, some hand the board to the player
// until the asked action is done, some start a demonstration, load the next board or end the
// lesson.
#include "game/game.h"

namespace {

/// A sushi that lesson 5 puts on the board when its page is turned.
struct PlacedSushi {
    int page;
    int column, row;
    int kind, colour;
};

constexpr PlacedSushi k_SushiOfLesson5[] = {
    {4, 1, 7, 0, 1},  {5, 2, 7, 2, 0},  {6, 3, 7, 1, 1},  {9, 1, 6, 3, 2},
    {12, 3, 6, 4, 3}, {16, 1, 5, 5, 2}, {17, 3, 5, 6, 3}, {20, 2, 6, 7, 6},
};

// The pages whose turn changes the board, by lesson (`pageNum` before the turn). The pages that
// hand the board to the player are named by the page they turn to, in GameConstants.
constexpr int k_EatingPageNextBoard = 11;
constexpr int k_EatingPageLast = 14;

constexpr int k_CombosDemonstrationPages[] = {8, 10, 14, 15, 18};
constexpr int k_CombosPageSecondBoard = 7;
constexpr int k_CombosPageThirdBoard = 13;
constexpr int k_CombosPageLast = 22;

constexpr int k_MoreCombosDemonstrationPages[] = {2, 5};
constexpr int k_MoreCombosPageBoard = 3;
constexpr int k_MoreCombosPageLast = 8;

constexpr int k_ModesDemonstrationPages[] = {3, 4, 5, 7, 8, 12, 15, 29};
/// The slowly rising board, then the quickly rising one.
constexpr int k_ModesPageSlowBoard = 11;
constexpr int k_ModesPageQuickBoard = 14;
/// The page after which the lesson jumps to its last board.
constexpr int k_ModesPageBeforeLastBoard = 20;
constexpr int k_ModesPageLast = 31;

constexpr int k_SushiPageLast = 28;

template <std::size_t N>
bool isOneOf(int page, const int (&pages)[N]) {
    for (int p : pages) {
        if (p == page) return true;
    }
    return false;
}

}  // namespace

void Game::AddPlayLesson() {
    const int page = pageNum;
    pageNum += 1;

    switch (lessonSelect) {
        case k_LessonEating:
            if (pageNum == k_EatingPageChoose || pageNum == k_EatingPageSwap || pageNum == k_EatingPageSettle)
                playSwitch = k_PlayRuns;
            if (page == k_EatingPageNextBoard) setStage(k_BoardEatingSecond, false);
            if (page == k_EatingPageLast) goSelectLesson();
            break;
        case k_LessonCombos:
            if (pageNum == k_CombosPageEatFirst || pageNum == k_CombosPageEatAgain) playSwitch = k_PlayRuns;
            if (isOneOf(page, k_CombosDemonstrationPages)) playSwitch = k_PlayDemonstrates;
            if (page == k_CombosPageSecondBoard) setStage(k_BoardCombosSecond, false);
            if (page == k_CombosPageThirdBoard) setStage(k_BoardCombosThird, false);
            if (page == k_CombosPageLast) goSelectLesson();
            break;
        case k_LessonMoreCombos:
            if (isOneOf(page, k_MoreCombosDemonstrationPages)) playSwitch = k_PlayDemonstrates;
            if (page == k_MoreCombosPageBoard) setStage(k_BoardMoreCombosSecond, false);
            if (page == k_MoreCombosPageLast) goSelectLesson();
            break;
        case k_LessonModes:
            if (isOneOf(page, k_ModesDemonstrationPages)) playSwitch = k_PlayDemonstrates;
            if (page == k_ModesPageSlowBoard || page == k_ModesPageQuickBoard) {
                const bool slow = page == k_ModesPageSlowBoard;
                setStage(slow ? k_BoardModesSlow : k_BoardModesQuick, false);
                scrollFrequency = slow ? 100 : 3;
                ChangeBGM(k_TunePlaying);
            }
            if (page == k_ModesPageBeforeLastBoard) {
                // The pages between belong to no board of this lesson.
                pageNum = k_ModesPageLastBoard;
                setStage(k_BoardModesLast, false);
                playState = k_InPlay;
                ChangeBGM(k_TunePlaying);
            }
            if (page == k_ModesPageLast) goSelectLesson();
            break;
        case k_LessonSushi:
            // The board stands still for the whole lesson: each sushi stays where it is put.
            for (const PlacedSushi& s : k_SushiOfLesson5) {
                if (s.page == page) panel[s.column][s.row].SetCakeAndColor(s.kind, s.colour);
            }
            if (page == k_SushiPageLast) goSelectLesson();
            break;
        default:
            break;
    }
}
