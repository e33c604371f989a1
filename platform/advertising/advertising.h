#pragma once

#include <string>

namespace platform {

/// The sizes of banner the game can ask for; the client turns each into its own pixels.
enum class BannerSize { Standard };

/// Where on the device screen a banner sits.
enum class BannerPosition { Bottom };

/// A request for an advertisement. The game only ever sends the default one: no targeting, no
/// extras, nothing about the player.
struct AdRequest {};

/// One banner on the screen, owned by the client that made it and kept as long as the client.
class BannerView {
  public:
    virtual ~BannerView() = default;
    /// Asks for an advertisement to show; what comes of it is the client's affair.
    virtual void load(const AdRequest& request) = 0;
};

/// A mobile banner-advertising client.
class AdvertisingClient {
  public:
    virtual ~AdvertisingClient() = default;
    virtual void initialize(const std::string& applicationId) = 0;
    virtual BannerView& createBanner(const std::string& unitId, BannerSize size, BannerPosition position) = 0;
};

}  // namespace platform
