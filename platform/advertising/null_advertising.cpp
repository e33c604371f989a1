#include "platform/advertising/null_advertising.h"

namespace platform {

void NullAdvertisingClient::initialize(const std::string&) {
    sayUnavailable();
}

BannerView& NullAdvertisingClient::createBanner(const std::string&, BannerSize, BannerPosition) {
    sayUnavailable();
    // A banner stays for the client's life, so a reference to it never dangles.
    m_Banners.push_back(std::make_unique<EmptyBanner>());
    return *m_Banners.back();
}

void NullAdvertisingClient::sayUnavailable() {
    if (m_Said) return;
    m_Said = true;
    m_Log.info("no advertising is available in this build: the banner stays empty");
}

}  // namespace platform
