// The missions watched during an Endless game. Each check tests only its own missions and
// does nothing for one already done, so the play code calls it at its moment without knowing
// which missions it watches.
#include <array>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/store_keys.h"

namespace {

constexpr int k_TimesToRepeat = 3;
constexpr int k_TotalCombos = 50;
constexpr int k_BannerFrames = 200;

}  // namespace

// PLATEWISE_MISSIONS applies the macro to its missions, and the trailing `...` lets it ignore the
// fields it does not need. The macro is undefined afterwards so that its name stays free for other
// uses.
void Game::LoadNormaText() {
#define PLATEWISE_MISSION_TEXTS(name, japanese, english, ...) \
    normaText[k_Mission##name] = japanese;                    \
    normaTextE[k_Mission##name] = english;
    PLATEWISE_MISSIONS(PLATEWISE_MISSION_TEXTS)
#undef PLATEWISE_MISSION_TEXTS
}

// Shows the banner and stores the clear together with its date. It does not ask whether the
// mission was already done, so callers test normaDone first; otherwise the date would be replaced.
// When two missions are cleared in a row, both are stored but the banner shows the later one.
void Game::NormaClear(int n) {
    // Puzzle and lesson boards are laid out by hand; only a free game earns a mission.
    if (gameMode != ENDLESS) return;
    normaCount = k_BannerFrames;
    normaSelect = n;
    normaClear[n] = 1;
    ts().Save(store_keys::key(store_keys::StoreKey::normaClear, n), 1.0f);
    normaClearDates[n] = SetNewDate();
    SaveDate(store_keys::key(store_keys::StoreKey::normaClearDates, n), normaClearDates[n]);
}

// Returns false, counting nothing, when the mission is already done. The total may pass the
// target: 49 plus 2 gives 51 and clears a target of 50.
bool Game::countTowardsNorma(int n, int add, int target) {
    if (normaDone(n)) return false;
    attackNumber[n] += add;
    if (attackNumber[n] >= target) NormaClear(n);
    return true;
}

void Game::CheckClearAtozuke() {
    if (!normaDone(k_MissionAddAfter)) {
        NormaClear(k_MissionAddAfter);
        // The add-after that clears the first mission is not counted towards the second, so in an
        // Endless game both are done after four: one, then three more.
        return;
    }
    countTowardsNorma(k_MissionAddAfter3Times, 1, k_TimesToRepeat);
}

void Game::checkClearCombo() {
    static constexpr std::array<std::pair<int, int>, 4> k_ChainMissions{
        {{k_MissionCombo2, 3}, {k_MissionCombo3, 4}, {k_MissionCombo4, 5}, {k_MissionCombo5, 6}}};
    // comboNum runs one ahead of the mission names: 3 clears Combo2. There is no early exit, so a
    // comboNum of 6 clears whichever of the four are still open.
    for (const auto& [mission, atLeast] : k_ChainMissions) {
        if (!normaDone(mission) && comboNum >= atLeast) NormaClear(mission);
    }
    // The second match of a chain brings two combos into the total, each later match one more.
    if (comboNum == 3) countTowardsNorma(k_MissionTotal50Combos, 2, k_TotalCombos);
    // Called once at each of comboNum 3, 4 and 5, a chain brings 2 + 1 + 1 = 4 combos into the
    // total.
    if (comboNum >= 4) countTowardsNorma(k_MissionTotal50Combos, 1, k_TotalCombos);
    // Tested for equality, so a chain that goes on past 6 is not counted a second time.
    if (comboNum == 6) countTowardsNorma(k_MissionCombo5Times3, 1, k_TimesToRepeat);
    if (comboNum == 3) countTowardsNorma(k_MissionCombo2Times3, 1, k_TimesToRepeat);
}

void Game::checkClearScore() {
    // Only the first open score mission is tested; the next one waits for the next match.
    static constexpr std::array<std::pair<int, int>, 3> k_ScoreMissions{
        {{k_MissionScore2000, 2000}, {k_MissionScore5000, 5000}, {k_MissionScore10000, 10000}}};
    for (const auto& [mission, threshold] : k_ScoreMissions) {
        if (normaDone(mission)) continue;
        if (score >= threshold) NormaClear(mission);
        // With no score mission done, a jump to 6000 clears only the 2000 one; the 5000 one
        // follows at the next call.
        break;
    }
}

void Game::checkClearLevel() {
    if (!normaDone(k_MissionLevel10) && level >= 10) NormaClear(k_MissionLevel10);
}

void Game::checkClearEatenRare() {
    if (!normaDone(k_MissionEatFattyTuna)) NormaClear(k_MissionEatFattyTuna);
}

void Game::checkClearNum() {
    if (!normaDone(k_MissionEat30) && erasePanels >= 30) NormaClear(k_MissionEat30);
    if (!normaDone(k_MissionEat50) && erasePanels >= 50) NormaClear(k_MissionEat50);
    // These use the running count of each kind eaten. The pair below needs three of both: five of
    // one and two of the other do not clear it.
    if (!normaDone(k_MissionEat50Shrimps) && deletedCakes[PUDDING] >= 50) NormaClear(k_MissionEat50Shrimps);
    if (!normaDone(k_MissionEatIkuraAndUrchin) && deletedCakes[MONTBLANC] >= 3 &&
        deletedCakes[MILLEFEUILLE] >= 3)
        NormaClear(k_MissionEatIkuraAndUrchin);
}

// Collects the different kinds among pieces freshly marked anywhere on the board, so they may come
// from separate runs. It must run before their deleteCount changes, or isNowDeleted no longer
// finds them.
void Game::checkClearKumi() {
    std::array<bool, 8> eatenKinds{};
    int kinds = 0;
    for (int i = 0; i < k_Columns; ++i) {
        for (int h = 0; h < k_Rows; ++h) {
            if (!isNowDeleted(i, h)) continue;
            const int kind = panel[i][h].cake;
            // The range test guards the array index; a cake value outside 0 to 7 is not counted as
            // a kind.
            if (kind < 0 || kind >= static_cast<int>(eatenKinds.size()) || eatenKinds[kind]) continue;
            eatenKinds[kind] = true;
            ++kinds;
        }
    }
    if (!normaDone(k_MissionIkuraAndUrchinAtOnce) && eatenKinds[MONTBLANC] && eatenKinds[MILLEFEUILLE])
        NormaClear(k_MissionIkuraAndUrchinAtOnce);
    if (!normaDone(k_MissionShrimpAndEggAtOnce) && eatenKinds[ROLL] && eatenKinds[PUDDING])
        NormaClear(k_MissionShrimpAndEggAtOnce);
    if (!normaDone(k_MissionTunaShrimpEggAtOnce) && eatenKinds[SHORT] && eatenKinds[ROLL] &&
        eatenKinds[PUDDING])
        NormaClear(k_MissionTunaShrimpEggAtOnce);
    // Three kinds at once also satisfy this test and the shrimp and egg pair, so one call can
    // clear several missions.
    if (!normaDone(k_MissionDifferentKindsAtOnce) && kinds >= 2) NormaClear(k_MissionDifferentKindsAtOnce);
}

// The thresholds build on each other: 12 pieces at once add one to both repeat counts and clear
// the 10 and 12 missions if they are open.
void Game::checkClearDouji(int deleteNowNumber) {
    if (deleteNowNumber >= 4) countTowardsNorma(k_MissionEat4AtOnce3Times, 1, k_TimesToRepeat);
    if (deleteNowNumber >= 6) countTowardsNorma(k_MissionEat6AtOnce3Times, 1, k_TimesToRepeat);
    if (!normaDone(k_MissionEat10AtOnce) && deleteNowNumber >= 10) NormaClear(k_MissionEat10AtOnce);
    if (!normaDone(k_MissionEat12AtOnce) && deleteNowNumber >= 12) NormaClear(k_MissionEat12AtOnce);
}

void Game::checkClearRare() {
    if (!normaDone(k_MissionOrderFattyTuna) && rareNum > 0) NormaClear(k_MissionOrderFattyTuna);
    // The board is scanned only while this mission is open.
    if (normaDone(k_MissionOrderIkuraAndUrchin)) return;
    bool ikura = false;
    bool seaUrchin = false;
    for (const auto& column : panel) {
        for (const Panel& cell : column) {
            // Pieces falling or being eaten are left out; the two kinds must be in state ON during
            // the same scan, in whatever cells.
            if (cell.cakeState != ON) continue;
            ikura = ikura || cell.cake == MONTBLANC;
            seaUrchin = seaUrchin || cell.cake == MILLEFEUILLE;
        }
    }
    if (ikura && seaUrchin) NormaClear(k_MissionOrderIkuraAndUrchin);
}

void Game::checkClearSP(int i, int h) {
    const Panel& cell = panel[i][h];
    // Both flags are set only on a piece shared by a row run and a column run, which is the corner
    // or crossing itself.
    if (!normaDone(k_MissionCrossOrL3Times) && cell.ydel && cell.xdel) {
        ts().Log("cross!");
        countTowardsNorma(k_MissionCrossOrL3Times, 1, k_TimesToRepeat);
    }
    // Only the cell in column 0 tests the row, so calling this for each cell of a row counts the
    // row once.
    if (!normaDone(k_MissionWholeRow3Times) && i == 0 && cell.xdel) {
        // Each column must hold a freshly marked piece. Kinds are not compared, so two runs side
        // by side can fill the row together.
        bool wholeRow = true;
        for (int x = 0; x < k_Columns; ++x)
            wholeRow = wholeRow && isNowDeleted(x, h);
        if (wholeRow) {
            ts().Log("line!");
            countTowardsNorma(k_MissionWholeRow3Times, 1, k_TimesToRepeat);
        }
    }
}
