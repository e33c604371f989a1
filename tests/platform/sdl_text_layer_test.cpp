#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/labels/scene_text_labels.h"
#include "platform/sdl/sdl_text_layer.h"
#include "tests/support/fake_platform.h"

namespace {

using testing_support::FakePlatform;

/// The bounding box of the pixels that are not the background.
struct Box {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < 0; }
};

/// A software renderer on a black surface, as the headless screenshots use, with the fifteen
/// labels and a text layer.
class SdlTextLayerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_Rasteriser = new platform::TextRasteriser(s_Log); }
    static void TearDownTestSuite() { delete s_Rasteriser; }

    void open(int width, int height) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_Surface, nullptr) << SDL_GetError();
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr) << SDL_GetError();
        m_Layer = std::make_unique<platform::SdlTextLayer>(m_Renderer, *s_Rasteriser, m_Log);
    }
    void TearDown() override {
        m_Layer.reset();
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Surface) SDL_FreeSurface(m_Surface);
    }

    void drawFrame(const platform::CanvasRect& canvas) {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        m_Layer->draw(canvas, 1080.0f, m_Labels);
        SDL_RenderPresent(m_Renderer);
    }

    /// Writes a label as the game does: canvas point (x, y), its text box's top-left corner.
    void write(int slot, const std::string& text, float x, float y, float size,
               platform::TextColor c = {1, 1, 1, 1}) {
        platform::TextLabel& label = *m_Labels.findLabel("Canvas/t" + std::to_string(slot));
        label.setText(text);
        label.setLocalPosition(x - 540.0f, 966.0f - y);
        label.setFontSize(size);
        label.setColor(c.r, c.g, c.b, c.a);
    }

    const std::uint8_t* pixel(int x, int y) const {
        return static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
    }

    Box inked() const {
        Box box;
        for (int y = 0; y < m_Surface->h; ++y) {
            for (int x = 0; x < m_Surface->w; ++x) {
                const std::uint8_t* p = pixel(x, y);
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    static FakePlatform::MemoryLog s_Log;
    static platform::TextRasteriser* s_Rasteriser;

    FakePlatform::MemoryLog m_Log;
    platform::SceneTextLabels m_Labels{m_Log};
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<platform::SdlTextLayer> m_Layer;
};

FakePlatform::MemoryLog SdlTextLayerTest::s_Log;
platform::TextRasteriser* SdlTextLayerTest::s_Rasteriser = nullptr;

TEST_F(SdlTextLayerTest, TextStartsAtItsCanvasPointAtEveryScale) {
    struct Case {
        int width;
        int height;
        platform::CanvasRect canvas;
    };
    // Full size, half size, and a wide output with the canvas letterboxed in its middle.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}}, {540, 960, {0, 0, 540, 960}}, {800, 960, {130, 0, 540, 960}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        write(0, "寿司 Sushi", 200, 300, 80);
        drawFrame(c.canvas);
        const float scale = c.canvas.width / 1080.0f;
        const float left = c.canvas.x + 200 * scale;
        const float top = 300 * scale;
        const Box box = inked();
        ASSERT_FALSE(box.empty());
        // The ink sits inside the text box, which starts at the point: never left of or above
        // it, and within the first line's height below it.
        EXPECT_GE(box.left, left - 1);
        EXPECT_LE(box.left, left + 20 * scale);
        EXPECT_GE(box.top, top - 1);
        EXPECT_LE(box.top, top + 40 * scale);
        EXPECT_LE(box.bottom, top + 120 * scale);
        TearDown();
        m_Layer.reset();
        m_Renderer = nullptr;
        m_Surface = nullptr;
    }
}

TEST_F(SdlTextLayerTest, OnAFixedScreenShownLetterboxedTextLandsOnItsCanvas) {
    // A replay's 1080 x 1920 screen in a wide 800 x 960 window: drawn in the screen's own pixels,
    // scaled by a half into the window's middle.
    open(800, 960);
    SDL_RenderSetLogicalSize(m_Renderer, 1080, 1920);
    write(0, "寿司 Sushi", 200, 300, 80);
    drawFrame({0, 0, 1080, 1920});
    const Box box = inked();
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 130 + 100 - 1);
    EXPECT_LE(box.left, 130 + 100 + 10);
    EXPECT_GE(box.top, 150 - 1);
    EXPECT_LE(box.top, 150 + 20);
}

TEST_F(SdlTextLayerTest, OnlyLabelsWithTextShowAndTheyKeepTheirColour) {
    open(540, 960);
    write(4, "", 0, 0, 80);
    write(5, "ミッション", 100, 1000, 80, {1, 0, 0, 1});
    drawFrame({0, 0, 540, 960});
    const Box box = inked();
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.top, 499);
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const std::uint8_t* p = pixel(x, y);
            ASSERT_EQ(p[1], 0);
            ASSERT_EQ(p[2], 0);
        }
    }

    // Recoloured, the same raster is drawn in the new colour.
    write(5, "ミッション", 100, 1000, 80, {0, 1, 0, 1});
    drawFrame({0, 0, 540, 960});
    int green = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const std::uint8_t* p = pixel(x, y);
            ASSERT_EQ(p[0], 0);
            ASSERT_EQ(p[2], 0);
            green = std::max<int>(green, p[1]);
        }
    }
    EXPECT_GT(green, 200);
}

TEST_F(SdlTextLayerTest, TextOutsideTheCanvasIsNotDrawnInTheMargins) {
    open(800, 960);
    // Squares a font size wide, the first across the canvas's left edge, the last across its right.
    write(0, "■■■■■■■■■■■■", -50, 500, 100);
    drawFrame({130, 0, 540, 960});
    const Box box = inked();
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.left, 130);
    EXPECT_EQ(box.right, 130 + 540 - 1);
}

TEST_F(SdlTextLayerTest, ATextureIsUploadedOnlyWhenItsLabelChanged) {
    open(540, 960);
    const platform::CanvasRect canvas{0, 0, 540, 960};
    write(0, "スコア", 100, 100, 60);
    drawFrame(canvas);
    EXPECT_EQ(m_Layer->uploads(), 1);
    for (int frame = 0; frame < 3; ++frame) {
        // Every frame the game empties all labels and writes its strings again.
        for (int k = 0; k < 15; ++k)
            m_Labels.findLabel("Canvas/t" + std::to_string(k))->setText("");
        write(0, "スコア", 100, 100 + frame, 60);
        drawFrame(canvas);
    }
    EXPECT_EQ(m_Layer->uploads(), 1);
    write(1, "Score", 100, 300, 60);
    drawFrame(canvas);
    EXPECT_EQ(m_Layer->uploads(), 2);
    write(0, "スコア", 100, 100, 60, {0, 1, 0, 1});
    drawFrame(canvas);
    EXPECT_EQ(m_Layer->uploads(), 2) << "a new colour tints the texture it has";
    drawFrame({0, 0, 270, 480});
    EXPECT_EQ(m_Layer->uploads(), 4) << "a new window size draws every label again";
    EXPECT_TRUE(m_Log.lines.empty());
}

}  // namespace
