// The record menu, the records and the missions list. Still to come: they draw nothing yet.
#include "game/game.h"

void Game::DrawSelectRecord() {}
void Game::DrawRecord() {}
void Game::DrawNorma() {}
