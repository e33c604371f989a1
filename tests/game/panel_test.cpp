/*
 * Checks two parts of a board cell: the hit box that isTouched tests around the cell's position,
 * and the reset done by initCake. placedCell gives the cell a nonzero position and row, so a reset
 * that cleared them would show.
 */
#include <gtest/gtest.h>

#include "game/panel.h"

namespace {

Panel placedCell() {
    Panel cell;
    cell.xPosition = 240;
    cell.yPosition = 610;
    cell.xRow = 1;
    cell.yRow = 2;
    return cell;
}

TEST(PanelTest, TouchBoxIncludesLeftAndTopEdgesOnly) {
    const Panel cell = placedCell();
    struct Case {
        int x, y;
        bool inside;
    };
    // The box is half open and 150 units on a side: x runs from 240 to 389 and y from 610 to 759,
    // so 389 is inside and 390 outside.
    const Case cases[] = {
        {240, 610, true},        {240 + 149, 610 + 149, true},
        {240 + 150, 610, false}, {240, 610 + 150, false},
        {239, 700, false},       {300, 609, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell.isTouched(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(PanelTest, FreshAndEmptiedCellsHoldNoPieceAndKeepTheirPlace) {
    EXPECT_EQ(Panel().cakeState, Panel::OFF);
    EXPECT_TRUE(Panel().notDeletedYet);

    Panel cell = placedCell();
    // The cell is dirtied first, since the checks on a fresh one would pass without initCake doing
    // anything.
    cell.SetCakeAndColor(Panel::RARECHEESE, Panel::BLUE);
    cell.cakeState = Panel::DEL;
    cell.deleteCount = 40;
    cell.fallCount = 12;
    cell.waiting = cell.xdel = cell.ydel = true;
    cell.notDeletedYet = false;
    cell.point = 300;
    cell.combo = 2;
    cell.initCake();

    EXPECT_EQ(cell.cake, 0);
    EXPECT_EQ(cell.color, 0);
    EXPECT_EQ(cell.cakeState, Panel::OFF);
    EXPECT_EQ(cell.deleteCount, 0);
    EXPECT_EQ(cell.fallCount, 0);
    EXPECT_FALSE(cell.waiting || cell.xdel || cell.ydel);
    EXPECT_TRUE(cell.notDeletedYet);
    EXPECT_EQ(cell.point, 0);
    EXPECT_EQ(cell.combo, 0);
    EXPECT_EQ(cell.xPosition, 240);
    EXPECT_EQ(cell.yPosition, 610);
    EXPECT_EQ(cell.xRow, 1);
    EXPECT_EQ(cell.yRow, 2);
}

}  // namespace
