// The title menu and the first-run story. Still to come: their touches do nothing yet.
#include "game/game.h"

void Game::ProcessTouched_Title() {}
void Game::ProcessTouching_Title() {}
void Game::ProcessReleased_Title() {}
void Game::ProcessTouched_Story() {}
