#include "platform/web/web_platform.h"

#include "platform/host_services.h"
#include "platform/web/web_bridge.h"

namespace platform {

WebPlatform::WebPlatform(const Settings& settings)
    : m_Log(settings.test),
      m_TestClock(settings.start),
      m_Preferences(
          settings.test ? WebPreferences::Backing::MemoryOnly : WebPreferences::Backing::BrowserStorage,
          m_Log, settings.language),
      m_Assets(settings.atlasManifest, m_Log),
      m_DeviceRequests(m_Log, settings.test),
      m_Audio(settings.clips ? *settings.clips : m_NoClips),
      m_Services(
          hostServices(m_Log, m_Preferences, m_Timing, m_Display, m_DeviceRequests, m_Language, m_TextLabels,
                       m_Audio, m_Devices, &m_Assets)
              .clock(settings.test ? static_cast<Clock&>(m_TestClock) : m_SystemClock)
              .pointerInput(settings.test ? static_cast<PointerInput&>(m_ReplayPointers) : m_PointerInput)
              .keyInput(settings.test ? static_cast<KeyInput&>(m_NoKeys) : m_KeyInput)
              .build()) {
    m_Display.width = settings.screenWidth;
    m_Display.height = settings.screenHeight;
    m_Language.value = settings.language;
}

void WebPlatform::PageRequests::vibrate(int milliseconds) {
    // The page counts the wish in a test run too, and vibrates only where the device can and the
    // game's sound plays; nothing reaches the log, so the trace is the same with or without it.
    pw_vibrate(milliseconds);
}

void WebPlatform::PageRequests::share(const std::string& text, const std::string& link) {
    if (test) return;
    pw_share(text.c_str(), link.c_str());
}

void WebPlatform::PageRequests::openAddress(const std::string& url) {
    // A test run opens nothing, as the headless runner does; it says what it would have opened.
    log.info("open URL: " + url);
    if (test) return;
    // An address without a scheme names a page shipped beside the game, relative to this page.
    pw_open_url(url.c_str());
}

Language languageOfTag(const std::string& tag) {
    const std::string primary = tag.substr(0, tag.find_first_of("-_"));
    if (primary == "ja") return Language::Japanese;
    if (primary == "en") return Language::English;
    return Language::Other;
}

}  // namespace platform
