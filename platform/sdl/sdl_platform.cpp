#include "platform/sdl/sdl_platform.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/files/asset_directory.h"
#include "platform/host_services.h"
#include "platform/sdl/program_search.h"
#include "platform/files/shipped_page.h"

namespace platform {

namespace {

bool drawsNowhere(const char* videoDriver) {
    const std::string name = videoDriver ? videoDriver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

}  // namespace

SdlPlatform::SdlInit::SdlInit() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    // With no display SDL falls back to a driver that draws nowhere: the game would run unseen,
    // holding the data directory, until killed. Asked for by name (tests, benchmarks), it is meant.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!(asked && *asked) && drawsNowhere(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on (set DISPLAY or use --headless)");
    }
}

SdlPlatform::SdlInit::~SdlInit() {
    SDL_Quit();
}

namespace {

bool drawsInSoftware(RendererChoice choice, GlRendererProbe& probe) {
    switch (choice) {
        case RendererChoice::Gl:
            return false;
        case RendererChoice::Software:
            return true;
        case RendererChoice::Auto:
            break;
    }
    return probe.softwareGl();
}

}  // namespace

SdlPlatform::SdlPlatform(const Settings& settings)
    : m_GlProbe(settings.renderer == RendererChoice::Auto),
      m_GameClock(settings.gameClock ? *settings.gameClock : m_Clock),
      m_Clips(settings.soundDirectory, m_Log),
      m_EarlyStart(m_Assets, m_Clips),
      m_Window([&] {
          const bool software = drawsInSoftware(settings.renderer, m_GlProbe);
          // The title says when the picture is drawn without the machine's GL.
          return std::make_unique<SdlWindow>(software ? "Platewise (software renderer)" : "Platewise",
                                             k_CanvasWidth, k_CanvasHeight, m_Log, software);
      }()),
      m_Preferences(std::make_unique<FilePreferences>(settings.dataDirectory, m_Log)),
      m_PointerInput(std::make_unique<SdlPointerInput>(*m_Window)),
      m_AudioDevice(std::make_unique<SdlAudioDevice>(m_Audio, m_Log)),
      m_Services(hostServices(m_Log, *m_Preferences, m_Timing, m_Display, m_DeviceRequests, m_Language,
                              m_TextLabels, m_Audio, m_Devices, &m_Assets)
                     .clock(m_GameClock)
                     .pointerInput(settings.gamePointers ? *settings.gamePointers : *m_PointerInput)
                     .keyInput(m_KeyInput)
                     .build()) {
    m_Timing.window = m_Window.get();
    m_Timing.limiter = &m_Limiter;
    m_Display.window = m_Window.get();
    m_Display.fixedWidth = settings.fixedScreenWidth;
    m_Display.fixedHeight = settings.fixedScreenHeight;
    if (settings.fixedScreenWidth > 0 && settings.fixedScreenHeight > 0)
        m_Window->showFixedScreen(settings.fixedScreenWidth, settings.fixedScreenHeight);
    m_Language.value = settings.languageGiven ? settings.language : preferredSystemLanguage();
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::presentFrame(const RenderFrame& frame, const CanvasRect& canvas, float canvasWidth) {
    const bool labelsChanged = m_TextLabels.labels() != m_ShownLabels || !(canvas == m_ShownLabelCanvas) ||
                               canvasWidth != m_ShownCanvasWidth;
    const bool drawn = m_Window->present(
        frame, [&] { drawTextLabels(canvas, canvasWidth); }, labelsChanged);
    if (drawn) {
        m_ShownLabels = m_TextLabels.labels();
        m_ShownLabelCanvas = canvas;
        m_ShownCanvasWidth = canvasWidth;
    }
    return drawn;
}

namespace {

// What SDL hands addresses to on a Linux desktop.
const std::string k_DesktopOpener = "xdg-open";

}  // namespace

void SdlPlatform::DesktopRequests::share(const std::string& text, const std::string& link) {
    const std::string shared = link.empty() ? text : text.empty() ? link : text + " " + link;
    if (SDL_SetClipboardText(shared.c_str()) != 0) {
        log.warning("cannot copy to the clipboard: " + std::string(SDL_GetError()));
        return;
    }
    log.info("copied to the clipboard: " + shared);
}

void SdlPlatform::DesktopRequests::openAddress(const std::string& url) {
    // SDL hands the address to the desktop's opener directly, never through a shell.
    const auto address = browserAddress(url, assetDirectoryCandidates());
    if (!address) {
        log.warning("cannot open " + url + ": no such page among the game's files");
    } else if (!programOnSearchPath(k_DesktopOpener, std::getenv("PATH"))) {
        // SDL starts the opener in a process of its own and cannot tell that it never ran: without
        // this the link would do nothing at all.
        log.warning("cannot open " + *address + ": no program to open it with (" + k_DesktopOpener +
                    " is not installed); open it by hand");
    } else if (SDL_OpenURL(address->c_str()) != 0) {
        log.warning("cannot open " + *address + ": " + SDL_GetError());
    }
}

Language languageOfLocales(const SDL_Locale* locales) {
    // The device speaks its first preferred language; later ones are fallbacks for text the
    // device lacks, which is not the question here.
    if (!locales || !locales->language) return Language::Other;
    const std::string language = locales->language;
    if (language == "ja") return Language::Japanese;
    if (language == "en") return Language::English;
    return Language::Other;
}

Language preferredSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const Language result = languageOfLocales(locales);
    SDL_free(locales);
    return result;
}

}  // namespace platform
