#include "game/ad_mob.h"

namespace {

// The canvas is 1080 by 1920, a ratio of about 1.78; a screen well beyond that keeps a margin
// below the fitted canvas where a banner covers nothing of the game.
constexpr double k_BannerRatio = 2.05;

}  // namespace

AdIdentifiers buildAdIdentifiers() {
    return {PLATEWISE_AD_APPLICATION_ID, PLATEWISE_AD_BANNER_UNIT_ID};
}

bool screenTakesBanner(int width, int height) {
    // A screen without a size (no display yet, a window being torn down) has no room for anything.
    if (width <= 0 || height <= 0) return false;
    return static_cast<double>(height) / static_cast<double>(width) > k_BannerRatio;
}

void AdMob::Start() {
    if (!screenTakesBanner(m_Display.screenWidth(), m_Display.screenHeight())) return;
    m_Client.initialize(m_Identifiers.applicationId);
    RequestBanner();
}

void AdMob::RequestBanner() {
    platform::BannerView& banner = m_Client.createBanner(
        m_Identifiers.bannerUnitId, platform::BannerSize::Standard, platform::BannerPosition::Bottom);
    banner.load(platform::AdRequest{});
}
