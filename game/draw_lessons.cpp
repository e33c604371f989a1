// The lesson menu and the lesson and demo pages. Still to come: they draw nothing yet.
#include "game/game.h"

void Game::DrawSelectLesson() {}
void Game::DrawLesson(int) {}
void Game::DrawDemo(int) {}
