// Pictures drawn by the software renderer, as the headless screenshots and the desktop see them.
#include <gtest/gtest.h>

#include <array>

#include "platform/headless/frame_shooter.h"
#include "platform/pictures/render_batches.h"
#include "platform/labels/scene_text_labels.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba k_Black{0, 0, 0, 255};
constexpr Rgba k_White{255, 255, 255, 255};
constexpr Rgba k_Red{255, 0, 0, 255};
constexpr Rgba k_Green{0, 255, 0, 255};
constexpr Rgba k_Blue{0, 0, 255, 255};

/// A 60 × 40 screen with a 20 × 40 canvas in its middle: bars of 20 pixels left and right.
struct Screen {
    testing_support::FakePlatform platform;
    std::shared_ptr<testing_support::FixtureAtlas> atlas = std::make_shared<testing_support::FixtureAtlas>();
    platform::FrameShooter shooter{60, 40, platform.log};
    platform::RgbaPicture picture;

    platform::RenderFrame frame(bool clear, int generation = 1) const {
        platform::RenderFrame f;
        f.screenWidth = 60;
        f.screenHeight = 40;
        f.frameBufferGeneration = generation;
        f.canvas = {20, 0, 20, 40};
        f.clear = clear;
        f.atlas = atlas;
        return f;
    }
    /// Adds the named fixture sprite, unscaled, with its top-left corner at screen pixel (x, y).
    static void draw(platform::RenderFrame& f, const std::string& name, float x, float y) {
        const auto sprite = *f.atlas->findSprite(name);
        platform::RenderQuad& q = f.quads.emplace_back();
        q.page = sprite.page;
        q.sourceX = static_cast<float>(sprite.x);
        q.sourceY = static_cast<float>(sprite.y);
        q.sourceWidth = static_cast<float>(sprite.width);
        q.sourceHeight = static_cast<float>(sprite.height);
        const auto w = static_cast<float>(sprite.width);
        const auto h = static_cast<float>(sprite.height);
        q.corners[0] = {x, y};
        q.corners[1] = {x + w, y};
        q.corners[2] = {x + w, y + h};
        q.corners[3] = {x, y + h};
        q.depth = static_cast<float>(f.quads.size()) * 0.001f;
    }
    void show(const platform::RenderFrame& f) {
        shooter.frameDone(f);
        picture = shooter.picture();
    }
    Rgba at(int x, int y) const {
        const auto i = static_cast<std::size_t>((y * picture.width + x) * 4);
        return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2], picture.pixels[i + 3]};
    }
};

}  // namespace

TEST(FrameRenderer, TheCanvasKeepsItsPictureUntilClearedAndTheBarsStayOutside) {
    Screen s;
    auto first = s.frame(true);
    Screen::draw(first, "BallRed", 20, 0);
    s.show(first);
    EXPECT_EQ(s.at(5, 5), k_Black);
    EXPECT_EQ(s.at(55, 35), k_Black);
    EXPECT_EQ(s.at(25, 5), k_Red);
    EXPECT_EQ(s.at(38, 30), k_White);

    // No clear: the red stays and the green lands beside it.
    auto second = s.frame(false);
    Screen::draw(second, "img67_0", 20, 20);
    s.show(second);
    EXPECT_EQ(s.at(25, 5), k_Red);
    EXPECT_EQ(s.at(25, 25), k_Green);

    // A clear whitens the canvas only.
    s.show(s.frame(true));
    EXPECT_EQ(s.at(25, 5), k_White);
    EXPECT_EQ(s.at(25, 25), k_White);
    EXPECT_EQ(s.at(5, 5), k_Black);
}

TEST(FrameRenderer, ImagesAreClippedToTheCanvasAndDrawnInPainterOrder) {
    Screen s;
    auto f = s.frame(true);
    Screen::draw(f, "BallRed", 10, 0);   // half in the left bar
    Screen::draw(f, "img67_0", 30, 30);  // into the right bar and below the screen's edge
    Screen::draw(f, "BallRed", 24, 10);
    Screen::draw(f, "BallYellow", 30, 16);  // over the second red
    s.show(f);
    EXPECT_EQ(s.at(15, 5), k_Black);
    EXPECT_EQ(s.at(22, 5), k_Red);
    EXPECT_EQ(s.at(45, 35), k_Black);
    EXPECT_EQ(s.at(35, 35), k_Green);
    EXPECT_EQ(s.at(26, 12), k_Red);
    EXPECT_EQ(s.at(32, 20), k_Blue);
}

TEST(FrameRenderer, ANewFrameBufferStartsInTheOutsideColour) {
    Screen s;
    s.show(s.frame(true));
    EXPECT_EQ(s.at(30, 20), k_White);
    // A new generation (the screen changed size) and no clear yet: nothing of the old picture.
    s.show(s.frame(false, 2));
    EXPECT_EQ(s.at(30, 20), k_Black);
}

TEST(FrameRenderer, EachRunOfOnePageIsOneGeometryCall) {
    struct Case {
        std::vector<std::string> sprites;
        int calls;
    };
    const Case cases[] = {
        {{}, 0},
        {{"BallRed", "img67_0", "img67", "BallRed"}, 1},
        {{"BallRed", "img67_0", "BallYellow", "BallRed"}, 3},
        {{"BallYellow", "BallYellow", "BallRed", "BallRed"}, 2},
    };
    for (const Case& c : cases) {
        Screen s;
        auto f = s.frame(true);
        for (const auto& name : c.sprites)
            Screen::draw(f, name, 20, 0);
        s.show(f);
        EXPECT_EQ(s.shooter.geometryCalls(), c.calls) << c.sprites.size();
    }
}

TEST(FrameRenderer, QuadsOfAPageThatCannotBeHadAreSkipped) {
    Screen s;
    auto f = s.frame(true);
    Screen::draw(f, "BallRed", 20, 0);
    f.quads.push_back(f.quads.back());
    f.quads.back().page = 9;  // no such page
    Screen::draw(f, "img67_0", 20, 20);
    s.show(f);
    EXPECT_EQ(s.at(25, 5), k_Red);
    EXPECT_EQ(s.at(25, 25), k_Green);
    // Pages are turned into textures once.
    s.show(f);
    EXPECT_EQ(s.atlas->pageLoads, 1);
}

TEST(FrameRenderer, TextLabelsAreDrawnOverTheShotButNotKept) {
    testing_support::FakePlatform platform;
    platform::FrameShooter shooter(270, 480, platform.log);
    platform::RenderFrame frame;
    frame.screenWidth = 270;
    frame.screenHeight = 480;
    frame.frameBufferGeneration = 1;
    frame.canvas = {0, 0, 270, 480};
    frame.clear = true;
    shooter.frameDone(frame);

    platform::SceneTextLabels labels(platform.log);
    platform::TextLabel& label = *labels.findLabel("Canvas/t0");
    label.setText("WWW");
    label.setFontSize(120);
    label.setColor(0, 0, 0, 1);
    // The label's box starts at canvas (540, 966): a quarter of that on this screen.
    const auto darkPixels = [](const platform::RgbaPicture& p) {
        int dark = 0;
        for (int y = 241; y < 280; ++y) {
            for (int x = 135; x < 230; ++x)
                dark += p.pixels[static_cast<std::size_t>((y * p.width + x) * 4)] < 128;
        }
        return dark;
    };
    EXPECT_GT(darkPixels(shooter.picture(&labels, 1080)), 50);
    frame.clear = false;
    shooter.frameDone(frame);
    EXPECT_EQ(darkPixels(shooter.picture()), 0);
}

TEST(FrameRenderer, DrawsThatDoNotOverlapShareTheBatchOfTheirPage) {
    const auto quadAt = [](int page, float x, float y) {
        platform::RenderQuad q;
        q.page = page;
        q.corners[0] = {x, y};
        q.corners[1] = {x + 10, y};
        q.corners[2] = {x + 10, y + 10};
        q.corners[3] = {x, y + 10};
        return q;
    };
    struct Case {
        std::vector<platform::RenderQuad> quads;
        std::vector<std::vector<int>> batches;  // indices of the quads, batch by batch
    };
    const Case cases[] = {
        // Two cells of a board, tile (page 0) then piece (page 1) in each: two batches.
        {{quadAt(0, 0, 0), quadAt(1, 0, 0), quadAt(0, 10, 0), quadAt(1, 10, 0)}, {{0, 2}, {1, 3}}},
        // The same place over and over: the order must stay.
        {{quadAt(0, 0, 0), quadAt(1, 5, 5), quadAt(0, 2, 2)}, {{0}, {1}, {2}}},
        // A later draw may not jump back over one it overlaps, even in a batch further back.
        {{quadAt(0, 0, 0), quadAt(1, 30, 0), quadAt(2, 0, 0), quadAt(1, 2, 2)}, {{0}, {1}, {2}, {3}}},
    };
    std::vector<platform::RenderBatch> batches;
    for (const Case& c : cases) {
        const std::size_t count = platform::batchByPage(c.quads, batches);
        ASSERT_EQ(count, c.batches.size());
        for (std::size_t b = 0; b < count; ++b) {
            std::vector<int> indices;
            for (const auto* q : batches[b].quads)
                indices.push_back(static_cast<int>(q - c.quads.data()));
            EXPECT_EQ(indices, c.batches[b]) << "batch " << b;
        }
    }
}
