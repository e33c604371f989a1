// The playing screen. Still to come: only the mission banner is drawn yet.
#include "game/game.h"

void Game::DrawPlaying() {
    drawMissionBanner();
}
