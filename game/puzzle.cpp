// Puzzle mode: the stage menu and the loader of the fixed boards. Still to come: the menu takes no
// touches beyond the hidden reset gesture, and no stage is loaded yet.
#include "game/game.h"

void Game::ProcessTouched_SelectPuzzle() {
    countSecretTap(SELECT_PUZZLE, touchedPointX, touchedPointY);
}
void Game::ProcessTouchingSelectPuzzle() {}
void Game::ProcessReleased_SelectPuzzle() {}
void Game::setStage(int, bool) {}
