// Records and everything the game keeps between runs. Still to come: nothing is loaded or recorded
// yet, and a new stamp is all zero.
#include "game/game.h"

void Game::LoadData() {}
DateStamp Game::SetNewDate() {
    return DateStamp();
}
void Game::RecordFinishedGame() {}
