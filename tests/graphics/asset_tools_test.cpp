/*
 * Tests two picture tools: one lists the problems of an atlas as text, the other draws pictures
 * into a sheet of cells. Both are given a mix of good and faulty pictures, and a fault must be
 * shown without stopping the rest.
 */
#include <gtest/gtest.h>

#include "app/checks/asset_tools.h"
#include "platform/pictures/file_assets.h"
#include "platform/headless/contact_sheet.h"
#include "tests/support/atlas_files_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/temp_dir.h"

TEST(AssetTools, EveryMissingWrongSizedOrUnreadablePictureIsReported) {
    testing_support::AtlasFilesWithoutPage1 files;
    const auto atlas = files.assets->openAtlas("TsAtlas");
    ASSERT_NE(atlas, nullptr);

    const Tessel::TsImage good[] = {Tessel::TsImage::Img67};
    EXPECT_TRUE(app::findAtlasProblems(*atlas, good).empty());

    using Tessel::TsImage;
    // `BallYellow` is reported twice, for its size and for its unreadable page. The page itself
    // gets one line, and the sound `Img67` gets none.
    const TsImage bad[] = {TsImage::Img67, TsImage::BallRed, TsImage::Img1, TsImage::BallYellow};
    const std::vector<std::string> expected = {
        "BallRed: is 16 x 16, should be 24 x 24", "img1: missing from the atlas",
        "BallYellow: is 16 x 16, should be 24 x 24", "atlas page 1 cannot be read",
        "BallYellow: its page cannot be read"};
    EXPECT_EQ(app::findAtlasProblems(*atlas, bad), expected);
}

TEST(AssetTools, TheContactSheetShowsEveryPictureInItsCell) {
    testing_support::FakePlatform platform;
    auto atlas = std::make_shared<testing_support::FixtureAtlas>();
    const std::vector<platform::SheetEntry> entries = {
        {"BallRed", 16, 16}, {"nowhere", 30, 30}, {"BallYellow", 16, 16}};
    const auto sheet = platform::drawContactSheet(atlas, entries, platform.log);
    ASSERT_GT(sheet.width, 0);
    const auto pixel = [&](int x, int y) {
        // Four bytes a pixel, row after row; the fourth byte is left out of the comparison.
        const auto i = static_cast<std::size_t>((y * sheet.width + x) * 4);
        return std::array<int, 3>{sheet.pixels[i], sheet.pixels[i + 1], sheet.pixels[i + 2]};
    };
    // Cells are 220 wide with the 200-pixel picture area centred; a 16-pixel picture sits in its
    // middle.
    EXPECT_EQ(pixel(20 + 10 + 100, 20 + 100), (std::array<int, 3>{255, 0, 0}));
    // Third cell: 20 of margin, two cells of 220, 10 to the picture area and 100 to its middle, so
    // x is 570.
    EXPECT_EQ(pixel(20 + 440 + 10 + 100, 20 + 100), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixel(20 + 220 + 10 + 100, 20 + 50), (std::array<int, 3>{0x60, 0x18, 0x18}));  // missing
}
