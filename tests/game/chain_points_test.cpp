// A match's points: pieces × (fatty tuna on the board + the kind's base value) × its place in the
// chain × 10.
#include <gtest/gtest.h>

#include "game/chain_points.h"

namespace {

struct PointsCase {
    int pieces;
    int kind;
    int rareNum;
    int comboNum;
    int points;
};

using C = GameConstants;
// The rows fix the base values: 1 for SHORT, ROLL and PUDDING, 2 for BIG, 3 for CHOCOLATE, 10 for
// MONTBLANC and MILLEFEUILLE, 100 for RARECHEESE. The tuna is added to the base before anything is
// multiplied: 6 BIG with 1 tuna as match 4 give 6 × (1 + 2) × 4 × 10 = 720.
constexpr PointsCase k_Cases[] = {
    {3, C::SHORT, 0, 1, 30},         {3, C::ROLL, 0, 1, 30},           {3, C::PUDDING, 0, 1, 30},
    {4, C::BIG, 0, 1, 80},           {3, C::CHOCOLATE, 0, 1, 90},      {3, C::MONTBLANC, 0, 1, 300},
    {3, C::MILLEFEUILLE, 0, 1, 300}, {3, C::RARECHEESE, 0, 1, 3000},   {3, C::SHORT, 2, 1, 90},
    {5, C::CHOCOLATE, 1, 1, 200},    {3, C::SHORT, 0, 2, 60},          {6, C::BIG, 1, 4, 720},
    {3, C::RARECHEESE, 2, 3, 9180},  {9, C::MONTBLANC, 3, 99, 115830},
};

}  // namespace

TEST(ChainPoints, EachKindBoardAndChainPlaceGivesItsPoints) {
    for (const PointsCase& c : k_Cases) {
        EXPECT_EQ(chainPoints(c.pieces, c.kind, c.rareNum, c.comboNum), c.points)
            << c.pieces << " of kind " << c.kind << ", " << c.rareNum << " fatty tuna, match " << c.comboNum;
    }
}
