/*
 * Checks how a canvas of 1080 by 1920 is fitted into screens of other shapes. A fake platform
 * gives the screen size, and a game started on it gives the graphics engine whose rectangle,
 * converted points and update count are read back. Later screen changes reach the engine through
 * the next loop step. The last test covers a box type on its own.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/behaviour_base.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::TsFloat2;
using Tessel::TsMinMaxBox3D;
using Rect = Tessel::Engine::TsGraphicsEngine::Rect;

namespace {

struct MappingCase {
    int screenWidth;
    int screenHeight;
    Rect expected;
};

class CanvasMappingTest : public ::testing::TestWithParam<MappingCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const MappingCase& d, std::ostream* os) {
    *os << d.screenWidth << "x" << d.screenHeight;
}

// The expected rectangles rest on the canvas size set here. The returned reference belongs to the
// game's context, so the game must outlive it.
Tessel::Engine::TsGraphicsEngine& startedGraphics(testing_support::RecordingGame& game) {
    game.Create();
    game.Enable();
    auto& graphics = game.Proxy().Context().Graphics();
    graphics.ChangeCanvasSize(1080, 1920);
    return graphics;
}

}  // namespace

TEST_P(CanvasMappingTest, CanvasIsCentredKeepingItsShape) {
    const MappingCase c = GetParam();
    testing_support::FakePlatform platform;
    platform.display.width = c.screenWidth;
    platform.display.height = c.screenHeight;
    testing_support::RecordingGame game(platform.services);
    const Rect r = startedGraphics(game).DeviceScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

// The smaller side ratio sets the scale and the spare space is halved: 1600/1080 is 1.48 and
// 2560/1920 is 1.33, so the canvas becomes 1440 by 2560 and (1600 - 1440) / 2 leaves 80.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMappingTest,
                         ::testing::Values(MappingCase{1080, 2340, {0, 210, 1080, 1920}},
                                           MappingCase{1600, 2560, {80, 0, 1440, 2560}},
                                           MappingCase{540, 960, {0, 0, 540, 960}},
                                           MappingCase{1920, 1080, {656.25f, 0, 607.5f, 1080}}));

TEST(CanvasMapping, ScreenPointsBecomeCanvasPointsWithoutClamping) {
    testing_support::FakePlatform platform;
    platform.display.width = 1080;
    platform.display.height = 2340;
    testing_support::RecordingGame game(platform.services);
    const auto& graphics = startedGraphics(game);

    // Screen y grows upward and canvas y downward: with scale 1 and bars of 210, screen y 100
    // gives 1920 - (100 - 210) = 2030.
    const TsFloat2 centre = graphics.ScreenToCanvasPoint({540, 1170});
    EXPECT_NEAR(centre.x, 540.0f, 0.01f);
    EXPECT_NEAR(centre.y, 960.0f, 0.01f);
    // The bottom bar lies below the canvas's bottom edge, the top bar above its top edge.
    EXPECT_GT(graphics.ScreenToCanvasPoint({540, 100}).y, 1920.0f);
    EXPECT_LT(graphics.ScreenToCanvasPoint({540, 2300}).y, 0.0f);
}

TEST(CanvasMapping, RecomputedOnlyWhenASizeChanges) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    auto& graphics = startedGraphics(game);
    // Counted from here because starting the game may already have updated the mapping.
    const int updates = graphics.MappingUpdates();

    graphics.ChangeCanvasSize(1080, 1920);
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(graphics.MappingUpdates(), updates);

    // Both sides change, yet the next step makes a single update.
    platform.display.width = 1600;
    platform.display.height = 2560;
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(graphics.MappingUpdates(), updates + 1);
    EXPECT_NEAR(graphics.DeviceScreenRect().x, 80.0f, 0.01f);
}

TEST(MinMaxBox3D, CornersInAnyOrderAndTextForm) {
    // Each axis is sorted on its own, so x runs from -3 to 3 whichever corner comes first.
    const TsMinMaxBox3D box(3, -1, 100, -3, 1, 0);
    EXPECT_EQ(box, TsMinMaxBox3D(-3, -1, 0, 3, 1, 100));
    EXPECT_FLOAT_EQ(box.Width(), 6.0f);
    EXPECT_FLOAT_EQ(box.Height(), 2.0f);
    EXPECT_EQ(box.ToString(), "{x:[-3.000, 3.000], y:[-1.000, 1.000], z:[0.000, 100.000]}");
    EXPECT_EQ(box.Hash(), TsMinMaxBox3D(-3, -1, 0, 3, 1, 100).Hash());
}
