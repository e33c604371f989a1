// Puzzle mode: the stage menu and the loader of the fixed boards. Still to come: the menu takes no
// touches and no stage is loaded yet.
#include "game/game.h"

void Game::ProcessTouched_SelectPuzzle() {}
void Game::ProcessTouchingSelectPuzzle() {}
void Game::ProcessReleased_SelectPuzzle() {}
void Game::setStage(int, bool) {}
