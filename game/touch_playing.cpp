// The playing screen's touches: selecting and swapping sushi, the two buttons (fast-forward and
// pause in Endless, retry and return in a puzzle), leaving a finished game and turning a page.
//
// Every button works the same way: the touch-down inside its box arms it, sliding out of the box
// disarms it, and the release acts if it is still armed, wherever the finger comes up. Only
// pausing acts at once, on the touch-down.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/touch_boxes.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;
using namespace touch_boxes;

namespace {

// A game over leaves the final board on screen this many frames before a touch may leave it.
constexpr int k_GameOverTouchDelay = 70;
// Frames of a puzzle's verdict during which a board touch does not yet leave it.
constexpr int k_VerdictTouchDelay = 60;

}  // namespace

void Game::ProcessTouched_Playing() {
    if (playSwitch == k_PlayShowsPage) {
        // A demo or lesson page is shown: the touch only turns it.
        if (gameMode == LESSON) {
            AddPlayLesson();
        } else {
            AddPlayDemo();
        }
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    if (playState == PAUSE) {
        if (inRightButton(touchedPointX, touchedPointY)) {
            playState = 0;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ts().UnpauseSound(TsSoundTrack::BGM1);
        }
        return;
    }
    if (playState == GAMEOVER) {
        if (touchedDailyOnGameOver(touchedPointX, touchedPointY)) return;
        if (finishCount >= k_GameOverTouchDelay) {
            ReturnTitle();
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        }
        return;
    }
    if (playState != 0) return;

    const int x = touchedPointX;
    const int y = touchedPointY;
    if (touchedAnswerControl(x, y)) return;
    if (x < LEFTBUTTON_X || x > k_BoardRight) {
        selectFlag = false;
    } else if (inBoard(x, y)) {
        touchBoard(x, y);
    } else if (x <= LEFTBUTTON_X + BUTTONSIZE_W - 1) {
        // The strip of the left button, beside the board's left edge.
        if (inLeftButton(x, y)) {
            if (gameMode == PUZZLE) isTouchingPlayBotton = true;
            if (gameMode == ENDLESS) isTouchingFastBotton = true;
        } else {
            selectFlag = false;
        }
    } else if (inRightButton(x, y)) {
        if (gameMode == ENDLESS) {
            playState = PAUSE;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ts().PauseSound(TsSoundTrack::BGM1);
        } else if (gameMode == PUZZLE) {
            isTouchingReturnBotton = true;
        }
    } else {
        selectFlag = false;
    }
}

void Game::touchBoard(int x, int y) {
    if (gameMode == PUZZLE && score == 0) {
        // No swaps left: once the verdict has been shown a while, the board leaves to the stage menu.
        if ((puzzleState == k_PuzzleFailed || puzzleState == k_PuzzleCleared) && count > k_VerdictTouchDelay)
            leavePuzzle();
        return;
    }
    touchedCake = nullptr;
    if (swappingNow) return;  // no sound: the swap under way simply goes on

    Panel* found = nullptr;
    for (int i = 0; i < k_Columns && !found; ++i) {
        for (int h = 0; h < k_Rows; ++h) {
            if (panel[i][h].isTouched(x, y)) {
                found = &panel[i][h];
                break;
            }
        }
    }
    const bool selectable = found && found->yPosition <= k_LowestPlayableY &&
                            (found->cakeState == ON || found->cakeState == FALL) && found->color != NOTHING;
    if (!selectable) {
        touchedCake = nullptr;
        selectFlag = false;
        ts().PlaySound(TsSound::Snd7, TsSoundTrack::SE, false);
        return;
    }
    touchedCake = found;
    if (selectFlag) {
        selectedPanel2 = found;
        swapCakes();
    } else {
        selectFlag = true;
        selectedPanel1 = found;
        selectCount = 0;
        ts().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    }
}

void Game::leavePuzzle() {
    // The stage is laid out afresh, so that choosing it again starts it from the beginning.
    setStage(level, true);
    gameState = daily.playingDay ? SELECT_DAY : SELECT_PUZZLE;
    isTouchingPlayBotton = false;
    isTouchingReturnBotton = false;
    ChangeBGM(k_TuneMenu);
}

void Game::ProcessTouching_Playing() {
    const int x = touchingPointX;
    const int y = touchingPointY;
    touchingAnswerControl(x, y);
    if (gameMode == PUZZLE) {
        if (isTouchingPlayBotton && !inLeftButton(x, y)) isTouchingPlayBotton = false;
        if (isTouchingReturnBotton && !inRightButton(x, y)) isTouchingReturnBotton = false;
    } else if (gameMode == ENDLESS) {
        if (isTouchingFastBotton && !inLeftButton(x, y)) isTouchingFastBotton = false;
    }
}

void Game::ProcessReleased_Playing() {
    releasedAnswerControl();
    if (gameMode == PUZZLE) {
        if (isTouchingPlayBotton) {
            setStage(level, true);  // the stage starts again with all its swaps
            isTouchingPlayBotton = false;
            isTouchingReturnBotton = false;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ChangeBGM(k_TunePlaying);
            ts().UnpauseSound(TsSoundTrack::BGM1);
        } else if (isTouchingReturnBotton) {
            setStage(level, true);
            gameState = daily.playingDay ? SELECT_DAY : SELECT_PUZZLE;
            isTouchingPlayBotton = false;
            isTouchingReturnBotton = false;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ChangeBGM(k_TuneMenu);
        }
    } else if (gameMode == ENDLESS) {
        isTouchingFastBotton = false;
    }
}
