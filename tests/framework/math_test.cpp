/*
 * Checks the random generator, the tolerant comparison and the 2D affine transforms against worked
 * values. The random tests share one global state, which the fixture rewinds before each of them,
 * so their draws are repeatable in whatever order they run. The other tests keep no state and
 * compare results with numbers that can be followed by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/ts_affine.h"
#include "framework/ts_math.h"

using Tessel::TsAffine;
using Tessel::TsFloat2;
using Tessel::TsMath;

// The generator state is a static of TsMath and outlives a test, so SetUp must rewind it;
// otherwise the expected first draw would depend on which tests ran before.
class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { TsMath::s_Random = TsMath::k_InitialRandomState; }
};

TEST_F(RandomTest, FirstDrawOfARunIs81) {
    EXPECT_EQ(TsMath::Random(0, 99), 81);
}

TEST_F(RandomTest, EqualBoundsReturnTheBoundAndStillAdvance) {
    TsMath::Random(0, 99);
    const std::uint32_t secondState = TsMath::s_Random;
    const int secondDraw = TsMath::Random(0, 99);

    // Rewinding lets the same step be taken with equal bounds. The state and the following draw
    // must match the first run, so a draw with only one possible result still uses up one step.
    TsMath::s_Random = TsMath::k_InitialRandomState;
    EXPECT_EQ(TsMath::Random(5, 5), 5);
    EXPECT_EQ(TsMath::s_Random, secondState);
    EXPECT_EQ(TsMath::Random(0, 99), secondDraw);
}

TEST_F(RandomTest, StepIsXorshift13_17_5AndResultComesFromThePreviousState) {
    const std::uint32_t s = TsMath::s_Random;
    std::uint32_t t = s ^ (s << 13);
    t ^= t >> 17;
    t ^= t << 5;
    const int drawn = TsMath::Random(-10, 10);
    EXPECT_EQ(TsMath::s_Random, t);
    // The old state is scaled as a 32-bit fraction: 21 is the number of values from -10 to 10
    // inclusive, and the 64-bit product keeps the multiplication from overflowing before the
    // shift.
    EXPECT_EQ(drawn, -10 + static_cast<int>((static_cast<std::uint64_t>(s) * 21u) >> 32));
}

TEST_F(RandomTest, BothBoundsAreReachedAndNothingOutside) {
    bool sawMin = false;
    bool sawMax = false;
    // With 101 possible values and a fixed starting state, 5000 draws give the same sequence on
    // every run, so this cannot fail by chance.
    for (int i = 0; i < 5000; ++i) {
        const int v = TsMath::Random(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        sawMin |= v == 0;
        sawMax |= v == 100;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(AlmostSameTest, ToleranceIsRelative) {
    EXPECT_TRUE(TsMath::AlmostSame(1.0f, 1.0000005f));
    EXPECT_FALSE(TsMath::AlmostSame(1.0f, 1.00001f));
    EXPECT_TRUE(TsMath::AlmostSame(0.0f, 0.0f));
    EXPECT_TRUE(TsMath::AlmostSame(TsFloat2{1.0f, 2.0f}, TsFloat2{1.0000005f, 2.0f}));
    EXPECT_FALSE(TsMath::AlmostSame(TsFloat2{1.0f, 2.0f}, TsFloat2{1.0f, 2.1f}));
}

TEST(AffineTest, ComposesRightToLeft) {
    // The right-hand factor acts first: (1, 1) is scaled to (2, 2), then moved to (12, 2). The
    // other order would give (22, 2).
    const auto m = TsAffine::Mul(TsAffine::FromTranslate({10, 0}), TsAffine::FromScale({2, 2}));
    EXPECT_EQ(m.Apply({1, 1}), (TsFloat2{12, 2}));
}

TEST(AffineTest, RotationTurnsXIntoY) {
    const auto p = TsAffine::FromTRS({0, 0}, std::numbers::pi_v<float> / 2, {1, 1}).Apply({1, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
}

TEST(AffineTest, TrsScalesThenRotatesThenMoves) {
    // Scaling gives (2, 3), the half turn gives (-2, -3), and the move by (5, 7) gives (3, 4).
    const auto p = TsAffine::FromTRS({5, 7}, std::numbers::pi_v<float>, {2, 3}).Apply({1, 1});
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
}

TEST(AffineTest, ToFloat4x4PlacesTheTranslationInTheLastColumn) {
    const auto m = TsAffine::ToFloat4x4(TsAffine::FromTS({3, 4}, {2, 5}));
    // The first index of c is the column and the second the row, so the translation is read from
    // c[3][0] and c[3][1].
    EXPECT_EQ(m.c[0][0], 2.0f);
    EXPECT_EQ(m.c[1][1], 5.0f);
    EXPECT_EQ(m.c[2][2], 1.0f);
    EXPECT_EQ(m.c[3][0], 3.0f);
    EXPECT_EQ(m.c[3][1], 4.0f);
    EXPECT_EQ(m.c[3][3], 1.0f);
    EXPECT_EQ(m.c[0][1], 0.0f);
}
