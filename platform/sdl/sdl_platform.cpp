#include "platform/sdl/sdl_platform.h"

#include <stdexcept>
#include <string>

namespace platform {

SdlPlatform::SdlInit::SdlInit() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
}

SdlPlatform::SdlInit::~SdlInit() {
    SDL_Quit();
}

SdlPlatform::SdlPlatform(const Settings& settings)
    : m_Window(std::make_unique<SdlWindow>("Platewise", 1080, 1920, m_Log)),
      m_Preferences(std::make_unique<FilePreferences>(settings.dataDirectory, m_Log)),
      m_PointerInput(std::make_unique<SdlPointerInput>(*m_Window)),
      m_Clips(settings.soundDirectory, m_Log),
      m_AudioDevice(std::make_unique<SdlAudioDevice>(m_Audio, m_Log)),
      m_Services{m_Clock,     m_Log,      *m_Preferences, m_Timing, m_Display,
                 m_UrlOpener, m_Language, m_TextLabels,   m_Audio,  *m_PointerInput} {
    m_Timing.window = m_Window.get();
    m_Timing.limiter = &m_Limiter;
    m_Display.window = m_Window.get();
    m_Services.assets = &m_Assets;
    m_Language.value = settings.languageGiven ? settings.language : preferredSystemLanguage();
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::SdlUrlOpener::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log.warning("cannot open " + url + ": " + SDL_GetError());
}

Language preferredSystemLanguage() {
    Language result = Language::Other;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return result;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        const std::string language = l->language;
        if (language == "ja") {
            result = Language::Japanese;
            break;
        }
        if (language == "en") {
            result = Language::English;
            break;
        }
    }
    SDL_free(locales);
    return result;
}

}  // namespace platform
