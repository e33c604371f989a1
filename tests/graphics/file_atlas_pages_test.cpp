// The atlas's page files: decoded row by row, at full or half resolution.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/pictures/file_atlas.h"
#include "platform/pictures/png_file.h"
#include "platform/pictures/png_page_decoder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/temp_dir.h"

TEST(PngPageDecoder, GivesThePixelsThePngWasWrittenWithAndReasonsForWhatItCannotRead) {
    testing_support::TempDir dir;
    platform::RgbaPicture written{3, 2, {}};
    // Since 37 is odd, the 24 products stay distinct after being cut to a byte (i = 7 gives 259,
    // stored as 3). Swapped rows, pixels or channels would therefore show, and so would any change
    // made for the varying alpha.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        written.pixels.push_back(static_cast<std::uint8_t>(i * 37));
    std::string error;
    ASSERT_TRUE(platform::writePng(dir.path() / "page.png", written, error)) << error;
    platform::AtlasPage page;
    ASSERT_TRUE(platform::decodePngPage(dir.path() / "page.png", page, error)) << error;
    EXPECT_EQ(page.width, 3);
    EXPECT_EQ(page.height, 2);
    EXPECT_EQ(page.rgba, written.pixels);

    struct Case {
        const char* name;
        std::string bytes;  // nothing: no such file
    };
    std::ifstream whole(dir.path() / "page.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // The end chunk of a PNG takes 12 bytes, so cutting 20 also damages the chunk before it. This
    // file starts as a proper picture and fails only further in.
    const Case cases[] = {
        {"missing.png", ""},
        {"text.png", "not a picture at all"},
        {"cut.png", png.substr(0, png.size() - 20)},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the decoder opens the file.
        if (!c.bytes.empty()) std::ofstream(dir.path() / c.name, std::ios::binary) << c.bytes;
        // Without this, the message of the previous case would satisfy the check for a reason.
        error.clear();
        EXPECT_FALSE(platform::decodePngPage(dir.path() / c.name, page, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(FileAtlas, GivesHalfResolutionPagesOnlyWhenEveryPageHasOne) {
    testing_support::TempDir dir;
    testing_support::FakePlatform platform;
    testing_support::FixtureAtlas().writeFiles(dir.path());
    auto atlas = platform::FileAtlas::open(dir.path() / "atlas.txt", platform.log);
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->useHalfResolution(true));
    EXPECT_EQ(atlas->page(0)->divisor, 1);

    std::string error;
    for (int p = 0; p < 2; ++p) {
        // The full pages are 128 and 32 pixels wide, so their halves are 64 and 16.
        const platform::RgbaPicture half{p == 0 ? 64 : 16, p == 0 ? 64 : 16,
                                         std::vector<std::uint8_t>((p == 0 ? 64 * 64 : 16 * 16) * 4, 200)};
        ASSERT_TRUE(platform::writePng(atlas->halfPagePath(p), half, error)) << error;
    }
    EXPECT_TRUE(atlas->useHalfResolution(true));
    // Page 1 is requested ahead and page 0 directly, so both ways of getting a page are checked
    // for the divisor.
    atlas->prefetch(1);
    const auto page = atlas->page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->divisor, 2);
    EXPECT_EQ(page->width, 64);
    EXPECT_EQ(atlas->page(1)->divisor, 2);
    // A decode under way at half resolution is not what a full-resolution caller gets.
    atlas->prefetch(1);
    EXPECT_TRUE(atlas->useHalfResolution(false));
    EXPECT_EQ(atlas->page(1)->divisor, 1);
    EXPECT_EQ(atlas->page(1)->width, 32);
    // The refused first switch must stay silent too: having no half-size files is not an error.
    EXPECT_TRUE(platform.log.lines.empty());
}
