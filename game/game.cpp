#include "game/game.h"

void Game::InitGame() {
    ts().ChangeCanvasSize(1080, 1920);
}

void Game::UpdateGame() {}

void Game::DrawGame() {
    ts().ClearScreen();
}
