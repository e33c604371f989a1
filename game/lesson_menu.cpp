// The lesson menu: five lessons and the switch of the guide that accompanies Endless play.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/touch_boxes.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;
using namespace touch_boxes;

namespace {

/// The board each lesson opens on, lesson 1 … 5.
constexpr int k_LessonBoards[6] = {0, 51, 53, 56, 58, 62};

/// The lesson whose entry spans canvas y, or 0 between and outside the entries.
int lessonAt(int y) {
    for (int k = GameConstants::k_LessonEating; k <= GameConstants::k_LessonSushi; ++k) {
        const int top = 400 + 200 * (k - 1);
        if (top < y && y < top + 180) return k;
    }
    return GameConstants::k_NoLesson;
}

bool inGuideSwitch(int x, int y) {
    return 200 <= x && x <= 649 && 1501 <= y && y <= 1622;
}

}  // namespace

void Game::goSelectLesson() {
    gameState = SELECT_LESSON;
    selectFlag = false;
    lessonSelect = k_NoLesson;
    playSwitch = k_PlayShowsPage;
    pageNum = k_LessonPageFirst;
    puzzleState = k_PuzzleInPlay;
    faceCount = 0;
    ChangeBGM(k_TuneMenu);
}

void Game::ProcessTouched_SelectLesson() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (inListReturnButton(x, y)) {
        isTouchingReturnBotton = true;
        return;
    }
    if (x < 0 || x > 649) return;
    if (const int k = lessonAt(y); k != 0) {
        lessonSelect = k;
    } else if (inGuideSwitch(x, y)) {
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        // Never decided (0) counts as on, so the first flip turns the guide off. The switch lasts
        // for this run only: the store keeps what the first game over decided.
        showDemo = showDemo == 2 ? 1 : 2;
    }
}

void Game::ProcessTouching_SelectLesson() {
    const int x = touchingPointX;
    const int y = touchingPointY;
    if (isTouchingReturnBotton && !inListReturnButton(x, y)) isTouchingReturnBotton = false;
    if (lessonSelect != k_NoLesson && !(100 <= x && x <= 649 && lessonAt(y) == lessonSelect))
        lessonSelect = k_NoLesson;
}

void Game::ProcessReleased_SelectLesson() {
    if (isTouchingReturnBotton) {
        ReturnTitle();
        isTouchingReturnBotton = false;
        isTouchingPlayBotton = false;
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    if (lessonSelect < k_LessonEating || lessonSelect > k_LessonSushi) return;
    demoCount = 0;
    setStage(k_LessonBoards[lessonSelect], false);
    if (lessonSelect == k_LessonSushi) ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    ChangeBGM(k_TunePlaying);
}
