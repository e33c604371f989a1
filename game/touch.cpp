// Touch routing to the screens' handlers. Still to come: no touch reaches the game yet.
#include "game/game.h"

void Game::TouchProcess() {}
