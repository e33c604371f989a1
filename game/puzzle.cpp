// The puzzle stage menu's touches. Still to come: the menu takes no touches beyond the hidden
// reset gesture.
#include "game/game.h"

void Game::ProcessTouched_SelectPuzzle() {
    countSecretTap(SELECT_PUZZLE, touchedPointX, touchedPointY);
}
void Game::ProcessTouchingSelectPuzzle() {}
void Game::ProcessReleased_SelectPuzzle() {}
