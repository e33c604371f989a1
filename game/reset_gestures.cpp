// The hidden reset gestures: ten taps in the top-right corner of the records screen, the missions
// list or the stage menu wipe that screen's records, with no sound and no question asked.
#include <string>

#include "game/game.h"

namespace {

bool inSecretCorner(int x, int y) {
    return x >= 981 && x <= 1079 && y >= 1 && y <= 99;
}

}  // namespace

void Game::countSecretTap(int screen, int x, int y) {
    if (!inSecretCorner(x, y)) return;
    // One counter for all three screens, kept when a screen is left: the tenth tap wipes the
    // screen it lands on, wherever the first nine were.
    secret += 1;
    if (secret < 10) return;
    secret = 0;
    switch (screen) {
        case RECORD:
            resetHighRecords();
            break;
        case NORMA:
            resetNormaRecords();
            break;
        case SELECT_PUZZLE:
            resetPuzzleRecords();
            break;
        default:
            break;
    }
}

void Game::resetHighRecords() {
    for (int i = 0; i < 5; ++i) {
        highScores[i] = 0;
        ts().Save("highScore" + std::to_string(i), 0.0f);
    }
    highCombo = 0;
    ts().Save("highCombo", 0.0f);
    highLevel = 0;
    ts().Save("highLevel", 0.0f);
}

void Game::resetNormaRecords() {
    for (int n = 0; n < k_MissionCount; ++n) {
        normaClear[n] = 0;
        ts().Save("normaClear" + std::to_string(n), 0.0f);
    }
}

void Game::resetPuzzleRecords() {
    for (int n = 0; n < Stage::k_PuzzleStages; ++n) {
        puzzleClear[n] = 0;
        ts().Save("puzzleClear" + std::to_string(n), 0.0f);
    }
}
