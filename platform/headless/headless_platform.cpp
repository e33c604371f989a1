/*
 * Builds the headless run's services over this object's own members, then applies the screen size
 * and language from the settings.
 */
#include "platform/headless/headless_platform.h"

#include "platform/host_services.h"

namespace platform {

// Members initialise in declaration order, so the log must stay declared before the preferences
// and clips that take it, and `m_Services` after the parts it is built from.
HeadlessPlatform::HeadlessPlatform(const Settings& settings)
    : m_Clock(settings.start),
      m_Preferences(std::make_unique<FilePreferences>(settings.dataDirectory, m_Log)),
      m_Clips(settings.soundDirectory, m_Log),
      m_Services(hostServices(m_Log, *m_Preferences, m_Timing, m_Display, m_DeviceRequests, m_Language,
                              m_TextLabels, m_Audio, m_Devices, &m_Assets)
                     .clock(m_Clock)
                     .pointerInput(m_PointerInput)
                     .keyInput(m_KeyInput)
                     .build()) {
    m_Display.width = settings.screenWidth;
    m_Display.height = settings.screenHeight;
    m_Language.value = settings.language;
}

HeadlessPlatform::~HeadlessPlatform() = default;

}  // namespace platform
