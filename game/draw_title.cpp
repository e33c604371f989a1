// The title and the first-run story. Still to come: they draw nothing yet.
#include "game/game.h"

void Game::DrawTitle() {}
void Game::DrawStory() {}
