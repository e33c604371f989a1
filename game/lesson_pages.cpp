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

bool isOneOf(int page, std::initializer_list<int> pages) {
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
            if (page == 5 || page == 9 || page == 12) playSwitch = k_PlayRuns;
            if (page == 11) setStage(52, false);
            if (page == 14) goSelectLesson();
            break;
        case k_LessonCombos:
            if (page == 3 || page == 5) playSwitch = k_PlayRuns;
            if (isOneOf(page, {8, 10, 14, 15, 18})) playSwitch = k_PlayDemonstrates;
            if (page == 7) setStage(54, false);
            if (page == 13) setStage(55, false);
            if (page == 22) goSelectLesson();
            break;
        case k_LessonMoreCombos:
            if (page == 2 || page == 5) playSwitch = k_PlayDemonstrates;
            if (page == 3) setStage(57, false);
            if (page == 8) goSelectLesson();
            break;
        case k_LessonModes:
            if (isOneOf(page, {3, 4, 5, 7, 8, 12, 15, 29})) playSwitch = k_PlayDemonstrates;
            if (page == 11 || page == 14) {
                setStage(page == 11 ? 59 : 60, false);
                scrollFrequency = page == 11 ? 100 : 3;
                ChangeBGM(k_TunePlaying);
            }
            if (page == 20) {
                // The pages between belong to no board of this lesson.
                pageNum = k_ModesPageLastBoard;
                setStage(61, false);
                playState = 0;
                ChangeBGM(k_TunePlaying);
            }
            if (page == 31) goSelectLesson();
            break;
        case k_LessonSushi:
            // The board stands still for the whole lesson: each sushi stays where it is put.
            for (const PlacedSushi& s : k_SushiOfLesson5) {
                if (s.page == page) panel[s.column][s.row].SetCakeAndColor(s.kind, s.colour);
            }
            if (page == 28) goSelectLesson();
            break;
        default:
            break;
    }
}
