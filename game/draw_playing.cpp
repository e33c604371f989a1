// The playing screen. Still to come: it draws nothing yet.
#include "game/game.h"

void Game::DrawPlaying() {}
