#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/advertising/advertising.h"
#include "platform/log/log.h"

namespace platform {

/// The advertising client of a build without an advertising network: it takes every request,
/// shows nothing, never goes on the network and sends nothing anywhere. The first call says so
/// in the log, once.
class NullAdvertisingClient final : public AdvertisingClient {
  public:
    explicit NullAdvertisingClient(Log& log) : m_Log(log) {}

    void initialize(const std::string& applicationId) override;
    BannerView& createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;

  private:
    struct EmptyBanner final : BannerView {
        void load(const AdRequest&) override {}
    };

    void sayUnavailable();

    Log& m_Log;
    bool m_Said = false;
    std::vector<std::unique_ptr<EmptyBanner>> m_Banners;
};

}  // namespace platform
