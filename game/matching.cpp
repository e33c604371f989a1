/*
 * Finds runs of three or more equal pieces through one cell, along its row and its column, marks
 * them for eating and scores them. judgeCake does the work: canDelete and isLand decide which
 * neighbours may join, beDelete marks them, and isNowDeleted tells fresh marks from older ones.
 * The marks live in the shared panel grid, where the mission checks read them too. Missions tied
 * to a match are tested on the way, some of them before the marks change.
 */
#include <algorithm>

#include "game/chain_points.h"
#include "game/game.h"

// A falling piece joins only while the origin has not landed. A piece being eaten can still join
// as long as its deleteCount is at least SOONDEL.
bool Game::canDelete(int i, int h, bool originLanded) {
    const Panel& cell = panel[i][h];
    switch (cell.cakeState) {
        case ON:
            return true;
        case FALL:
            return !originLanded;
        case DEL:
            return cell.deleteCount > SOONDEL - 1;
        default:
            return false;
    }
}

// Resting on a piece that is itself falling or being eaten does not count as landed.
bool Game::isLand(int x, int y) {
    return panel[x][rowBelow(y)].cakeState == ON && panelY[y] <= k_LowestRowY;
}

// True only while the count still has the starting value that beDelete gave it, which is how a
// fresh mark is told from an older one.
bool Game::isNowDeleted(int i, int h) {
    const Panel& cell = panel[i][h];
    return cell.notDeletedYet && cell.cakeState == DEL && cell.deleteCount == MAXDELCOUNT;
}

void Game::beDelete(int i, int h) {
    Panel& cell = panel[i][h];
    cell.deleteCount = MAXDELCOUNT;
    cell.cakeState = DEL;
    if (selectFlag && selectedPanel1 == &cell) selectFlag = false;  // an eaten piece cannot stay selected
}

// Judges only the runs that pass through this cell. The row is marked before the column is looked
// at, so the origin may already be in state DEL by then.
void Game::judgeCake(int x, int y) {
    Panel& origin = panel[x][y];
    const int kind = origin.cake;
    if (kind == k_UndecidedCake || kind == STONE) {
        // A closed case or a stone is never the start of a run.
        origin.waiting = false;
        return;
    }
    // Fatty tuna that start being eaten in this judgement; one already being eaten was taken
    // off the board's count when it was first marked.
    int freshRare = 0;
    auto markForEating = [&](int i, int h) {
        // The state must be tested before beDelete sets it to DEL. A fatty tuna where a row and a
        // column cross is therefore counted once.
        if (panel[i][h].cakeState != DEL && panel[i][h].cake == RARECHEESE) ++freshRare;
        beDelete(i, h);
    };
    // A run that takes in a piece already being eaten (marked before this frame) is an add-after.
    auto isAddAfter = [&](int i, int h) { return panel[i][h].cakeState == DEL && !isNowDeleted(i, h); };

    int across = 0;
    // Each piece of a marked row run carries xdel, so judging its other pieces does not score the
    // same row again; ydel does this for columns.
    if (!origin.xdel) {
        std::array<bool, k_Columns> marked{};
        marked[x] = true;
        across = 1;
        auto joins = [&](int i) {
            return panel[i][y].cake == kind && canDelete(i, y, isLand(x, y)) &&
                   panel[i][y].fallCount == origin.fallCount;
        };
        for (int i = x - 1; i >= 0 && joins(i); --i, ++across)
            marked[i] = true;
        for (int i = x + 1; i < k_Columns && joins(i); ++i, ++across)
            marked[i] = true;
        // A pair counts as nothing: across goes back to 0, so it adds neither pieces nor points.
        if (across < 3) {
            across = 0;
        } else {
            bool addAfter = false;
            // The whole run is tested before any piece is marked, because marking resets
            // deleteCount and would make an older piece look fresh.
            for (int i = 0; i < k_Columns; ++i)
                addAfter = addAfter || (marked[i] && isAddAfter(i, y));
            if (addAfter) CheckClearAtozuke();
            for (int i = 0; i < k_Columns; ++i) {
                if (!marked[i]) continue;
                markForEating(i, y);
                panel[i][y].xdel = true;
            }
        }
    }

    int down = 0;
    if (!origin.ydel) {
        const int py = panelY[y];
        std::array<bool, k_Rows> marked{};
        marked[y] = true;
        down = 1;
        // At most the eight other rows of the ring: the position tests end a run at the seam.
        if (py >= 1) {
            int j = rowAbove(y);
            for (int step = 0; step < k_Rows - 1; ++step, j = rowAbove(j)) {
                const Panel& cell = panel[x][j];
                if (!(cell.cake == kind && canDelete(x, j, isLand(x, y)) && panelY[j] < py &&
                      panelY[j] >= -149))
                    break;
                marked[j] = true;
                ++down;
            }
        }
        if (py <= k_NewestRowY) {
            int j = rowBelow(y);
            for (int step = 0; step < k_Rows - 1; ++step, j = rowBelow(j)) {
                const Panel& cell = panel[x][j];
                if (!(cell.cake == kind && canDelete(x, j, isLand(x, y)) && panelY[j] > py &&
                      panelY[j] <= k_NewestRowY))
                    break;
                marked[j] = true;
                ++down;
            }
        }
        if (down < 3) {
            down = 0;
        } else {
            bool addAfter = false;
            for (int h = 0; h < k_Rows; ++h)
                addAfter = addAfter || (marked[h] && isAddAfter(x, h));
            if (addAfter) CheckClearAtozuke();
            for (int h = 0; h < k_Rows; ++h) {
                if (!marked[h]) continue;
                markForEating(x, h);
                panel[x][h].ydel = true;
            }
        }
    }

    if (across + down > 0) {
        eraseFlag = 0;
        if (gameState == PLAYING) {
            // The origin belongs to both runs, so a row of 3 crossing a column of 4 makes 6
            // pieces, not 7.
            const int pieces = (across > 0 && down > 0) ? across + down - 1 : std::max(across, down);
            // Lowered before chainPoints is called, so the points are worked out from the fatty
            // tuna left after this match.
            if (kind == RARECHEESE) rareNum = std::max(0, rareNum - freshRare);
            if (gameMode == ENDLESS && kind == RARECHEESE) checkClearEatenRare();
            const int points = chainPoints(pieces, kind, rareNum, comboNum);
            if (gameMode == ENDLESS) {
                score += points;
                // The missions see the score before it is capped at MAX_VALUE.
                checkClearScore();
                score = std::min(score, MAX_VALUE);
            }
            // Kept on the origin outside Endless as well, where the score itself does not change.
            origin.point += points;
        }
        origin.combo = comboNum;
    }
    origin.waiting = false;
}
