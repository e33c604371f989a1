// The window's renderer draws each frame whole into a back buffer that does not survive a present:
// what it shows must be what a kept frame buffer shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_frame_renderer.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"

namespace {

/// A software renderer drawing into a surface of its own, with a frame renderer on it.
struct Target {
    explicit Target(platform::SdlFrameRenderer::Buffer buffer, int width = 60, int height = 40)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          frames(std::make_unique<platform::SdlFrameRenderer>(renderer, log, buffer)) {}
    ~Target() {
        frames.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    /// Renders and shows the frame; the output's pixels after it.
    std::vector<std::uint8_t> present(const platform::RenderFrame& frame) {
        frames->render(frame);
        frames->show();
        SDL_RenderFlush(renderer);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface->pitch) * surface->h);
        std::memcpy(pixels.data(), surface->pixels, pixels.size());
        return pixels;
    }
    /// What a window's back buffer holds after a present: not the frame just shown.
    void spoil() {
        SDL_SetRenderDrawColor(renderer, 12, 34, 56, 255);
        SDL_RenderClear(renderer);
    }

    testing_support::FakePlatform::MemoryLog log;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<platform::SdlFrameRenderer> frames;
};

struct Frames {
    std::shared_ptr<testing_support::FixtureAtlas> atlas = std::make_shared<testing_support::FixtureAtlas>();

    /// A 60 × 40 screen with a 20 × 40 canvas in its middle.
    platform::RenderFrame frame(bool clear, int generation = 1, int width = 60) const {
        platform::RenderFrame f;
        f.screenWidth = width;
        f.screenHeight = 40;
        f.frameBufferGeneration = generation;
        f.canvas = {20, 0, 20, 40};
        f.outside = {0.0f, 0.0f, 0.5f, 1.0f};
        f.clear = clear;
        f.atlas = atlas;
        return f;
    }
    /// Adds the named fixture sprite stretched over the screen rectangle (x, y, w, h).
    static void draw(platform::RenderFrame& f, const std::string& name, float x, float y, float w, float h) {
        const auto sprite = *f.atlas->findSprite(name);
        platform::RenderQuad& q = f.quads.emplace_back();
        q.page = sprite.page;
        q.sourceX = static_cast<float>(sprite.x);
        q.sourceY = static_cast<float>(sprite.y);
        q.sourceWidth = static_cast<float>(sprite.width);
        q.sourceHeight = static_cast<float>(sprite.height);
        q.corners[0] = {x, y};
        q.corners[1] = {x + w, y};
        q.corners[2] = {x + w, y + h};
        q.corners[3] = {x, y + h};
    }
};

}  // namespace

TEST(WindowRenderer, ShowsWhatAKeptFrameBufferShowsFrameAfterFrame) {
    Frames f;
    std::vector<platform::RenderFrame> frames;
    // A clear with pictures, two frames that draw on without clearing, a clear under a cover, a
    // new screen size that has not been drawn on, then a clear on it.
    frames.push_back(f.frame(true));
    Frames::draw(frames.back(), "BallRed", 10, 0, 16, 16);
    frames.push_back(f.frame(false));
    Frames::draw(frames.back(), "img67_0", 22, 20, 16, 16);
    frames.push_back(f.frame(false));
    Frames::draw(frames.back(), "BallYellow", 30, 30, 16, 16);
    frames.push_back(f.frame(true));
    Frames::draw(frames.back(), "img67", 20, 0, 20, 40);
    Frames::draw(frames.back(), "BallRed", 24, 4, 8, 8);
    frames.push_back(f.frame(false, 2));
    frames.push_back(f.frame(true, 2));
    Frames::draw(frames.back(), "img67_0", 20, 10, 16, 16);

    Target kept(platform::SdlFrameRenderer::Buffer::Output);
    Target window(platform::SdlFrameRenderer::Buffer::Window);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        window.spoil();
        EXPECT_EQ(window.present(frames[i]), kept.present(frames[i])) << "frame " << i;
        EXPECT_FALSE(window.frames->showsTexture()) << "frame " << i;
    }
}

TEST(WindowRenderer, AFrameOfAnotherSizeThanTheWindowGoesThroughATextureUntilTheNextClear) {
    Frames f;
    Target window(platform::SdlFrameRenderer::Buffer::Window);
    auto stale = f.frame(true, 1, 50);  // drawn for the window's size before a resize
    Frames::draw(stale, "BallRed", 20, 0, 16, 16);
    window.present(stale);
    EXPECT_TRUE(window.frames->showsTexture());
    auto next = f.frame(false, 1, 50);
    window.present(next);
    EXPECT_TRUE(window.frames->showsTexture());
    auto fitting = f.frame(true, 2);
    window.present(fitting);
    EXPECT_FALSE(window.frames->showsTexture());
}

TEST(WindowRenderer, TheCanvasIsFilledUnlessAnOpaquePictureCoversItFirst) {
    struct Case {
        const char* first;
        float x, y, w, h;
        bool skipsFill;
    };
    const Case cases[] = {
        {"img67", 20, 0, 20, 40, true},    // opaque, over the whole canvas
        {"img67", 20, 1, 20, 39, false},   // opaque, but a row short
        {"Patchy", 20, 0, 20, 40, false},  // covers it, but with transparent pixels
    };
    for (const Case& c : cases) {
        Frames f;
        f.atlas->add("Patchy", {0, 0, 0, 40, 16});  // red, green, then nothing
        Target kept(platform::SdlFrameRenderer::Buffer::Output);
        Target window(platform::SdlFrameRenderer::Buffer::Window);
        auto frame = f.frame(true);
        Frames::draw(frame, c.first, c.x, c.y, c.w, c.h);
        EXPECT_EQ(window.present(frame), kept.present(frame)) << c.first;
        EXPECT_EQ(window.frames->skippedFill(), c.skipsFill) << c.first << " " << c.y;
    }
}

TEST(WindowRenderer, ALongRunOfFramesWithoutAClearGoesOnInATexture) {
    Frames f;
    std::vector<platform::RenderFrame> frames;
    frames.push_back(f.frame(true));
    Frames::draw(frames.back(), "BallRed", 20, 0, 16, 16);
    frames.push_back(f.frame(false));
    for (std::size_t i = 0; i <= platform::SdlFrameRenderer::k_MaxKeptQuads; ++i)
        Frames::draw(frames.back(), i % 2 ? "img67_0" : "BallYellow", 20.0f + static_cast<float>(i % 13), 10,
                     4, 4);
    frames.push_back(f.frame(false));
    Frames::draw(frames.back(), "BallRed", 30, 30, 8, 8);
    frames.push_back(f.frame(true));
    Frames::draw(frames.back(), "img67_0", 24, 4, 8, 8);
    const bool throughTexture[] = {false, true, true, false};

    Target kept(platform::SdlFrameRenderer::Buffer::Output);
    Target window(platform::SdlFrameRenderer::Buffer::Window);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        window.spoil();
        EXPECT_EQ(window.present(frames[i]), kept.present(frames[i])) << "frame " << i;
        EXPECT_EQ(window.frames->showsTexture(), throughTexture[i]) << "frame " << i;
    }
}

TEST(WindowRenderer, TellsWhichFramesWouldShowThePictureItShowsAlready) {
    Frames f;
    platform::RenderFrame shown = f.frame(true);
    Frames::draw(shown, "BallRed", 22, 4, 8, 8);
    Frames::draw(shown, "img67_0", 20, 10, 16, 16);
    Target window(platform::SdlFrameRenderer::Buffer::Window);
    EXPECT_FALSE(window.frames->shows(shown)) << "nothing has been drawn yet";
    window.present(shown);

    struct Case {
        const char* what;
        platform::RenderFrame frame;
        bool same;
    };
    std::vector<Case> cases;
    cases.push_back({"the same clear and quads", shown, true});
    cases.push_back({"no clear and nothing drawn", f.frame(false), true});
    platform::RenderFrame moved = shown;
    moved.quads[1].corners[0].x += 1.0f;
    cases.push_back({"a quad moved", moved, false});
    platform::RenderFrame fewer = shown;
    fewer.quads.pop_back();
    cases.push_back({"a quad fewer", fewer, false});
    platform::RenderFrame drawnOn = f.frame(false);
    Frames::draw(drawnOn, "BallYellow", 30, 30, 8, 8);
    cases.push_back({"a draw without a clear", drawnOn, false});
    platform::RenderFrame background = shown;
    background.background = {0.0f, 1.0f, 0.0f, 1.0f};
    cases.push_back({"another background", background, false});
    platform::RenderFrame generation = shown;
    generation.frameBufferGeneration = 2;
    cases.push_back({"a new frame buffer", generation, false});
    platform::RenderFrame canvas = shown;
    canvas.canvas.x = 21;
    cases.push_back({"the canvas moved", canvas, false});
    for (const Case& c : cases)
        EXPECT_EQ(window.frames->shows(c.frame), c.same) << c.what;

    // Frames that change nothing keep it so; the next change shows again.
    window.present(moved);
    EXPECT_TRUE(window.frames->shows(moved));
    EXPECT_FALSE(window.frames->shows(shown));
}

TEST(WindowRenderer, AFixedScreenShownScaledIsDrawnStraightIntoTheWindow) {
    // A replay's 60 x 40 screen in a window of half its size: drawn in its own pixels, scaled by
    // the renderer, with no texture between (and its pages at half resolution below half size).
    Frames f;
    Target small(platform::SdlFrameRenderer::Buffer::Window, 30, 20);
    SDL_RenderSetLogicalSize(small.renderer, 60, 40);
    Target full(platform::SdlFrameRenderer::Buffer::Output);
    platform::RenderFrame frame = f.frame(true);
    Frames::draw(frame, "BallRed", 20, 0, 20, 40);
    small.spoil();
    const std::vector<std::uint8_t> shown = small.present(frame);
    EXPECT_FALSE(small.frames->showsTexture());
    const std::vector<std::uint8_t> whole = full.present(frame);
    // Every pixel of the small window is one of the full screen's pixels around it.
    const auto pixel = [](const std::vector<std::uint8_t>& p, int width, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return std::vector<std::uint8_t>(p.begin() + static_cast<long>(i),
                                         p.begin() + static_cast<long>(i) + 4);
    };
    EXPECT_EQ(pixel(shown, 30, 2, 10), pixel(whole, 60, 4, 20)) << "the bar";
    EXPECT_EQ(pixel(shown, 30, 15, 10), pixel(whole, 60, 30, 20)) << "the canvas";
}
