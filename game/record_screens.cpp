// The record menu, the records screen and the missions list: their touches and their guide
// character. What they draw is in draw_records.cpp.
#include <string>

#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/missions_list_layout.h"
#include "game/touch_boxes.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;
using touch_boxes::inListReturnButton;

namespace {

// Both ends belong to the band: 601 to 779 takes in 779 and leaves out 780.
bool inBand(int v, int low, int high) {
    return v >= low && v <= high;
}

}  // namespace

void Game::playClick() {
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
}

// Works one way only. A finger that slides off the button and back stays disarmed, because only
// the touch handlers set the flag.
void Game::keepReturnArmedWhileInBox() {
    if (isTouchingReturnBotton && !inListReturnButton(touchingPointX, touchingPointY))
        isTouchingReturnBotton = false;
}

// ---- Record menu ----

void Game::ProcessTouched_SelectRecord() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (inListReturnButton(x, y)) {
        isTouchingReturnBotton = true;
        return;
    }
    if (!inBand(x, 0, 649)) return;
    // `lessonSelect` is borrowed from the lesson mode to hold the armed row of this menu. Nothing
    // opens yet; the release handler acts on whatever is still armed.
    if (inBand(y, 601, 779)) lessonSelect = k_RecordsMenuMissions;
    if (inBand(y, 1001, 1179)) lessonSelect = k_RecordsMenuRecords;
}

void Game::ProcessTouching_SelectRecord() {
    keepReturnArmedWhileInBox();
    const int x = touchingPointX;
    const int y = touchingPointY;
    // The finger must stay on the row it armed. With missions armed at y 700, a slide to y 1100
    // matches neither pair, so the choice is dropped instead of passing to the records row.
    const bool stays =
        inBand(x, 100, 649) && ((lessonSelect == k_RecordsMenuMissions && inBand(y, 601, 779)) ||
                                (lessonSelect == k_RecordsMenuRecords && inBand(y, 1001, 1179)));
    if (!stays) lessonSelect = k_RecordsMenuNone;
}

void Game::ProcessReleased_SelectRecord() {
    if (isTouchingReturnBotton) {
        ReturnTitle();
        isTouchingPlayBotton = false;
        isTouchingReturnBotton = false;
        playClick();
        return;
    }
    if (lessonSelect == k_RecordsMenuNone) return;
    if (lessonSelect == k_RecordsMenuMissions) {
        faceCount = 0;  // the missions list plays its greeting from the start
        gameState = NORMA;
    } else if (lessonSelect == k_RecordsMenuRecords) {
        gameState = RECORD;
    }
    playClick();
    // The field is shared with the lesson mode, so the menu's choice must not outlive the menu. It
    // is cleared last because the branches above still read it.
    lessonSelect = k_RecordsMenuNone;
}

// ---- Records screen ----

void Game::ProcessTouched_Record() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (x <= 77) return;
    if (x <= 203) {
        // Touches left of x 204 end in this branch, on the button or not, and so never reach the
        // tap counter.
        if (inBand(y, 1721, 1845)) isTouchingReturnBotton = true;
        return;
    }
    countSecretTap(RECORD, x, y);
}

void Game::ProcessTouching_Record() {
    keepReturnArmedWhileInBox();
}

void Game::ProcessReleased_Record() {
    if (!isTouchingReturnBotton) return;
    // Back to the record menu, whose guide goes on with its cycle.
    const int keptFaceCount = faceCount;
    ReturnTitle();
    faceCount = keptFaceCount;
    playClick();
    // Must follow ReturnTitle, which by itself leads to the title; this sends the player one
    // screen back instead.
    gameState = SELECT_RECORD;
}

// ---- Missions list ----

void Game::ProcessTouched_Norma() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (inListReturnButton(x, y)) {
        isTouchingReturnBotton = true;
        return;
    }
    if (x >= 204) countSecretTap(NORMA, x, y);
    const int mission = missions_list::missionAt(x, y);
    // A negative result means that no mission lies under the finger, and the earlier selection
    // then stays.
    if (mission >= 0) {
        normaSelect = mission;
        playClick();
    }
}

void Game::ProcessTouching_Norma() {
    keepReturnArmedWhileInBox();
}

void Game::ProcessReleased_Norma() {
    if (!isTouchingReturnBotton) return;
    ReturnTitle();
    isTouchingPlayBotton = false;
    isTouchingReturnBotton = false;
    playClick();
    gameState = SELECT_RECORD;
}

// ---- The guide character ----

void Game::drawIdleGuide() {
    // One step per drawn frame. The two base pictures swap every 20 steps: 47 for counts 1 to 19,
    // 46 for 20 to 39, and so on up to 160.
    faceCount += 1;
    if ((faceCount / 20) % 2 == 1) {
        DrawCharacter(46);
    } else {
        DrawCharacter(47);
        // The restart is at 1 and the next call adds one before drawing, so later rounds run from
        // 2 to 160.
        if (faceCount >= 160) {
            faceCount = 1;
            return;
        }
    }
    // Drawn over the base picture, which is 46 at these counts: 48 for three frames, then 49 for
    // two, once a round.
    if (inBand(faceCount, 140, 142)) DrawCharacter(48);
    if (inBand(faceCount, 143, 144)) DrawCharacter(49);
}

// Plays once from a count of 0: 14 frames of the first picture, then 7 each of the next two, then
// the last. Whoever opens the list must reset `faceCount`, or the greeting starts partway through
// or already finished.
void Game::drawGreetingGuide() {
    if (faceCount <= 13) {
        DrawCharacter(50);
    } else if (faceCount <= 20) {
        DrawCharacter(64);
    } else if (faceCount <= 27) {
        DrawCharacter(65);
    } else {
        DrawCharacter(66);
        faceCount = 40;  // holds the last picture
    }
    faceCount += 1;
}
