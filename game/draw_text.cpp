// The pooled text labels. Still to come: no label is drawn yet.
#include "game/game.h"

void Game::InitText() {}
void Game::ClearText() {
    textnum = 0;
}
