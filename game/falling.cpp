#include "game/game.h"

void Game::Delete(int i, int h) {
    Panel& cell = panel[i][h];
    if (cell.cakeState != DEL) return;
    cell.deleteCount -= 1;
    if (cell.deleteCount <= SCOREVIEWCOUNT) cell.point = 0;
    if (cell.deleteCount == 0) {
        // A piece eaten half-way through a drop gives its offset back to the cell.
        if (cell.fallCount > 0) cell.yPosition -= 2 * cell.fallCount;
        cell.initCake();
    }
}

void Game::judgeFall(int x, int y) {
    Panel& cell = panel[x][y];
    const int below = panel[x][rowBelow(y)].cakeState;
    if ((below == OFF || below == FALL) && panelY[y] <= k_LowestRowY) {
        if (cell.cakeState == ON && cell.cake != STONE) cell.cakeState = FALL;
    } else if (cell.cakeState == FALL) {
        // Waits in mid-air with its drop offset kept, and goes on when the cell below frees up.
        cell.cakeState = ON;
    }
}

void Game::beFall(int x, int y) {
    Panel& cell = panel[x][y];
    if (cell.cakeState != FALL) return;
    cell.fallCount += 2;
    cell.yPosition += 4;
    if (cell.fallCount < FALLENDCOUNT) return;

    cell.yPosition -= 2 * cell.fallCount;
    cell.fallCount = 0;
    const int b = rowBelow(y);
    Panel& target = panel[x][b];
    switchCakes(x, y, x, b);
    cell.cakeState = OFF;
    target.cakeState = ON;
    if (selectFlag && selectedPanel1 == &cell) selectedPanel1 = &target;  // the selection follows the piece

    const int c = rowBelow(b);
    const int next = panel[x][c].cakeState;
    if ((next == OFF || next == FALL) && panelY[c] <= k_NewestRowY) {
        target.cakeState = FALL;
    } else {
        target.waiting = true;
        rensaFlag = true;
    }
}
