// The thirty missions watched during an Endless game. The play loop, the match judgement and the
// opening of rows already call every check at its place; the rules themselves are still to come,
// so for now no mission is ever achieved.
#include "game/game.h"

void Game::NormaClear(int) {}
void Game::LoadNormaText() {}
void Game::CheckClearAtozuke() {}
void Game::checkClearCombo() {}
void Game::checkClearNum() {}
void Game::checkClearKumi() {}
void Game::checkClearDouji(int) {}
void Game::checkClearRare() {}
void Game::checkClearSP(int, int) {}
