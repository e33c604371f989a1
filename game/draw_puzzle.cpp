// The puzzle stage menu. Still to come: it draws nothing yet.
#include "game/game.h"

void Game::DrawSelectPuzzle() {}
