#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pictures/file_assets.h"
#include "platform/pictures/page_residency.h"
#include "tests/support/atlas_files_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/temp_dir.h"

namespace {

/// Textures that decode through the atlas and only remember what was made and let go; told to,
/// they fail, or take their time as a browser does.
struct RecordingTextures final : platform::PageTextures {
    std::vector<std::string> calls;
    Load answer = Load::Ready;
    Load loadPage(platform::Atlas& atlas, int index) override {
        const auto pixels = atlas.page(index);
        calls.push_back("up " + std::to_string(index) + " " + std::to_string(pixels ? pixels->width : 0));
        return pixels ? answer : Load::Failed;
    }
    void releasePage(int index) override { calls.push_back("down " + std::to_string(index)); }
};

/// Runs `frames` frames that each draw from `pages`.
void drawFrames(platform::PageResidency& residency, const std::vector<int>& pages, int frames) {
    for (int i = 0; i < frames; ++i) {
        residency.require(pages);
        residency.endFrame();
    }
}

}  // namespace

TEST(PageResidency, APageIsATextureWhileFramesDrawFromItAndComesBackWhenNeededAgain) {
    auto atlas = std::make_shared<testing_support::FixtureAtlas>();
    RecordingTextures textures;
    platform::PageResidency residency(textures, 10);
    residency.useAtlas(atlas);

    drawFrames(residency, {0, 1, 0}, 1);
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 0 128", "up 1 32"}));
    EXPECT_EQ(atlas->pageLoads, 2);

    // Page 0 keeps being drawn; page 1 is let go once it has been idle for ten frames, not before.
    drawFrames(residency, {0}, 9);
    EXPECT_TRUE(residency.resident(1));
    drawFrames(residency, {0}, 1);
    EXPECT_FALSE(residency.resident(1));
    EXPECT_TRUE(residency.resident(0));
    EXPECT_EQ(textures.calls.back(), "down 1");

    // Needed again, it is decoded and made a texture again.
    drawFrames(residency, {1}, 1);
    EXPECT_TRUE(residency.resident(1));
    EXPECT_EQ(textures.calls.back(), "up 1 32");
    EXPECT_EQ(atlas->pageLoads, 3);

    // Another atlas: every texture of the first goes.
    textures.calls.clear();
    residency.useAtlas(std::make_shared<testing_support::FixtureAtlas>());
    EXPECT_EQ(residency.residentCount(), 0);
    EXPECT_EQ(textures.calls.size(), 2u);
}

TEST(PageResidency, APageThatCannotBeMadeATextureIsNotTriedEveryFrame) {
    auto atlas = std::make_shared<testing_support::FixtureAtlas>();
    RecordingTextures textures;
    textures.answer = RecordingTextures::Load::Failed;
    platform::PageResidency residency(textures, 10);
    residency.useAtlas(atlas);
    drawFrames(residency, {0, 7, -1}, 5);  // 7 and -1 are no pages of this atlas
    EXPECT_FALSE(residency.resident(0));
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 0 128"}));
    EXPECT_EQ(atlas->pageLoads, 1);
}

TEST(FileAtlas, PrefetchedPagesDecodeInTheBackgroundAndAreHeldOnlyUntilTaken) {
    testing_support::AtlasFilesWithoutPage1 files;
    auto& platform = files.platform;
    const auto atlas = files.assets->openAtlas("TsAtlas");
    ASSERT_NE(atlas, nullptr);

    atlas->prefetch(0);
    atlas->prefetch(1);
    atlas->prefetch(0);  // already under way
    atlas->prefetch(9);
    std::weak_ptr<const platform::AtlasPage> taken = atlas->page(0);
    // Nobody holds the pixels now: the atlas kept no copy.
    EXPECT_TRUE(taken.expired());
    const auto again = atlas->page(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->rgba[16 * 4 + 1], 255);  // the first pixel of "img67_0"

    // A page that failed in the background is reported by the call that takes it, once.
    EXPECT_TRUE(platform.log.lines.empty());
    EXPECT_EQ(atlas->page(1), nullptr);
    atlas->prefetch(1);
    EXPECT_EQ(atlas->page(1), nullptr);
    ASSERT_EQ(platform.log.lines.size(), 1u);
    EXPECT_NE(platform.log.lines[0].find("atlas_1.png"), std::string::npos) << platform.log.lines[0];
}

TEST(PageResidency, APageOnItsWayIsAskedForAgainUntilItIsThere) {
    auto atlas = std::make_shared<testing_support::FixtureAtlas>();
    RecordingTextures textures;
    textures.answer = RecordingTextures::Load::Pending;
    platform::PageResidency residency(textures, 10);
    residency.useAtlas(atlas);
    drawFrames(residency, {1}, 2);
    EXPECT_FALSE(residency.resident(1));
    textures.answer = RecordingTextures::Load::Ready;
    drawFrames(residency, {1}, 1);
    EXPECT_TRUE(residency.resident(1));
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 1 32", "up 1 32", "up 1 32"}));

    // One still on its way when it is no longer wanted is let go all the same.
    textures.answer = RecordingTextures::Load::Pending;
    textures.calls.clear();
    drawFrames(residency, {0}, 1);
    drawFrames(residency, {}, 10);
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 0 128", "down 1", "down 0"}));
}

TEST(PageResidency, LeavingAScreenLetsItsPagesGoBeforeTheNextScreensAreMade) {
    auto atlas = std::make_shared<testing_support::FixtureAtlas>();
    RecordingTextures textures;
    platform::PageResidency residency(textures, 300, platform::PageResidency::LeftScreen::LetGo);
    residency.useAtlas(atlas);
    drawFrames(residency, {0}, 3);
    drawFrames(residency, {}, 1);  // a frame that draws nothing, between two screens
    // Another screen: nothing it draws from was drawn the frame before, so page 0 goes first.
    drawFrames(residency, {1}, 2);
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 0 128", "down 0", "up 1 32"}));
    // A frame that still draws from page 1 and needs page 0 too (a rare picture of the same
    // screen) keeps page 1; back to page 1 alone, page 0 stays for later.
    textures.calls.clear();
    drawFrames(residency, {1, 0}, 1);
    drawFrames(residency, {1}, 5);
    drawFrames(residency, {1, 0}, 1);
    EXPECT_EQ(textures.calls, (std::vector<std::string>{"up 0 128"}));
}
