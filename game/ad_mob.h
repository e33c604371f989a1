#pragma once

#include <string>
#include <utility>

#include "platform/advertising/advertising.h"
#include "platform/screen/display.h"

/// The two identifiers the advertising service issued for this game.
struct AdIdentifiers {
    std::string applicationId;
    std::string bannerUnitId;
};

/// The identifiers this build was made with (PLATEWISE_AD_APPLICATION_ID and
/// PLATEWISE_AD_BANNER_UNIT_ID).
AdIdentifiers buildAdIdentifiers();

/// The advertising banner: a component of its own beside the game, which knows nothing of it.
/// It decides once, when started, from the shape of the screen; only a screen tall enough to
/// leave room below the canvas gets a banner, so that the banner never covers the game.
class AdMob {
  public:
    AdMob(const platform::Display& display, platform::AdvertisingClient& client,
          AdIdentifiers identifiers = buildAdIdentifiers())
        : m_Display(display), m_Client(client), m_Identifiers(std::move(identifiers)) {}

    /// Run once, as the game starts. A later change of the screen's shape changes nothing: the
    /// banner, once asked for, stays for the life of the application.
    void Start();
    /// Asks for one banner of standard size at the bottom of the screen, loaded with the default
    /// request. Whether an advertisement ever arrives is not watched.
    void RequestBanner();

  private:
    const platform::Display& m_Display;
    platform::AdvertisingClient& m_Client;
    AdIdentifiers m_Identifiers;
};

/// Whether a screen of `width` by `height` pixels has room for a banner below the canvas.
bool screenTakesBanner(int width, int height);
