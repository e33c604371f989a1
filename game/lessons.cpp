// Lessons and the Endless guide. Still to come: the lesson scripts do nothing yet.
#include "game/game.h"

void Game::showLesson() {}
