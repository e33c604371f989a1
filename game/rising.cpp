/*
 * Scrolls the board upward one unit per call and feeds it new rows from below. The rows form a
 * ring: `createPanelRow` is the next slot to reuse, and the row above it is the newest. A row
 * enters with plates but undecided kinds, and gets its kinds only when it reaches the lowest open
 * position, just before the next row is made beneath it. Pieces pushed over the top are counted
 * per column and later cost that column a plate. What the chains earned in `spMon` and `spMil` is
 * paid out here as special pieces, with `spRare` saving up for the rarest.
 */
#include <string>
#include <vector>

#include "framework/ts_sound.h"
#include "game/game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

void Game::MoveUp() {
    for (int i = 0; i < k_Rows; ++i) {
        // `panelY` and each cell's `yPosition` move together, which keeps the fixed YSPACE between
        // them that createNewRow sets up.
        panelY[i] -= 1;
        for (int j = 0; j < k_Columns; ++j)
            panel[j][i].yPosition -= 1;
        if (panelY[i] > -PSIZE) continue;
        bool lost = false;
        for (int j = 0; j < k_Columns; ++j) {
            Panel& cell = panel[j][i];
            if (cell.cakeState != ON) continue;
            // The row stays beyond the edge until its slot is reused, and this branch runs again
            // on every rise until then. Switching the piece off makes it count as lost only once.
            cell.cakeState = OFF;
            scrollOut[j] += 1;
            if (cell.cake == RARECHEESE && rareNum > 0) rareNum -= 1;
            ts().Log(std::to_string(j) + "," + std::to_string(i) + " is out");
            // The cell will be reused for a new piece, so a selection pointing at it has to go
            // now.
            if (selectFlag && selectedPanel1 == &cell) selectFlag = false;
            lost = true;
        }
        if (lost) ts().PlaySound(TsSound::Snd8, TsSoundTrack::SE, false);
    }
    getPanels();
    rail = (rail + 1 == 150) ? 0 : rail + 1;
}

void Game::getPanels() {
    if (playState == GAMEOVER) return;
    const int t = rowAbove(createPanelRow);
    if (panelY[t] <= k_LowestRowY) {
        // Kinds come first: createNewRow advances `createPanelRow`, after which the same lookup
        // would find the new row instead of this one.
        setKindOfCakes();
        createNewRow();
    }
    watchOpenedRowForDemo();
}

void Game::watchOpenedRowForDemo() {
    // The lowest open row: the one above the closed newest row.
    const int lowest = rowAbove(rowAbove(createPanelRow));
    bool ikura = false;
    bool urchin = false;
    bool plateless = false;
    for (int x = 0; x < k_Columns; ++x) {
        const Panel& cell = panel[x][lowest];
        ikura = ikura || cell.cake == MONTBLANC;
        urchin = urchin || cell.cake == MILLEFEUILLE;
        plateless = plateless || cell.color == NOTHING;
    }
    auto raise = [this](int page) {
        playSwitch = k_PlayShowsPage;
        pageNum = page;
    };
    // The page for both kinds is tested first, since either single test would also match such a
    // row. The plateless page waits until both of those flags are down.
    if (playDemoFlags[k_GuideUrchinRow] && playDemoFlags[k_GuideIkuraRow] && ikura && urchin) {
        raise(k_GuidePageIkuraAndUrchinRow);
    } else if (playDemoFlags[k_GuideIkuraRow] && ikura) {
        raise(k_GuidePageIkuraRow);
    } else if (playDemoFlags[k_GuideUrchinRow] && urchin) {
        raise(k_GuidePageUrchinRow);
    } else if (!playDemoFlags[k_GuideUrchinRow] && !playDemoFlags[k_GuideIkuraRow] &&
               playDemoFlags[k_GuidePlatelessRow] && plateless) {
        raise(k_GuidePagePlatelessRow);
    }
}

void Game::createNewRow() {
    const int r = createPanelRow;
    // A negative position marks a slot that has left over the top; it is placed one piece height
    // below the newest row.
    if (panelY[r] < 0) panelY[r] = panelY[rowAbove(r)] + PSIZE;
    for (int x = 0; x < k_Columns; ++x) {
        Panel& cell = panel[x][r];
        cell.SetCakeAndColor(k_UndecidedCake, ts().Random(0, colorNum));
        if (scrollOut[x] > 2) {
            // Three or more pieces of this column lost over the top: the next one has no plate.
            cell.color = NOTHING;
            // Back to zero, not down by three: a column that lost five pieces still gets one
            // plateless piece.
            scrollOut[x] = 0;
        }
        cell.xPosition = XSPACE + PSIZE * x;
        cell.yPosition = panelY[r] + YSPACE;
        cell.xRow = x;
        cell.yRow = r;
    }
    createPanelRow = (r == k_Rows - 1) ? 0 : r + 1;
}

void Game::setKindOfCakes() {
    const int t = rowAbove(createPanelRow);
    const int a1 = rowAbove(t);
    const int a2 = rowAbove(a1);
    constexpr int k_None = 9;

    // Left to right matters, because the sideways ban reads kinds just chosen in this row. `v`
    // bans the kind of two equal pieces above, `w` that of two equal ones to the left. With 3, 3
    // above and 2, 2 to the left, neither 3 nor 2 can be drawn, so no ordinary three is made.
    for (int x = 0; x < k_Columns; ++x) {
        int v = k_None;
        const Panel& up1 = panel[x][a1];
        const Panel& up2 = panel[x][a2];
        if (up2.cakeState == ON && up1.cakeState == ON && up2.cake == up1.cake && up1.cake <= 4) v = up1.cake;
        int w = k_None;
        if (x >= 2 && panel[x - 2][t].cake == panel[x - 1][t].cake && panel[x - 1][t].cake <= 4) {
            w = panel[x - 1][t].cake;
        }
        if (v == w) w = k_None;
        setKindOfCake(x, t, v, w);
    }

    // True when the two cells above already hold this kind, so that placing it here would complete
    // three in the column.
    auto threeDown = [&](int a, int kind) {
        return panel[a][a1].cake == kind && panel[a][a2].cake == kind && panel[a][a2].cakeState != OFF;
    };

    if (spMon > 0) {
        if (spMon >= 2) {
            // At most two ikura a row; each one owed beyond two becomes fatty-tuna progress.
            spRare += 10 * spMon - 20;
            spMon = 2;
        }
        // Ten misses end the search, and what is still owed waits in `spMon` for the next row.
        // Owing 5 gives 30 to `spRare`, then 1 more for each of the two placed.
        for (int failures = 0; spMon > 0 && failures < 10;) {
            const int a = ts().Random(0, 5);
            if (panel[a][t].cake == MONTBLANC || threeDown(a, MONTBLANC)) {
                ++failures;
                continue;
            }
            panel[a][t].cake = MONTBLANC;
            spMon -= 1;
            spRare += 1;
        }
    }

    if (spMil > 0) {
        if (spMil >= 2) {
            spRare += 10 * spMil - 20;
            spMil = 2;
        }
        for (int failures = 0; spMil > 0 && failures < 10;) {
            const int a = ts().Random(0, 5);
            // Ikura cells are refused too, so this pass cannot overwrite what the pass above has
            // just placed.
            if (panel[a][t].cake == MILLEFEUILLE || panel[a][t].cake == MONTBLANC ||
                threeDown(a, MILLEFEUILLE)) {
                ++failures;
                continue;
            }
            panel[a][t].cake = MILLEFEUILLE;
            spMil -= 1;
            spRare += 1;
        }
    }

    // At most one a row. If six tries find no ordinary piece with a plate, `spRare` is kept for
    // the next row; on success the surplus stays, 132 becoming 32.
    if (spRare >= 100) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int b = ts().Random(0, 5);
            const Panel& cell = panel[b][t];
            if (cell.cake > 4 || cell.color == NOTHING || threeDown(b, RARECHEESE)) continue;
            panel[b][t].cake = RARECHEESE;
            spRare -= 100;
            rareNum += 1;
            break;
        }
    }

    checkClearRare();
    if (playDemoFlags[k_GuideFattyTuna] && rareNum >= 1) {
        playSwitch = k_PlayShowsPage;
        pageNum = k_GuidePageFattyTuna;
    }
}

// Draws evenly from 0 to `cakeNum`, both included, without the two banned kinds. With `cakeNum` 4
// and bans 1 and 3 the list is 0, 2, 4, and a single draw picks its index.
void Game::setKindOfCake(int i, int h, int noCake, int noCakeTwo) {
    std::vector<int> kinds;
    for (int kind = 0; kind <= cakeNum; ++kind) {
        if (kind != noCake && kind != noCakeTwo) kinds.push_back(kind);
    }
    if (kinds.empty()) {
        // Only a kind range below two could exclude everything; the level table never sets one.
        panel[i][h].cake = SHORT;
        return;
    }
    panel[i][h].cake = kinds[ts().Random(0, static_cast<int>(kinds.size()) - 1)];
}
