/*
 * Checks text labels from lookup to pixels. A label is found by its path and written through the
 * pointer that the lookup returns. Its local position, measured from the canvas centre line with y
 * upward, is turned into a canvas point by canvasPointOf, and placeRaster scales that point into
 * output pixels. Headless tests and placement tests use the same label type, so the two halves
 * agree on what a position means.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/labels/scene_text_labels.h"
#include "platform/text/text_placement.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::CanvasPoint;
using platform::CanvasRect;
using platform::PixelRect;
using platform::TextRaster;

TEST(SceneTextLabels, FindsEachOfTheFifteenSlotsByItsPath) {
    testing_support::FakePlatform::MemoryLog log;
    platform::SceneTextLabels labels(log);
    ASSERT_EQ(labels.labels().size(), 15u);
    // Holds addresses, so two paths that led to one label would leave fewer than fifteen entries.
    std::set<const platform::TextLabel*> found;
    for (int k = 0; k < 15; ++k) {
        const std::string path = "Canvas/t" + std::to_string(k);
        platform::TextLabel* label = labels.findLabel(path);
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->path(), path);
        // Compares addresses, not contents: a caller that walks the list must see the very object
        // that a lookup by path writes to.
        EXPECT_EQ(label, &labels.labels()[k]) << "walked in slot order";
        found.insert(label);
    }
    EXPECT_EQ(found.size(), 15u);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SceneTextLabels, AnUnknownPathIsNoLabelAndIsReported) {
    // Near misses: one past the last slot, a negative number, a padded zero that reads as 0 if
    // parsed as a number, a missing prefix and a wrong letter case. Paths must match exactly.
    for (const std::string path : {"Canvas/t15", "Canvas/t-1", "Canvas/t00", "t0", "canvas/t0", ""}) {
        // A fresh log for each path, so that the count of one line below belongs to this lookup
        // alone.
        testing_support::FakePlatform::MemoryLog log;
        platform::SceneTextLabels labels(log);
        EXPECT_EQ(labels.findLabel(path), nullptr) << path;
        ASSERT_EQ(log.lines.size(), 1u) << path;
        EXPECT_NE(log.lines[0].find("'" + path + "'"), std::string::npos) << log.lines[0];
    }
}

TEST(SceneTextLabels, AWrittenLabelShowsWhatWasWritten) {
    testing_support::FakePlatform::MemoryLog log;
    platform::SceneTextLabels labels(log);
    platform::TextLabel& label = *labels.findLabel("Canvas/t3");
    label.setText("スコア");
    label.setLocalPosition(-40.0f, 12.5f);
    label.setFontSize(48.0f);
    label.setColor(1.0f, 0.5f, 0.25f, 0.75f);
    // Read back through the list instead of the pointer used for writing, which shows that both
    // reach one label.
    const platform::TextLabel& seen = labels.labels()[3];
    EXPECT_EQ(seen.text(), "スコア");
    EXPECT_EQ(seen.localX(), -40.0f);
    EXPECT_EQ(seen.localY(), 12.5f);
    EXPECT_EQ(seen.fontSize(), 48.0f);
    EXPECT_EQ(seen.color(), (platform::TextColor{1.0f, 0.5f, 0.25f, 0.75f}));
}

TEST(SceneTextLabels, TheHeadlessBackendHasTheSameFifteenLabels) {
    testing_support::TempDir dir;
    platform::HeadlessPlatform::Settings settings;
    settings.dataDirectory = dir.path();
    platform::HeadlessPlatform headless(settings);
    platform::TextLabels& labels = headless.services().textLabels;
    ASSERT_EQ(labels.labels().size(), 15u);
    // Equal addresses mean that what the game writes through the services is what a reader of the
    // backend sees.
    EXPECT_EQ(labels.findLabel("Canvas/t14"), &headless.textLabels().labels()[14]);
}

TEST(TextLayerPlacement, ALabelAtTheGamesLocalPointHasItsTopLeftAtTheCanvasPoint) {
    // The game writes canvas (x, y) as local (x - 540, 966 - y).
    const CanvasPoint canvasPoints[] = {{540, 966}, {0, 0}, {1080, 1920}, {100, 170}, {37.5f, 1500.25f}};
    for (const CanvasPoint c : canvasPoints) {
        platform::TextLabel label("Canvas/t0");
        // For canvas (100, 170) this writes local (-440, 796). The sample points are exact in
        // binary, so the round trip can be compared without a tolerance.
        label.setLocalPosition(c.x - 540.0f, 966.0f - c.y);
        EXPECT_EQ(platform::canvasPointOf(label), c) << c.x << ", " << c.y;
    }
    platform::TextLabel origin("Canvas/t0");
    EXPECT_EQ(platform::canvasPointOf(origin), (CanvasPoint{540, 966}));
}

TEST(TextLayerPlacement, TheTextBoxLandsOnTheCanvasRectangleOfTheOutput) {
    TextRaster raster;
    raster.width = 30;
    raster.height = 20;
    struct Case {
        const char* name;
        CanvasRect canvas;
        int outputHeight;
        CanvasPoint point;
        int originX;
        int originY;
        PixelRect expected;
    };
    // The canvas rectangle counts y from the bottom of the output and the result counts from the
    // top. Letterboxed: scale 540 / 1080 = 0.5, top margin 1100 - 50 - 960 = 90, so x = 100 + 270
    // = 370 and y = 90 + 483 = 573. Rounded: 50.5 and 85.5 become 51 and 86. The raster keeps its
    // 30 by 20 size at half scale too.
    const Case cases[] = {
        {"full screen, top-left", {0, 0, 1080, 1920}, 1920, {0, 0}, 0, 0, {0, 0, 30, 20}},
        {"full screen", {0, 0, 1080, 1920}, 1920, {540, 966}, 0, 0, {540, 966, 30, 20}},
        {"ink offset kept", {0, 0, 1080, 1920}, 1920, {100, 170}, 3, -2, {103, 168, 30, 20}},
        // Half size, letterboxed: 50 pixels of margin below the canvas, 90 above.
        {"letterboxed", {100, 50, 540, 960}, 1100, {540, 966}, 0, 0, {370, 573, 30, 20}},
        {"rounded to whole pixels", {0, 0, 540, 960}, 960, {101, 171}, 0, 0, {51, 86, 30, 20}},
    };
    for (const Case& c : cases) {
        raster.originX = c.originX;
        raster.originY = c.originY;
        EXPECT_EQ(platform::placeRaster(c.canvas, 1080.0f, c.outputHeight, c.point, raster), c.expected)
            << c.name;
    }
}

TEST(TextLayerPlacement, AnUndefinedPositionLandsFarOffTheOutput) {
    TextRaster raster;
    raster.width = 10;
    raster.height = 10;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const CanvasPoint p : {CanvasPoint{nan, 0}, CanvasPoint{0, inf}, CanvasPoint{-inf, 3e30f}}) {
        const PixelRect place = platform::placeRaster({0, 0, 1080, 1920}, 1080.0f, 1920, p, raster);
        // One far coordinate is enough to hide the text: the point (0, inf) has a perfectly
        // ordinary x. Converting NaN or infinity straight to int is undefined in C++, so the
        // placement has to settle on a number first.
        EXPECT_TRUE(place.x <= -1000000 || place.x >= 1000000 || place.y <= -1000000 || place.y >= 1000000);
    }
}

}  // namespace
