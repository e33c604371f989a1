/*
 * Checks the text formats and files behind a sprite atlas, from the bare parsers up to an atlas
 * opened from a directory. The parser tests pass strings straight in and compare the result or the
 * exact error text. The file tests open the atlas through a FileAssets that is given the fake
 * platform's log, then look at both the returned pointers and the lines in that log. A log fills
 * up over the whole test, so the expected counts depend on the order of the steps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/pictures/atlas_manifest.h"
#include "platform/pictures/file_assets.h"
#include "platform/pictures/file_atlas.h"
#include "tests/support/atlas_files_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/temp_dir.h"

namespace {

// Binary mode writes the bytes as given, with no newline translation. An existing file is
// replaced, which lets a test spoil one file of an otherwise good atlas.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

TEST(AtlasManifest, ReadsPagesAndSprites) {
    // The text has CRLF line ends and a blank line between the sprites, so the parser must accept
    // both without letting a carriage return into the last number.
    const auto result = platform::parseAtlasManifest(
        "platewise-atlas 1\r\npages 2\r\nsprite img1 0 2 3 125 125\r\n\r\nsprite img11_10 1 0 0 25 70\r\n");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.manifest.pages, 2);
    ASSERT_EQ(result.manifest.sprites.size(), 2u);
    EXPECT_EQ(result.manifest.sprites.at("img1"), (platform::AtlasSprite{0, 2, 3, 125, 125}));
    EXPECT_EQ(result.manifest.sprites.at("img11_10"), (platform::AtlasSprite{1, 0, 0, 25, 70}));
}

TEST(AtlasManifest, DamagedManifestsSayWhatAndWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "the manifest is empty"},
        {"PNG\x89garbage\n", "line 1: not a Platewise atlas manifest"},
        {"platewise-atlas 2\n", "line 1: atlas version 2 is not supported"},
        {"platewise-atlas 1\n", "the manifest gives no page count"},
        {"platewise-atlas 1\nsprite a 0 0 0 1 1\n", "line 2: 'sprite' before 'pages'"},
        {"platewise-atlas 1\npages 1\nsprite a 0 0 0 1\n", "line 3: a sprite needs NAME PAGE X Y W H"},
        {"platewise-atlas 1\npages 1\nsprite a 1 0 0 1 1\n", "line 3: sprite a on a missing page"},
        {"platewise-atlas 1\npages 1\nsprite a 0 0 0 0 1\n", "line 3: sprite a has a bad rectangle"},
        {"platewise-atlas 1\npages 1\nsprite a 0 -1 0 5 1\n", "line 3: sprite a has a bad rectangle"},
        // Rectangles past the largest page, also where X + W or Y + H does not fit in an int.
        {"platewise-atlas 1\npages 1\nsprite a 0 2147483647 0 1 1\n", "line 3: sprite a has a bad rectangle"},
        {"platewise-atlas 1\npages 1\n\nsprite a 0 0 2147483647 1 1\n",
         "line 4: sprite a has a bad rectangle"},
        {"platewise-atlas 1\npages 1\nsprite a 0 1 0 2147483647 1\n", "line 3: sprite a has a bad rectangle"},
        {"platewise-atlas 1\npages 1\nsprite a 0 0 16000 1 385\n", "line 3: sprite a has a bad rectangle"},
        {"platewise-atlas 1\npages 1\nsprite a 0 16383 16383 1 1\n", ""},
        {"platewise-atlas 1\npages 1\nsprite a 0 0 0 1 1\nsprite a 0 0 0 1 1\n",
         "line 4: sprite a given twice"},
        {"platewise-atlas 1\npages 1 2\n", "line 2: unexpected '2'"},
        {"platewise-atlas 1\npages 1\nimage a\n", "line 3: unknown entry 'image'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::parseAtlasManifest(c.text).error, c.error) << c.text;
    }
}

TEST(FileAtlas, PagesLoadOnFirstUseAndAMissingPageIsReportedOnce) {
    testing_support::AtlasFilesWithoutPage1 files;
    auto& platform = files.platform;
    const auto atlas = files.assets->openAtlas("TsAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 4);
    EXPECT_EQ(atlas->findSprite("img67"), (platform::AtlasSprite{0, 0, 32, 100, 50}));
    EXPECT_FALSE(atlas->findSprite("img1").has_value());

    const auto page = atlas->page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width, 128);
    // Four bytes per pixel, so 16 * 4 is the pixel at x 16 in the top row, and + 1 picks its green
    // channel.
    EXPECT_EQ(page->rgba[16 * 4 + 1], 255);  // the first pixel of "img67_0"
    EXPECT_EQ(atlas->page(0), page);         // kept while someone holds it

    EXPECT_EQ(atlas->page(1), nullptr);
    EXPECT_EQ(atlas->page(1), nullptr);
    EXPECT_EQ(atlas->page(7), nullptr);
    // Two requests for page 1 and one for page 7 leave a single line: a repeated failure is not
    // logged again, and a page number outside the atlas is not logged at all.
    ASSERT_EQ(platform.log.lines.size(), 1u);
    EXPECT_NE(platform.log.lines[0].find("atlas_1.png"), std::string::npos) << platform.log.lines[0];
}

TEST(FileAtlas, AMissingOrDamagedAtlasIsReportedOnceAndYieldsNothing) {
    testing_support::TempDir dir;
    testing_support::FakePlatform platform;
    platform::FileAssets missing(platform.log, dir.path());
    EXPECT_EQ(missing.openAtlas("TsAtlas"), nullptr);
    EXPECT_EQ(missing.openAtlas("TsAtlas"), nullptr);
    ASSERT_EQ(platform.log.lines.size(), 1u);
    EXPECT_NE(platform.log.lines[0].find("atlas.txt"), std::string::npos);

    writeText(dir.path() / "atlas.txt", "platewise-atlas 1\npages x\n");
    // A new FileAssets is used for the changed directory, so what the first one has already
    // reported cannot hide this failure. Both write to the same log, which makes this the second
    // line.
    platform::FileAssets damaged(platform.log, dir.path());
    EXPECT_EQ(damaged.openAtlas("TsAtlas"), nullptr);
    ASSERT_EQ(platform.log.lines.size(), 2u);
    EXPECT_NE(platform.log.lines[1].find("line 2: bad page count"), std::string::npos)
        << platform.log.lines[1];

    // A page file that is not a picture.
    testing_support::FixtureAtlas fixture;
    fixture.writeFiles(dir.path());
    // Must follow writeFiles, which supplies a good manifest in place of the damaged one. Only the
    // picture of page 0 is spoiled, so the atlas still opens and the failure appears when the page
    // is asked for.
    writeText(dir.path() / "atlas_0.png", "not a picture");
    platform::FileAssets broken(platform.log, dir.path());
    EXPECT_EQ(broken.openAtlas("TsAtlas")->page(0), nullptr);
}

TEST(AtlasStartPages, OnlyASoundListOfPagesOfTheAtlasCounts) {
    struct Case {
        const char* text;
        std::vector<int> pages;
    };
    // One bad entry discards the whole list: with four pages the valid numbers are 0 to 3, so "0
    // 4" gives nothing rather than {0}. An empty result therefore does not tell an empty list from
    // a damaged one.
    const Case cases[] = {
        {"platewise-atlas-start 1\npages 0 1 3\n", {0, 1, 3}},
        {"platewise-atlas-start 1\npages\n", {}},
        {"", {}},
        {"platewise-atlas-start 2\npages 0\n", {}},
        {"platewise-atlas-start 1\npages 0 4\n", {}},  // the atlas has four pages
        {"platewise-atlas-start 1\npages 0 -1\n", {}},
        {"platewise-atlas-start 1\npages 0 x\n", {}},
        {"platewise-atlas 1\npages 0\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::parseStartPages(c.text, 4), c.pages) << c.text;
    }
}

TEST(FileAssets, AnAtlasOpenedEarlyIsTheOneTheGameGets) {
    testing_support::TempDir dir;
    testing_support::FixtureAtlas fixture;
    fixture.writeFiles(dir.path());
    writeText(dir.path() / "atlas_start.txt", "platewise-atlas-start 1\npages 1\n");
    testing_support::FakePlatform platform;
    platform::FileAssets assets(platform.log, dir.path());
    assets.openAtlasEarly();
    const auto atlas = assets.openAtlas("TsAtlas");
    ASSERT_NE(atlas, nullptr);
    const auto page = atlas->page(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width, 32);
    // The first atlas is still held here, so a new one cannot reuse its address and comparing the
    // pointers is enough to tell them apart.
    EXPECT_NE(assets.openAtlas("TsAtlas"), atlas);  // later opens read the files again
    EXPECT_TRUE(platform.log.lines.empty());
}
