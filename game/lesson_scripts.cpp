// The demonstrations of lessons 2, 3 and 4: the game plays the board by itself, frame by frame,
// and shows the next page when there is something to explain. The script counts demonstration
// frames only, across every board of a lesson.
#include "framework/ts_sound.h"
#include "game/game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

enum class Act {
    Touch,            // a touch of cell (column, row), as a finger would
    Show,             // the next page
    ShowSkippingOne,  // the page after the next
    HoldFast,         // the fast-forward button held
    FastestRise,      // a new row every frame
    GameOver,         // the game-over picture, nothing stored
    ShowFreshPuzzle,  // the next page, the puzzle verdict forgotten
    PuzzleCleared,    // the cleared picture, nothing stored
};

struct Cue {
    int at;
    Act act;
    int column = 0, row = 0;
};

constexpr Cue k_Lesson2[] = {
    {9, Act::Touch, 4, 5},   {39, Act::Touch, 3, 7},
    {132, Act::Show},        {139, Act::Touch, 1, 7},
    {169, Act::Touch, 0, 5}, {269, Act::Show},
    {279, Act::Touch, 3, 7}, {301, Act::Show},
    {329, Act::Touch, 4, 7}, {342, Act::ShowSkippingOne},
    {349, Act::Touch, 4, 7}, {379, Act::Touch, 4, 6},
    {472, Act::Show},
};

constexpr Cue k_Lesson3[] = {
    {29, Act::Touch, 1, 6},  {59, Act::Touch, 3, 6},  {89, Act::Touch, 4, 6},  {119, Act::Touch, 4, 7},
    {399, Act::Show},        {419, Act::Touch, 2, 7}, {444, Act::Touch, 3, 7}, {469, Act::Touch, 3, 7},
    {494, Act::Touch, 4, 7}, {519, Act::Touch, 4, 7}, {544, Act::Touch, 5, 6}, {689, Act::Show},
};

constexpr Cue k_Lesson4[] = {
    {79, Act::Show},
    {154, Act::Show},
    {159, Act::Touch, 2, 6},
    {189, Act::Touch, 2, 7},
    {257, Act::Show},
    {269, Act::Touch, 1, 6},
    {289, Act::Touch, 3, 6},
    {454, Act::Show},
    {456, Act::HoldFast},
    {599, Act::GameOver},
    {634, Act::Show},
    {635, Act::HoldFast},
    {756, Act::Show},
    {757, Act::FastestRise},
    {799, Act::Touch, 2, 6},
    {849, Act::Touch, 2, 7},
    {1134, Act::ShowFreshPuzzle},
    {1139, Act::Touch, 2, 6},
    {1169, Act::Touch, 2, 7},
    {1299, Act::PuzzleCleared},
    {1369, Act::Show},
};

template <std::size_t N>
const Cue* cueAt(const Cue (&script)[N], int frame) {
    for (const Cue& cue : script) {
        if (cue.at == frame) return &cue;
    }
    return nullptr;
}

}  // namespace

void Game::showLesson() {
    const int frame = demoCount;
    demoCount += 1;

    const Cue* cue = nullptr;
    if (lessonSelect == k_LessonCombos) cue = cueAt(k_Lesson2, frame);
    if (lessonSelect == k_LessonMoreCombos) cue = cueAt(k_Lesson3, frame);
    if (lessonSelect == k_LessonModes) cue = cueAt(k_Lesson4, frame);
    if (!cue) return;

    switch (cue->act) {
        case Act::Touch: {
            const Panel& cell =
                panel[static_cast<std::size_t>(cue->column)][static_cast<std::size_t>(cue->row)];
            touchedPointX = cell.xPosition + 1;
            touchedPointY = cell.yPosition + 1;
            ProcessTouched_Playing();
            break;
        }
        case Act::Show:
            playSwitch = k_PlayShowsPage;
            break;
        case Act::ShowSkippingOne:
            pageNum += 1;
            playSwitch = k_PlayShowsPage;
            break;
        case Act::HoldFast:
            isTouchingFastBotton = true;
            break;
        case Act::FastestRise:
            scrollFrequency = 1;
            break;
        case Act::GameOver:
            playState = GAMEOVER;
            isTouchingFastBotton = false;
            face = OVER;
            faceCount = 0;
            ts().PlaySound(TsSound::Snd10, TsSoundTrack::SE, false);
            ts().StopSound(TsSoundTrack::BGM1);
            nowBGM = k_NoTune;
            break;
        case Act::ShowFreshPuzzle:
            puzzleState = k_PuzzleInPlay;
            playSwitch = k_PlayShowsPage;
            break;
        case Act::PuzzleCleared:
            face = VERYHAPPY;
            puzzleState = k_PuzzleCleared;
            faceCount = 0;
            ts().PlaySound(TsSound::Snd11, TsSoundTrack::SE, false);
            ts().StopSound(TsSoundTrack::BGM1);
            nowBGM = k_NoTune;
            break;
    }
}
