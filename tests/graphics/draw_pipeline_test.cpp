/*
 * Follows a picture from the DrawImage call to the quad that the platform gets. The placement
 * tests call the matrix code alone; the pipeline tests run a game on a fake platform and read the
 * frame's quads, its list of draws and the engine's counters. A draw finds its sprite in the
 * atlas, is placed on the canvas by position, angle and anchor, and is then mapped to screen
 * pixels. The game must be created and enabled before draws yield quads, and a new frame empties
 * the list, so the quads are read before the next frame begins.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/behaviour_base.h"
#include "framework/engine/image_placement.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/recording_game.h"

using Tessel::TsAnchor;
using Tessel::TsImage;
using Tessel::Engine::TsGraphicsEngine;

namespace {

// Pictures of the fixture atlas (the quads take the sprites' sizes), and one it lacks.
const TsImage k_Red = TsImage::BallRed;
const TsImage k_Green = TsImage::Img67_0;
const TsImage k_Wide = TsImage::Img67;
const TsImage k_Missing = TsImage::Img1;

/// A started host on a screen of the given size, with the fixture atlas and a 1080 × 1920 canvas,
/// at the start of a fresh frame.
struct DrawingHost {
    // The platform and the assets are declared before the game, so they are destroyed after it and
    // outlive the services it was built with.
    testing_support::FakePlatform platform;
    testing_support::FixtureAssets assets;
    std::unique_ptr<testing_support::RecordingGame> game;

    // The default screen has the size of the canvas, so canvas units and screen pixels are the
    // same unless a test asks for another size.
    explicit DrawingHost(int screenWidth = 1080, int screenHeight = 1920) {
        platform.display.width = screenWidth;
        platform.display.height = screenHeight;
        // The assets must be in place before the game is constructed from the services, as the
        // game gets its atlas through them.
        platform.services.assets = &assets;
        game = std::make_unique<testing_support::RecordingGame>(platform.services);
        game->Create();
        game->Enable();
        graphics().ChangeCanvasSize(1080, 1920);
        nextFrame();
    }
    TsGraphicsEngine& graphics() { return game->Proxy().Context().Graphics(); }
    void nextFrame() { game->Loop().ResumeAtNextUpdate(); }
    // This refers to the engine's own list, so its contents change with later draws and frames.
    const std::vector<platform::RenderQuad>& quads() { return graphics().Frame().quads; }
};

struct Bounds {
    float minX, minY, maxX, maxY;
};

// The box starts at the first corner and grows to take in the others, so the result does not
// depend on the order of the corners or on how the quad is turned.
Bounds boundsOf(const platform::RenderQuad& q) {
    Bounds b{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
    for (const auto& c : q.corners) {
        b.minX = std::min(b.minX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxX = std::max(b.maxX, c.x);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

// A thousandth of a pixel leaves room for the rounding of sines, cosines and scaling.
void expectBounds(const Bounds& b, Bounds expected) {
    EXPECT_NEAR(b.minX, expected.minX, 1e-3f);
    EXPECT_NEAR(b.minY, expected.minY, 1e-3f);
    EXPECT_NEAR(b.maxX, expected.maxX, 1e-3f);
    EXPECT_NEAR(b.maxY, expected.maxY, 1e-3f);
}

}  // namespace

TEST(ImagePlacement, ABoardBackgroundCoversItsRectangle) {
    // The matrix takes points in the image's own pixels to the canvas, so the far corner 900, 1200
    // lands at 90 + 900 = 990 and 310 + 1200 = 1510.
    const auto m = Tessel::Engine::PlaceImage({}, {90, 310}, 0, TsAnchor::UpperLeft, 900, 1200);
    const auto topLeft = m.Apply({0, 0});
    const auto bottomRight = m.Apply({900, 1200});
    EXPECT_FLOAT_EQ(topLeft.x, 90);
    EXPECT_FLOAT_EQ(topLeft.y, 310);
    EXPECT_FLOAT_EQ(bottomRight.x, 990);
    EXPECT_FLOAT_EQ(bottomRight.y, 1510);
}

TEST(ImagePlacement, AQuarterTurnIsClockwiseAboutTheTopLeftCorner) {
    // With y growing downwards, the turn takes an image point x, y to 100 - y, 100 + x. The corner
    // 50, 20 lands at 80, 150, so the 50 by 20 picture covers 20 by 50, to the left of its draw
    // position.
    const auto m = Tessel::Engine::PlaceImage({}, {100, 100}, 90, TsAnchor::UpperLeft, 50, 20);
    const Tessel::TsFloat2 corners[] = {m.Apply({0, 0}), m.Apply({50, 0}), m.Apply({50, 20}),
                                        m.Apply({0, 20})};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x), minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x), maxY = std::max(maxY, c.y);
    }
    EXPECT_NEAR(minX, 80, 1e-3f);
    EXPECT_NEAR(maxX, 100, 1e-3f);
    EXPECT_NEAR(minY, 100, 1e-3f);
    EXPECT_NEAR(maxY, 150, 1e-3f);
    // The image's top edge now runs down the screen.
    EXPECT_NEAR(corners[1].x, 100, 1e-3f);
    EXPECT_NEAR(corners[1].y, 150, 1e-3f);
}

TEST(ImagePlacement, AnchorsMoveTheOriginByTheirFractionOfTheImage) {
    struct Case {
        TsAnchor anchor;
        Tessel::TsFloat2 offset;
    };
    // Offsets are fractions of the image's size: LowerRight puts the origin of a 100 by 50 image
    // drawn at 200, 200 at 100, 150. A value outside the enum gets no offset, like UpperLeft.
    const Case cases[] = {{TsAnchor::UpperLeft, {0, 0}},
                          {TsAnchor::UpperCenter, {-0.5f, 0}},
                          {TsAnchor::UpperRight, {-1, 0}},
                          {TsAnchor::MiddleLeft, {0, -0.5f}},
                          {TsAnchor::MiddleCenter, {-0.5f, -0.5f}},
                          {TsAnchor::MiddleRight, {-1, -0.5f}},
                          {TsAnchor::LowerLeft, {0, -1}},
                          {TsAnchor::LowerCenter, {-0.5f, -1}},
                          {TsAnchor::LowerRight, {-1, -1}},
                          {static_cast<TsAnchor>(42), {0, 0}}};
    for (const Case& c : cases) {
        const auto offset = TsGraphicsEngine::GetOffset(c.anchor);
        EXPECT_EQ(offset, c.offset) << static_cast<int>(c.anchor);
        const auto origin = Tessel::Engine::PlaceImage({}, {200, 200}, 0, c.anchor, 100, 50).Apply({0, 0});
        EXPECT_FLOAT_EQ(origin.x, 200 + c.offset.x * 100) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(origin.y, 200 + c.offset.y * 50) << static_cast<int>(c.anchor);
    }
    // Turned, the anchor moves along the turned edges: the centre stays at the draw position.
    const auto turned = Tessel::Engine::PlaceImage({}, {200, 200}, 90, TsAnchor::MiddleCenter, 100, 50);
    const auto centre = turned.Apply({50, 25});
    EXPECT_NEAR(centre.x, 200, 1e-3f);
    EXPECT_NEAR(centre.y, 200, 1e-3f);
}

// Pictures without a turn skip the sine and cosine; what they get must be the turned formula's
// result at a zero angle to the bit, zeros' signs included, under any current matrix.
TEST(ImagePlacement, AnUnturnedPictureGetsTheTurnedFormulasMatrixToTheBit) {
    const auto reference = [](const Tessel::TsAffineMatrix& m, Tessel::TsFloat2 p, float degree,
                              TsAnchor anchor, float w, float h) {
        const float theta = degree * 0.017453292f;
        const float s = std::sin(theta);
        const float c = std::cos(theta);
        Tessel::TsAffineMatrix r;
        r.c0 = {m.c0.x * c - m.c0.y * s, m.c0.y * c + m.c0.x * s};
        r.c1 = {m.c1.x * c - m.c1.y * s, m.c1.y * c + m.c1.x * s};
        r.c2 = {p.x + m.c2.x * c - m.c2.y * s, p.y + m.c2.y * c + m.c2.x * s};
        const Tessel::TsFloat2 offset = Tessel::Engine::AnchorOffset(anchor);
        // The offset is left out for UpperLeft instead of being added as zero, because -0.0 + 0.0
        // is +0.0 and the sum could change a zero's sign.
        if (anchor != TsAnchor::UpperLeft) r.c2 = r.c2 + r.c0 * (offset.x * w) + r.c1 * (offset.y * h);
        return r;
    };
    // Comparing floats with == would take 0.0 and -0.0 as equal, so the six values are copied into
    // integers and compared as bits.
    const auto bits = [](const Tessel::TsAffineMatrix& m) {
        std::array<std::uint32_t, 6> out{};
        const float v[] = {m.c0.x, m.c0.y, m.c1.x, m.c1.y, m.c2.x, m.c2.y};
        std::memcpy(out.data(), v, sizeof v);
        return out;
    };
    // The negative zeros matter here. In the second matrix the formula gives -0.0 * 1 - (-1 * 0.0)
    // = +0.0 for the first value, so a shortcut that merely copied the current matrix would differ
    // from it.
    const Tessel::TsAffineMatrix currents[] = {
        {}, {{-0.0f, -1.0f}, {1.0f, -0.0f}, {-0.0f, 3.5f}}, {{2.0f, -0.5f}, {-0.25f, -3.0f}, {-7.0f, -0.0f}}};
    for (const auto& current : currents) {
        // The sine of -0.0 is -0.0, so the two zero angles can give zeros of different sign and
        // both need a check.
        for (const float degree : {0.0f, -0.0f}) {
            for (const TsAnchor anchor :
                 {TsAnchor::UpperLeft, TsAnchor::MiddleCenter, TsAnchor::LowerRight}) {
                const auto got =
                    Tessel::Engine::PlaceImage(current, {-0.0f, 310.5f}, degree, anchor, 150, 45);
                EXPECT_EQ(bits(got), bits(reference(current, {-0.0f, 310.5f}, degree, anchor, 150, 45)))
                    << "degree " << degree << ", anchor " << static_cast<int>(anchor);
            }
        }
    }
}

TEST(DrawPipeline, ImagesLandWhereTheCanvasMappingPutsThem) {
    // A taller screen: the canvas sits 210 pixels below the screen's top.
    DrawingHost host(1080, 2340);
    host.graphics().DrawImage(k_Red, 90, 310, 0);
    ASSERT_EQ(host.quads().size(), 1u);
    // The screen is 2340 - 1920 = 420 pixels taller than the canvas and half of that lies above
    // it, so y is 310 + 210 = 520. The 16-pixel picture ends at 106 and 536.
    expectBounds(boundsOf(host.quads()[0]), {90, 520, 106, 536});
    EXPECT_EQ(host.quads()[0].page, 0);
    EXPECT_EQ(host.quads()[0].sourceX, 0);
    EXPECT_EQ(host.quads()[0].sourceWidth, 16);

    // A half-size screen halves everything.
    DrawingHost half(540, 960);
    half.graphics().DrawImage(k_Wide, 100, 100, 90);
    ASSERT_EQ(half.quads().size(), 1u);
    // Turned about 100, 100, the 100 by 50 picture covers 50 to 100 across and 100 to 200 down on
    // the canvas; the screen halves these numbers.
    expectBounds(boundsOf(half.quads()[0]), {25, 50, 50, 100});
    // The source rectangle stays in page pixels, whatever the turn and the scale.
    EXPECT_EQ(half.quads()[0].sourceY, 32);

    // The board background, 900 × 1200, at the board's corner.
    DrawingHost full;
    // The sprite has to be added before the first draw asks for it, since an answer is remembered
    // even when nothing was found.
    full.assets.atlas->add("img45", {0, 0, 0, 900, 1200});
    full.graphics().DrawImage(TsImage::Img45, 90, 310, 0);
    ASSERT_EQ(full.quads().size(), 1u);
    expectBounds(boundsOf(full.quads()[0]), {90, 310, 990, 1510});
}

TEST(DrawPipeline, InvalidAndMissingImagesDrawNothingButAreListed) {
    DrawingHost host;
    host.graphics().DrawImage(TsImage(), 10, 10, 0);
    host.graphics().DrawImage(k_Missing, 10, 10, 0);
    host.nextFrame();
    host.graphics().DrawImage(k_Missing, 20, 20, 0);

    EXPECT_TRUE(host.quads().empty());
    EXPECT_EQ(host.graphics().DrawCount(), 0);
    // The list holds the current frame only: the first frame's draws are gone and the one at 20,
    // 20 is left. DrawCount stays at 0 although the draw is listed.
    ASSERT_EQ(host.graphics().FrameDraws().size(), 1u);
    EXPECT_EQ(host.graphics().FrameDraws()[0].image, k_Missing);
    // The atlas was asked once for the missing name and never for the invalid one.
    EXPECT_EQ(host.assets.atlas->lookups["img1"], 1);
    EXPECT_EQ(host.assets.atlas->lookups.count(""), 0u);
}

TEST(DrawPipeline, DrawsKeepPainterOrderWithGrowingDepth) {
    DrawingHost host;
    host.graphics().DrawImage(k_Red, 5, 5, 0);
    host.graphics().DrawImage(k_Green, 5, 5, 0);
    host.graphics().DrawImage(k_Missing, 5, 5, 0);
    host.graphics().DrawImage(k_Red, 5, 5, 0);

    const auto& q = host.quads();
    // Four calls give three quads, as the missing picture leaves no gap. The source x tells the
    // pictures apart: 0 is BallRed and 16 is Img67_0.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].sourceX, 0);
    EXPECT_EQ(q[1].sourceX, 16);
    EXPECT_EQ(q[2].sourceX, 0);
    EXPECT_LT(q[0].depth, q[1].depth);
    EXPECT_LT(q[1].depth, q[2].depth);
    // Each image was looked up once however often it was drawn.
    EXPECT_EQ(host.assets.atlas->lookups["BallRed"], 1);

    // The next frame starts from an empty list and depth 0 again.
    host.nextFrame();
    EXPECT_TRUE(host.quads().empty());
    host.graphics().DrawImage(k_Green, 0, 0, 0);
    EXPECT_EQ(host.quads()[0].depth, 0.0f);
}

TEST(DrawPipeline, ClearScreenMarksTheFrameOnlyOnceInitialised) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    auto& graphics = game.Proxy().Context().Graphics();
    // Before the game is enabled both calls are ignored without an error, so they leave neither a
    // clear mark nor a quad.
    graphics.ClearScreen();
    graphics.DrawImage(k_Red, 0, 0, 0);
    EXPECT_FALSE(graphics.FrameCleared());
    EXPECT_TRUE(graphics.Frame().quads.empty());

    game.Enable();
    game.Loop().ResumeAtNextUpdate();
    graphics.ClearScreen();
    EXPECT_TRUE(graphics.FrameCleared());
    const auto& frame = graphics.Frame();
    // The canvas is cleared to opaque white and the area around it to opaque black.
    EXPECT_EQ(frame.background, (platform::RenderColor{1, 1, 1, 1}));
    EXPECT_EQ(frame.outside, (platform::RenderColor{0, 0, 0, 1}));
}

TEST(DrawPipeline, InitTwiceChangesNothing) {
    DrawingHost host;
    auto& graphics = host.graphics();
    // The host has already initialised the engine. Its counters are noted first, so that a
    // repeated mapping or a new frame buffer would show; the quad drawn next must survive the
    // second Init as well.
    const int updates = graphics.MappingUpdates();
    const int generation = graphics.GetFrameBuffer()->generation;
    graphics.DrawImage(k_Red, 1, 1, 0);

    graphics.Init();
    EXPECT_EQ(graphics.MappingUpdates(), updates);
    EXPECT_EQ(graphics.GetFrameBuffer()->generation, generation);
    EXPECT_EQ(graphics.Frame().quads.size(), 1u);
    EXPECT_EQ(host.assets.opens, 1);
}

TEST(DrawPipeline, DisposalStopsDrawingUntilANewInit) {
    DrawingHost host;
    auto& graphics = host.graphics();
    graphics.DrawImage(k_Red, 1, 1, 0);
    graphics.Dispose();
    EXPECT_FALSE(graphics.GetFrameBuffer().has_value());
    EXPECT_FALSE(graphics.Atlas().Loaded());
    graphics.DrawImage(k_Red, 1, 1, 0);
    // The list is empty, so disposal also dropped the quad drawn before it.
    EXPECT_TRUE(graphics.Frame().quads.empty());

    graphics.Init();
    graphics.DrawImage(k_Red, 1, 1, 0);
    EXPECT_EQ(graphics.Frame().quads.size(), 1u);
    // The image's mesh was kept, so the atlas was not asked again.
    EXPECT_EQ(host.assets.atlas->lookups["BallRed"], 1);
}

TEST(DrawPipeline, FrameBufferIsRecreatedOnlyWhenTheScreenChangesSize) {
    DrawingHost host;
    auto& graphics = host.graphics();
    // The generation goes up by one with each new frame buffer, so an equal number means the old
    // one is still in use.
    const int generation = graphics.Frame().frameBufferGeneration;
    host.nextFrame();
    EXPECT_EQ(graphics.Frame().frameBufferGeneration, generation);

    host.platform.display.width = 1600;
    host.platform.display.height = 2560;
    // The new display size takes effect at the start of the next frame.
    host.nextFrame();
    EXPECT_EQ(graphics.Frame().frameBufferGeneration, generation + 1);
    EXPECT_EQ(graphics.Frame().screenWidth, 1600);
    // The scale is the smaller of 1600 / 1080 and 2560 / 1920, about 1.48 and 1.33, so that the
    // whole canvas fits. Its width becomes 1080 * 4 / 3 = 1440, and (1600 - 1440) / 2 = 80 pixels
    // are left over on either side.
    const auto& canvas = graphics.Frame().canvas;
    EXPECT_NEAR(canvas.x, 80, 1e-3f);
    EXPECT_NEAR(canvas.y, 0, 1e-3f);
    EXPECT_NEAR(canvas.width, 1440, 1e-3f);
    EXPECT_NEAR(canvas.height, 2560, 1e-3f);
}

TEST(DrawPipeline, NoAtlasAtAllDrawsNothing) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    game.Enable();
    auto& graphics = game.Proxy().Context().Graphics();
    graphics.DrawImage(k_Red, 0, 0, 0);
    EXPECT_TRUE(graphics.Frame().quads.empty());
    // The list records what was asked for, even with no atlas to find it in; only the quads depend
    // on the sprite.
    EXPECT_EQ(graphics.FrameDraws().size(), 1u);
}
