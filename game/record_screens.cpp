// The record menu and the lists of records and missions. Still to come: their touches do nothing
// yet beyond the hidden reset gesture of the two lists.
#include "game/game.h"

void Game::ProcessTouched_SelectRecord() {}
void Game::ProcessTouching_SelectRecord() {}
void Game::ProcessReleased_SelectRecord() {}
void Game::ProcessTouched_Record() {
    countSecretTap(RECORD, touchedPointX, touchedPointY);
}
void Game::ProcessReleased_Record() {}
void Game::ProcessTouched_Norma() {
    countSecretTap(NORMA, touchedPointX, touchedPointY);
}
void Game::ProcessReleased_Norma() {}
