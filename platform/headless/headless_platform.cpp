#include "platform/headless/headless_platform.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(const Settings& settings)
    : m_Clock(settings.start),
      m_Preferences(std::make_unique<FilePreferences>(settings.dataDirectory, m_Log)),
      m_Clips(settings.soundDirectory, m_Log),
      m_Services{m_Clock,
                 m_Log,
                 *m_Preferences,
                 m_Timing,
                 m_Display,
                 m_UrlOpener,
                 m_Language,
                 m_TextLabels,
                 m_Audio,
                 m_PointerInput,
                 m_KeyInput,
                 m_Devices.accelerometer,
                 m_Devices.location,
                 m_Devices.cameras,
                 m_Devices.webDownloads} {
    m_Services.assets = &m_Assets;
    m_Display.width = settings.screenWidth;
    m_Display.height = settings.screenHeight;
    m_Language.value = settings.language;
}

HeadlessPlatform::~HeadlessPlatform() = default;

}  // namespace platform
