/*
 * Changes what a cell holds and tests whether a touch falls in its PSIZE square.
 */
#include "game/panel.h"

void Panel::initCake() {
    cake = 0;
    color = 0;
    cakeState = OFF;
    deleteCount = 0;
    fallCount = 0;
    waiting = false;
    xdel = false;
    ydel = false;
    notDeletedYet = true;
    point = 0;
    combo = 0;
}

// Sets only kind, plate and state; flags and counters keep whatever an earlier piece left.
void Panel::SetCakeAndColor(int cak, int col) {
    cake = cak;
    color = col;
    cakeState = ON;
}

bool Panel::isTouched(int touchedPointX, int touchedPointY) const {
    return xPosition <= touchedPointX && touchedPointX < xPosition + PSIZE && yPosition <= touchedPointY &&
           touchedPointY < yPosition + PSIZE;
}
