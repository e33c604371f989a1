/*
 * Swaps two selected pieces in two steps: swapCakes accepts or refuses the pair and starts the
 * swap, and swapCakeNow later exchanges the contents and has both cells judged. Both need
 * selectedPanel1 and selectedPanel2 to be set.
 */
#include "framework/ts_sound.h"
#include "game/game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

void Game::swapCakes() {
    const Panel& p1 = *selectedPanel1;
    const Panel& p2 = *selectedPanel2;
    // ALLCOLER matches any plate except NOTHING, which refuses every swap.
    const bool platesMatch = (p1.color == p2.color || p1.color == ALLCOLER || p2.color == ALLCOLER) &&
                             p1.color != NOTHING && p2.color != NOTHING;
    const bool accepted =
        selectedPanel1 != selectedPanel2 && platesMatch && (p2.cakeState == ON || p2.cakeState == FALL);
    if (accepted) {
        changeCount = 10;
        swappingNow = true;
        ts().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    } else {
        ts().PlaySound(TsSound::Snd7, TsSoundTrack::SE, false);
    }
    selectFlag = false;
}

void Game::swapCakeNow() {
    const Panel& p1 = *selectedPanel1;
    const Panel& p2 = *selectedPanel2;
    switchCakes(p2.xRow, p2.yRow, p1.xRow, p1.yRow);
    selectFlag = false;
    // Judging must follow the exchange, since it concerns the pieces in their new cells.
    judgeCake(p2.xRow, p2.yRow);
    judgeCake(p1.xRow, p1.yRow);
    if (gameMode == PUZZLE) {
        // In a puzzle the score holds the swaps left; the last one makes the verdict due.
        if (score == 1) puzzleState = k_PuzzleVerdictDue;
        score -= 1;
    }
    swappingNow = false;
}

// Only kind and plate change places; position, row indices and cakeState stay with the cell.
void Game::switchCakes(int xa, int ya, int xb, int yb) {
    Panel& a = panel[xa][ya];
    Panel& b = panel[xb][yb];
    std::swap(a.cake, b.cake);
    std::swap(a.color, b.color);
}
