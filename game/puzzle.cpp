// The puzzle stage menu's touches: choosing a stage, starting it, and going back to the title.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/stage_menu_layout.h"
#include "game/touch_boxes.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

bool inPlayButton(int x, int y) {
    return touch_boxes::inButton(x, y, GameConstants::LEFTBUTTON_SELECT_X,
                                 GameConstants::LEFTBUTTON_SELECT_Y);
}
bool inReturnButton(int x, int y) {
    return touch_boxes::inButton(x, y, GameConstants::RIGHTBUTTON_SELECT_X,
                                 GameConstants::RIGHTBUTTON_SELECT_Y);
}

}  // namespace

// Both buttons only arm here and act on release, while a stage is chosen the moment it is touched.
// The corner tap does not use up the touch, so the day's entry and the stage grid still get their
// turn after it.
void Game::ProcessTouched_SelectPuzzle() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (inPlayButton(x, y)) {
        isTouchingPlayBotton = true;
        return;
    }
    if (inReturnButton(x, y)) {
        isTouchingReturnBotton = true;
        return;
    }
    countSecretTap(SELECT_PUZZLE, x, y);
    if (touchedDailyOnStageMenu(x, y)) return;
    const int stage = stage_menu_layout::stageAt(x, y);
    // Touching the chosen stage again changes nothing, and says so by staying silent.
    if (stage == 0 || stage == level) return;
    level = stage;
    // Element 0 of a stage table is its number of moves, so on this menu `score` carries moves,
    // not points.
    score = stageData.GetStageInfo(stage, 0);
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
}

// Sliding off a button disarms it until the next touch: nothing here arms it again, so sliding
// back and lifting does nothing.
void Game::ProcessTouchingSelectPuzzle() {
    if (isTouchingPlayBotton && !inPlayButton(touchingPointX, touchingPointY)) isTouchingPlayBotton = false;
    if (isTouchingReturnBotton && !inReturnButton(touchingPointX, touchingPointY))
        isTouchingReturnBotton = false;
}

void Game::ProcessReleased_SelectPuzzle() {
    if (isTouchingPlayBotton) {
        // Cleared before the stage is set up, so that a stage started from this menu does not
        // count as the day's.
        daily.playingDay = false;
        setStage(level, true);
        ChangeBGM(k_TunePlaying);
        ts().UnpauseSound(TsSoundTrack::BGM1);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    } else if (isTouchingReturnBotton) {
        ReturnTitle();
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    }
}
