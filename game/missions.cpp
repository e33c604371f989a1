// The thirty missions watched during an Endless game. Callers test a check only while one of its
// missions is open; inside a check every mission is tested again, since one check can close a
// mission that the caller's test still saw open.
#include <string>

#include "game/content/norma_texts.h"
#include "game/game.h"

namespace {

constexpr int k_TimesToRepeat = 3;
constexpr int k_TotalCombos = 50;
constexpr int k_BannerFrames = 200;

}  // namespace

void Game::LoadNormaText() {
    for (int n = 0; n < NormaTexts::k_Count; ++n) {
        normaText[n] = NormaTexts::k_Japanese[n];
        normaTextE[n] = NormaTexts::k_English[n];
    }
}

void Game::NormaClear(int n) {
    // Puzzle and lesson boards are laid out by hand; only a free game earns a mission.
    if (gameMode != ENDLESS) return;
    normaCount = k_BannerFrames;
    normaSelect = n;
    normaClear[n] = 1;
    ts().Save("normaClear" + std::to_string(n), 1.0f);
    normaClearDates[n] = SetNewDate();
    SaveDate("normaClearDates" + std::to_string(n), normaClearDates[n]);
}

bool Game::countTowardsNorma(int n, int add, int target) {
    if (normaDone(n)) return false;
    attackNumber[n] += add;
    if (attackNumber[n] >= target) NormaClear(n);
    return true;
}

void Game::CheckClearAtozuke() {
    if (!normaDone(2)) {
        NormaClear(2);
        return;
    }
    countTowardsNorma(12, 1, k_TimesToRepeat);
}

void Game::checkClearCombo() {
    static constexpr std::array<std::pair<int, int>, 4> k_ChainMissions{{{0, 3}, {10, 4}, {15, 5}, {20, 6}}};
    for (const auto& [mission, atLeast] : k_ChainMissions) {
        if (!normaDone(mission) && comboNum >= atLeast) NormaClear(mission);
    }
    // The second match of a chain brings two combos into the total, each later match one more.
    if (comboNum == 3) countTowardsNorma(21, 2, k_TotalCombos);
    if (comboNum >= 4) countTowardsNorma(21, 1, k_TotalCombos);
    if (comboNum == 6) countTowardsNorma(25, 1, k_TimesToRepeat);
    if (comboNum == 3) countTowardsNorma(5, 1, k_TimesToRepeat);
}

void Game::checkClearNum() {
    if (!normaDone(1) && erasePanels >= 30) NormaClear(1);
    if (!normaDone(6) && erasePanels >= 50) NormaClear(6);
    if (!normaDone(19) && deletedCakes[PUDDING] >= 50) NormaClear(19);
    if (!normaDone(14) && deletedCakes[MONTBLANC] >= 3 && deletedCakes[MILLEFEUILLE] >= 3) NormaClear(14);
}

void Game::checkClearKumi() {
    std::array<bool, 8> eatenKinds{};
    int kinds = 0;
    for (int i = 0; i < k_Columns; ++i) {
        for (int h = 0; h < k_Rows; ++h) {
            if (!isNowDeleted(i, h)) continue;
            const int kind = panel[i][h].cake;
            if (kind < 0 || kind >= static_cast<int>(eatenKinds.size()) || eatenKinds[kind]) continue;
            eatenKinds[kind] = true;
            ++kinds;
        }
    }
    if (!normaDone(24) && eatenKinds[MONTBLANC] && eatenKinds[MILLEFEUILLE]) NormaClear(24);
    if (!normaDone(8) && eatenKinds[ROLL] && eatenKinds[PUDDING]) NormaClear(8);
    if (!normaDone(26) && eatenKinds[SHORT] && eatenKinds[ROLL] && eatenKinds[PUDDING]) NormaClear(26);
    if (!normaDone(4) && kinds >= 2) NormaClear(4);
}

void Game::checkClearDouji(int deleteNowNumber) {
    if (deleteNowNumber >= 4) countTowardsNorma(3, 1, k_TimesToRepeat);
    if (deleteNowNumber >= 6) countTowardsNorma(18, 1, k_TimesToRepeat);
    if (!normaDone(22) && deleteNowNumber >= 10) NormaClear(22);
    if (!normaDone(27) && deleteNowNumber >= 12) NormaClear(27);
}

void Game::checkClearRare() {
    if (!normaDone(13) && rareNum > 0) NormaClear(13);
    if (normaDone(9)) return;
    bool ikura = false;
    bool seaUrchin = false;
    for (const auto& column : panel) {
        for (const Panel& cell : column) {
            if (cell.cakeState != ON) continue;
            ikura = ikura || cell.cake == MONTBLANC;
            seaUrchin = seaUrchin || cell.cake == MILLEFEUILLE;
        }
    }
    if (ikura && seaUrchin) NormaClear(9);
}

void Game::checkClearSP(int i, int h) {
    const Panel& cell = panel[i][h];
    if (!normaDone(11) && cell.ydel && cell.xdel) {
        ts().Log("cross!");
        countTowardsNorma(11, 1, k_TimesToRepeat);
    }
    if (!normaDone(16) && i == 0 && cell.xdel) {
        bool wholeRow = true;
        for (int x = 0; x < k_Columns; ++x)
            wholeRow = wholeRow && isNowDeleted(x, h);
        if (wholeRow) {
            ts().Log("line!");
            countTowardsNorma(16, 1, k_TimesToRepeat);
        }
    }
}
