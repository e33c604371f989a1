/*
 * Checks which display sizes make the banner component ask for an advertisement, and what it says
 * when no network stands behind it. Each case sets a size on a fake platform and calls Start once.
 * The first test hands the component a client that records its calls and compares the whole list;
 * the second hands it the null client and counts the lines logged.
 */
#include "game/ad_mob.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/advertising/null_advertising.h"
#include "tests/support/fake_platform.h"

namespace {

using testing_support::FakePlatform;

/// Writes down every call the banner's component makes, in order.
class RecordingClient final : public platform::AdvertisingClient {
  public:
    // Shared with each banner this client makes, so a load lands in the same list, after the
    // create that led to it.
    std::vector<std::string> calls;

    void initialize(const std::string& applicationId) override {
        calls.push_back("initialize " + applicationId);
    }
    platform::BannerView& createBanner(const std::string& unitId, platform::BannerSize size,
                                       platform::BannerPosition position) override {
        const bool standard = size == platform::BannerSize::Standard;
        const bool bottom = position == platform::BannerPosition::Bottom;
        calls.push_back("create " + unitId + (standard ? " standard" : " other") +
                        (bottom ? " bottom" : " elsewhere"));
        // Banners are held by pointer, so the reference returned stays valid when the vector
        // grows.
        m_Banners.push_back(std::make_unique<Banner>(calls));
        return *m_Banners.back();
    }

  private:
    struct Banner final : platform::BannerView {
        explicit Banner(std::vector<std::string>& log) : calls(log) {}
        std::vector<std::string>& calls;
        void load(const platform::AdRequest&) override { calls.push_back("load default request"); }
    };
    std::vector<std::unique_ptr<Banner>> m_Banners;
};

const AdIdentifiers k_Identifiers{"app-7", "unit-3"};
// Compared as a whole, so a repeated, missing or misplaced call fails too.
const std::vector<std::string> k_BannerCalls{"initialize app-7", "create unit-3 standard bottom",
                                             "load default request"};

struct Screen {
    int width;
    int height;
    bool banner;
};

}  // namespace

TEST(AdMob, OnlyScreensTallerThanTwoPointZeroFiveTimesTheirWidthGetTheBanner) {
    // The height must exceed 2.05 times the width: 1080 gives 2214 and 1440 gives 2952, both
    // refused, while 2215 passes. A width of 0 would pass that comparison (1920 > 0), so it needs
    // a refusal of its own.
    const Screen screens[] = {
        {1080, 1920, false},                       // the canvas's own shape
        {1080, 2340, true},                        // a tall phone
        {1080, 2214, false},                       // exactly 2.05
        {1440, 2952, false},                       // exactly 2.05 again, at another size
        {1080, 2215, true},                        // a pixel beyond it
        {720, 1600, true},   {1920, 1080, false},  // landscape
        {0, 1920, false},                          // no size yet: no room for anything
        {1080, 0, false},
    };
    for (const Screen& screen : screens) {
        FakePlatform platform;
        platform.display.width = screen.width;
        platform.display.height = screen.height;
        RecordingClient client;
        AdMob(platform.display, client, k_Identifiers).Start();
        // On a refused screen the client must not even be initialized.
        const std::vector<std::string> none;
        EXPECT_EQ(client.calls, screen.banner ? k_BannerCalls : none) << screen.width << "x" << screen.height;
    }
}

TEST(AdMob, WithoutANetworkATallScreenSaysOnceThatNoBannerCanShowAndAShortOneSaysNothing) {
    for (const int height : {2340, 1920}) {
        FakePlatform platform;
        platform.display.height = height;
        platform::NullAdvertisingClient client(platform.log);
        AdMob(platform.display, client, k_Identifiers).Start();
        EXPECT_EQ(platform.log.lines.size(), height == 2340 ? 1u : 0u) << height;
    }
}
