/*
 * Checks the way from a string to pixels: a font is chosen and tested for the characters it lacks,
 * the rasteriser lays text out at the output's scale, and a cache in front of it avoids repeating
 * that work. Most tests share one rasteriser and its log, so state carries over between them:
 * layout counts are compared as differences. The cache tests use the layout count and each entry's
 * generation to tell a reused raster from a new one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/text/glyph_coverage.h"
#include "platform/text/label_raster_cache.h"
#include "platform/text/text_rasteriser.h"
#include "tests/support/fake_platform.h"

namespace {

using testing_support::FakePlatform;

/// One rasteriser for the whole suite: choosing the font reads fontconfig's whole font list.
class TextRasteriserTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the fixture. The log comes first because the rasteriser
    // is constructed with it, and teardown deletes them in the opposite order.
    static void SetUpTestSuite() {
        s_Log = new FakePlatform::MemoryLog;
        s_Rasteriser = new platform::TextRasteriser(*s_Log);
    }
    static void TearDownTestSuite() {
        delete s_Rasteriser;
        delete s_Log;
    }
    static platform::TextRasteriser& rasteriser() { return *s_Rasteriser; }

    // Shared by the whole suite and never cleared, so the test that expects it empty would also
    // fail on a line logged by a test that ran before it.
    static FakePlatform::MemoryLog* s_Log;
    static platform::TextRasteriser* s_Rasteriser;
};

FakePlatform::MemoryLog* TextRasteriserTest::s_Log = nullptr;
platform::TextRasteriser* TextRasteriserTest::s_Rasteriser = nullptr;

const std::string k_Japanese = "今日もおすしをたくさん食べよう！スコア：１２３（ミッション達成）";
const std::string k_English = "Eat 3 plates of sushi, then press START. (Mission 12: 99%)";

TEST_F(TextRasteriserTest, ChoosesTheJapaneseFamilyQuietly) {
    EXPECT_EQ(rasteriser().font().family(), platform::k_PreferredTextFamily);
    EXPECT_TRUE(s_Log->lines.empty()) << s_Log->lines.front();
}

// Stands outside the fixture with a log of its own, since the warning it provokes would break the
// shared log's check for silence.
TEST(FontChoice, AMissingFamilyFallsBackToOneThatCoversJapaneseAndSaysSo) {
    FakePlatform::MemoryLog log;
    const platform::FontChoice font = platform::chooseTextFont(log, "No Such Family Platewise");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("No Such Family Platewise"), std::string::npos) << log.lines[0];
    // Which family is chosen depends on the fonts installed, so the test asks only that it is
    // another one and that it covers the sentence.
    EXPECT_NE(font.family(), "No Such Family Platewise");
    EXPECT_TRUE(platform::missingCharacters(font, k_Japanese).empty()) << font.family();
}

TEST_F(TextRasteriserTest, TheChosenFontHasEveryCharacterOfJapaneseAndEnglishSentences) {
    for (const std::string& sentence : {k_Japanese, k_English}) {
        const std::u32string missing = platform::missingCharacters(rasteriser().font(), sentence);
        EXPECT_TRUE(missing.empty()) << sentence << ": " << platform::describeCodePoints(missing);
    }
}

TEST_F(TextRasteriserTest, CoverageReportsEachMissingCharacterOnceAndIgnoresLineBreaks) {
    // U+10FFFD is a private-use character no font defines.
    const std::string text = "寿司\xF4\x8F\xBF\xBD\n寿司\xF4\x8F\xBF\xBD\t";
    // The private-use character stands in the text twice and is reported once; the line feed and
    // the tab are not reported at all.
    EXPECT_EQ(platform::missingCharacters(rasteriser().font(), text), std::u32string(U"\U0010FFFD"));
    EXPECT_EQ(platform::describeCodePoints(U"\U0010FFFD\u3042"), "U+10FFFD U+3042");
}

TEST_F(TextRasteriserTest, NothingToShowGivesAnEmptyRaster) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::string text;
        float size;
        float alpha;
        float scale;
    };
    // Each case spoils one input and keeps the others drawable, so an empty raster can be put down
    // to that input.
    const Case cases[] = {
        {"empty text", "", 40, 1, 1},      {"blank text", "   ", 40, 1, 1},
        {"zero size", "寿司", 0, 1, 1},    {"negative size", "寿司", -5, 1, 1},
        {"size NaN", "寿司", nan, 1, 1},   {"size infinite", "寿司", inf, 1, 1},
        {"transparent", "寿司", 40, 0, 1}, {"zero scale", "寿司", 40, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(rasteriser().rasterise(c.text, c.size, {1, 1, 1, c.alpha}, c.scale).empty()) << c.name;
    }
}

TEST_F(TextRasteriserTest, PixelsCarryTheColourWithCoverageAsStraightAlpha) {
    const platform::TextRaster raster =
        rasteriser().rasterise("寿司 Sushi", 60, {1.0f, 0.5f, 0.0f, 0.8f}, 1.0f);
    ASSERT_FALSE(raster.empty());
    // Four bytes to a pixel with no padding between rows, which lets the loop below step through
    // the buffer by fours.
    ASSERT_EQ(raster.pixels.size(), static_cast<std::size_t>(raster.width) * raster.height * 4);
    int maxAlpha = 0;
    int partial = 0;
    // The colour has to hold even where alpha is zero. 0.5 becomes 127.5, rounded to 128. ASSERT
    // stops at the first wrong pixel instead of reporting thousands.
    for (std::size_t i = 0; i < raster.pixels.size(); i += 4) {
        // Straight alpha: anti-aliased edges keep the full colour instead of darkening.
        ASSERT_EQ(raster.pixels[i], 255);
        ASSERT_EQ(raster.pixels[i + 1], 128);
        ASSERT_EQ(raster.pixels[i + 2], 0);
        maxAlpha = std::max<int>(maxAlpha, raster.pixels[i + 3]);
        if (raster.pixels[i + 3] > 0 && raster.pixels[i + 3] < 204) ++partial;
    }
    // Full coverage gives the label's own alpha, 0.8 * 255 = 204, so a lower value above zero
    // marks a partly covered edge.
    EXPECT_EQ(maxAlpha, 204);
    EXPECT_GT(partial, 0) << "edges are anti-aliased";
}

TEST_F(TextRasteriserTest, TextIsSetAtTheDeviceResolutionOfEachScale) {
    // Rasterised at the output's own resolution, not scaled up from one size: twice the scale is
    // twice the pixels, and the glyph cores are solid at both.
    const platform::TextRaster small = rasteriser().rasterise("寿司 Sushi", 60, {1, 1, 1, 1}, 0.5f);
    const platform::TextRaster large = rasteriser().rasterise("寿司 Sushi", 60, {1, 1, 1, 1}, 1.0f);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(large.empty());
    // Each raster is cut to whole pixels at its own size, so exact doubling cannot be expected;
    // four pixels allow for the rounding.
    EXPECT_NEAR(large.width, 2 * small.width, 4);
    EXPECT_NEAR(large.height, 2 * small.height, 4);
    // Ties the font size to pixels: at scale 1, size 60 has to give text between 36 and 90 pixels
    // high.
    EXPECT_GT(large.height, 60 * 0.6);
    EXPECT_LT(large.height, 60 * 1.5);
    for (const platform::TextRaster* raster : {&small, &large}) {
        int solid = 0;
        for (int y = 0; y < raster->height; ++y) {
            for (int x = 0; x < raster->width; ++x)
                solid += raster->alphaAt(x, y) == 255;
        }
        // More than a twentieth of the box has to be fully opaque: over 600 pixels of a box of 200
        // by 60. Text enlarged from a small raster would blur and lose such cores.
        EXPECT_GT(solid, raster->width * raster->height / 20);
    }
}

TEST_F(TextRasteriserTest, AMalformedStringIsStillDrawn) {
    // 0xC3 announces a second byte that "(" cannot be, and 0xFF occurs nowhere in UTF-8, so the
    // string breaks the encoding in two ways.
    EXPECT_FALSE(rasteriser().rasterise("Sushi\xC3(\xFF", 40, {1, 1, 1, 1}, 1.0f).empty());
}

TEST_F(TextRasteriserTest, AnAbsurdSizeIsCappedInsteadOfExhaustingMemory) {
    // Size times scale asks for glyphs of four million pixels.
    const platform::TextRaster raster =
        rasteriser().rasterise("寿司寿司寿司寿司寿司寿司寿司寿司寿司", 1.0e6f, {1, 1, 1, 1}, 4.0f);
    EXPECT_LE(raster.width, platform::TextRasteriser::k_MaxRasterSide);
    EXPECT_LE(raster.height, platform::TextRasteriser::k_MaxRasterSide);
}

TEST_F(TextRasteriserTest, AnUnchangedLabelIsNotLaidOutAgain) {
    platform::LabelRasterCache cache(rasteriser());
    platform::TextLabel label("Canvas/t0");
    label.setFontSize(40);
    // The rasteriser has already served other tests, so the steps are measured from the count at
    // this point.
    const int before = rasteriser().layoutCount();

    struct Step {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. The scale is
        // passed by reference so that a step can stand for a resized window.
        void (*change)(platform::TextLabel&, float&);
        int layouts;  // since the start
    };
    // Each step builds on the label and scale left by the one before, so their order matters and
    // the counts are running totals. Recolouring stays at 1 because the cached raster does not
    // depend on the label's colour.
    const Step steps[] = {
        {"first drawing", [](platform::TextLabel& l, float&) { l.setText("スコア"); }, 1},
        {"nothing changed", [](platform::TextLabel&, float&) {}, 1},
        {"emptied and written again, as every frame does",
         [](platform::TextLabel& l, float&) {
             l.setText("");
             l.setText("スコア");
         },
         1},
        {"moved", [](platform::TextLabel& l, float&) { l.setLocalPosition(-200, 300); }, 1},
        {"same colour written again", [](platform::TextLabel& l, float&) { l.setColor(1, 1, 1, 1); }, 1},
        {"recoloured, which drawing tints", [](platform::TextLabel& l, float&) { l.setColor(1, 0, 0, 1); },
         1},
        {"resized", [](platform::TextLabel& l, float&) { l.setFontSize(44); }, 2},
        {"window resized", [](platform::TextLabel&, float& scale) { scale = 0.75f; }, 3},
        {"new text", [](platform::TextLabel& l, float&) { l.setText("Score"); }, 4},
    };
    float scale = 1.0f;
    // Starts at zero together with the layouts, so the first drawing, which raises the count to 1,
    // must also bring a generation other than zero.
    std::uint64_t generation = 0;
    int layouts = 0;
    for (const Step& step : steps) {
        step.change(label, scale);
        const platform::LabelRasterCache::Entry* entry = cache.rasterOf(0, label, scale);
        ASSERT_NE(entry, nullptr) << step.name;
        EXPECT_EQ(rasteriser().layoutCount() - before, step.layouts) << step.name;
        // Whoever copied the raster learns of a new one exactly when it was laid out again.
        EXPECT_EQ(entry->generation != generation, step.layouts != layouts) << step.name;
        generation = entry->generation;
        layouts = step.layouts;
    }
}

TEST_F(TextRasteriserTest, AStringThatBlinksIsNotLaidOutWhenItComesBack) {
    platform::LabelRasterCache cache(rasteriser());
    platform::TextLabel label("Canvas/t1");
    label.setText("PAUSE");
    // Kept as a number, not as a pointer to the entry, so it can still be compared after the cache
    // has been asked about the blank label.
    const std::uint64_t first = cache.rasterOf(1, label, 1.0f)->generation;
    const int layouts = rasteriser().layoutCount();
    label.setText("");
    // Unlike the step above that empties and rewrites the text between two drawings, the cache is
    // asked while the label is blank. It gives no entry, but must not forget the raster it had.
    EXPECT_EQ(cache.rasterOf(1, label, 1.0f), nullptr);
    label.setText("PAUSE");
    // The same generation tells whoever copied the raster that the copy is still good, so a
    // blinking label costs neither a layout nor a new copy.
    EXPECT_EQ(cache.rasterOf(1, label, 1.0f)->generation, first);
    EXPECT_EQ(rasteriser().layoutCount(), layouts);
}

}  // namespace
