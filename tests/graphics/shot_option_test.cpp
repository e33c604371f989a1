/*
 * Checks screenshot requests from the command line through to the files on disk. Argument lists go
 * through parseOptions, whose options or exact error text are compared. The run tests pass the
 * parsed options on to runHeadless and check its exit code, and one reads the written pictures
 * back to look at their size and a few pixels.
 */
#include <gtest/gtest.h>

#include "app/headless/headless_runner.h"
#include "app/options.h"
#include "platform/pictures/png_file.h"
#include "tests/support/temp_dir.h"

TEST(ShotOptions, ParsedRepeatedAndCheckedAgainstTheRun) {
    // The path starts after the first colon, so "10:b:c.png" means frame 10 and the file
    // "b:c.png". Frame 10 of 10 is still allowed.
    const auto parsed =
        app::parseOptions({"--headless", "--frames", "10", "--shot", "3:a.png", "--shot", "10:b:c.png"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.options.shots.size(), 2u);
    EXPECT_EQ(parsed.options.shots[0].frame, 3);
    EXPECT_EQ(parsed.options.shots[1].path, "b:c.png");

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "5", "--shot", "6:a.png"},
         "--shot: frame 6 is after the last frame (--frames 5)"},
        {{"--headless", "--frames", "5", "--shot", "0:a.png"},
         "--shot: '0:a.png' is not of the form FRAME:FILE.png with FRAME 1 or more"},
        {{"--headless", "--frames", "5", "--shot", "3:"},
         "--shot: '3:' is not of the form FRAME:FILE.png with FRAME 1 or more"},
        {{"--headless", "--frames", "5", "--shot"}, "--shot needs a value"},
        {{"--shot", "1:a.png"}, "--shot works only with --headless"},
        {{"--check-assets", "--contact-sheet", "x.png"},
         "--check-assets and --contact-sheet: give one of them"},
        {{"--headless", "--frames", "5", "--check-assets"},
         "--check-assets runs on its own, without --headless"},
        {{"--contact-sheet", ""}, "--contact-sheet: the file name is empty"},
    };
    // The last argument names the failing case, so no argument list in the table may be empty.
    for (const Case& c : cases)
        EXPECT_EQ(app::parseOptions(c.args).error, c.error) << c.args.back();

    EXPECT_TRUE(app::parseOptions({"--check-assets"}).options.checkAssets);
    EXPECT_EQ(app::parseOptions({"--contact-sheet", "s.png"}).options.contactSheetPath, "s.png");
}

TEST(ShotOptions, AHeadlessRunWritesThePictureOfTheAskedFrame) {
    testing_support::TempDir dir;
    const auto parsed = app::parseOptions(
        {"--headless", "--frames", "4", "--screen", "120x160", "--clock", "2026-12-22T12:00:00", "--shot",
         "2:" + (dir.path() / "two.png").string(), "--shot", "4:" + (dir.path() / "four.png").string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(app::runHeadless(parsed.options), 0);

    for (const char* name : {"two.png", "four.png"}) {
        platform::RgbaPicture picture;
        std::string error;
        ASSERT_TRUE(platform::readPng(dir.path() / name, picture, error)) << error;
        EXPECT_EQ(picture.width, 120);
        EXPECT_EQ(picture.height, 160);
        // The canvas (90 × 160, centred) shows the opening screen's picture; the bars are black.
        const auto brightness = [&](int x, int y) {
            // Alpha is left out of the sum, so an opaque black pixel counts as 0.
            const auto at = static_cast<std::size_t>((y * 120 + x) * 4);
            return picture.pixels[at] + picture.pixels[at + 1] + picture.pixels[at + 2];
        };
        // A canvas 90 wide centred in 120 leaves bars of 15 pixels, x 0 to 14 and 105 to 119. So x
        // 60 lies on the canvas, and 5 and 115 lie in the bars.
        EXPECT_GT(brightness(60, 80), 0);
        EXPECT_EQ(brightness(5, 80), 0);
        EXPECT_EQ(brightness(115, 80), 0);
    }
}

TEST(ShotOptions, AShotThatCannotBeWrittenFailsTheRun) {
    // The parser accepts a path in a directory that does not exist. The failure comes only when
    // the run writes the picture, and it must reach the caller as exit code 1.
    const auto parsed = app::parseOptions(
        {"--headless", "--frames", "2", "--screen", "30x40", "--shot", "1:/nonexistent-directory/x.png"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(app::runHeadless(parsed.options), 1);
}
