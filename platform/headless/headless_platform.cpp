#include "platform/headless/headless_platform.h"

#include "platform/services_builder.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(const Settings& settings)
    : m_Clock(settings.start),
      m_Preferences(std::make_unique<FilePreferences>(settings.dataDirectory, m_Log)),
      m_Clips(settings.soundDirectory, m_Log),
      m_Services(ServicesBuilder()
                     .clock(m_Clock)
                     .log(m_Log)
                     .preferences(*m_Preferences)
                     .frameTiming(m_Timing)
                     .display(m_Display)
                     .urlOpener(m_UrlOpener)
                     .systemLanguage(m_Language)
                     .textLabels(m_TextLabels)
                     .audio(m_Audio)
                     .pointerInput(m_PointerInput)
                     .keyInput(m_KeyInput)
                     .absentDevices(m_Devices)
                     .assets(&m_Assets)
                     .build()) {
    m_Display.width = settings.screenWidth;
    m_Display.height = settings.screenHeight;
    m_Language.value = settings.language;
}

HeadlessPlatform::~HeadlessPlatform() = default;

}  // namespace platform
