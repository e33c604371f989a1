// Touch routing: once per frame, pointer 0's frame count becomes a touch situation, which goes to
// the handler of the current screen.
#include "game/game.h"
#include "game/touch_boxes.h"

using touch_boxes::truncatedCoordinate;

// Compares this frame's pointer count with the one kept from the previous frame, so it has to run
// once a frame for presses and releases to be seen.
void Game::TouchProcess() {
    const int current = ts().GetPointerFrameCount(0);
    switch (GetTouchSituation(current)) {
        case RELEASED:
            ProcessReleased();
            break;
        case TOUCHING:
            ProcessTouching();
            break;
        case TOUCHED:
            ProcessTouched();
            break;
        default:
            break;
    }
    // Stored only after the situation is worked out. Stored earlier, the count would be compared
    // with itself, and neither a release nor a normal touch-down would be recognised.
    existingPointerFrameCount = current;
}

// Derives the situation from two successive counts: 0, 1, 2, 0, 0 gives, from the second on,
// TOUCHED, TOUCHING, RELEASED, NOT_TOUCHED. A negative count is nonzero and so counts as touching
// now, but a nonzero count after it is a new touch-down.
int Game::GetTouchSituation(int currentPointerFrameCount) {
    if (currentPointerFrameCount != 0) return existingPointerFrameCount <= 0 ? TOUCHED : TOUCHING;
    return existingPointerFrameCount != 0 ? RELEASED : NOT_TOUCHED;
}

// The touch-down point is written here and left alone by the later phases, which keep the moving
// point in `touchingPointX` and `touchingPointY`.
void Game::ProcessTouched() {
    touchedPointX = truncatedCoordinate(ts().GetPointerX(0));
    touchedPointY = truncatedCoordinate(ts().GetPointerY(0));
    // The board screen, over whatever screen it was opened from, takes every touch while it is up.
    if (daily.boardOpen) {
        touchedBoardScreen(touchedPointX, touchedPointY);
        return;
    }
    switch (gameState) {
        case TITLE:
            ProcessTouched_Title();
            break;
        case PLAYING:
            // While a lesson script plays the board, the player's touch-downs are not taken.
            if (playSwitch != k_PlayDemonstrates) ProcessTouched_Playing();
            break;
        case NORMA:
            ProcessTouched_Norma();
            break;
        case RECORD:
            ProcessTouched_Record();
            break;
        case STORY:
            ProcessTouched_Story();
            break;
        case SELECT_LESSON:
            ProcessTouched_SelectLesson();
            break;
        case SELECT_PUZZLE:
            ProcessTouched_SelectPuzzle();
            break;
        case SELECT_RECORD:
            ProcessTouched_SelectRecord();
            break;
        case SELECT_DAY:
            ProcessTouched_SelectDay();
            break;
        case MAKE_STAGE:
            ProcessTouched_MakeStage();
            break;
        case LINK_STAGE:
            ProcessTouched_LinkStage();
            break;
        default:
            break;
    }
}

// Updates the moving point even while the board screen is up, though no handler is called then.
// The screen is looked up anew each frame, so if a touch-down changes `gameState`, the rest of
// that touch goes to the new screen's handlers.
void Game::ProcessTouching() {
    touchingPointX = truncatedCoordinate(ts().GetPointerX(0));
    touchingPointY = truncatedCoordinate(ts().GetPointerY(0));
    if (daily.boardOpen) return;
    switch (gameState) {
        case TITLE:
            ProcessTouching_Title();
            break;
        case PLAYING:
            // Unlike touch-downs, moves and releases reach the playing handlers even while a
            // lesson script plays the board.
            ProcessTouching_Playing();
            break;
        case NORMA:
            ProcessTouching_Norma();
            break;
        case RECORD:
            ProcessTouching_Record();
            break;
        case SELECT_LESSON:
            ProcessTouching_SelectLesson();
            break;
        case SELECT_PUZZLE:
            ProcessTouchingSelectPuzzle();
            break;
        case SELECT_RECORD:
            ProcessTouching_SelectRecord();
            break;
        case SELECT_DAY:
            ProcessTouching_SelectDay();
            break;
        case MAKE_STAGE:
            ProcessTouching_MakeStage();
            break;
        // STORY and LINK_STAGE take no moves and end up here; the story acts on the touch-down
        // alone.
        default:
            break;
    }
}

// Reads no coordinates: release handlers work from what earlier frames left, as the title does
// with `selectingGameMode`. A touch lasting one frame goes from TOUCHED straight to RELEASED, so
// the moving point may still be that of an earlier touch.
void Game::ProcessReleased() {
    if (daily.boardOpen) return;
    switch (gameState) {
        case TITLE:
            ProcessReleased_Title();
            break;
        case PLAYING:
            ProcessReleased_Playing();
            break;
        case NORMA:
            ProcessReleased_Norma();
            break;
        case RECORD:
            ProcessReleased_Record();
            break;
        case SELECT_LESSON:
            ProcessReleased_SelectLesson();
            break;
        case SELECT_PUZZLE:
            ProcessReleased_SelectPuzzle();
            break;
        case SELECT_RECORD:
            ProcessReleased_SelectRecord();
            break;
        case SELECT_DAY:
            ProcessReleased_SelectDay();
            break;
        case MAKE_STAGE:
            ProcessReleased_MakeStage();
            break;
        case LINK_STAGE:
            ProcessReleased_LinkStage();
            break;
        default:
            break;
    }
}
