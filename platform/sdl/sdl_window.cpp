#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

SDL_Point SdlWindow::defaultSize(int canvasWidth, int canvasHeight) {
    // About four fifths of the usable screen height, in the canvas's shape.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(480, usable.h * 4 / 5);
    return {height * canvasWidth / canvasHeight, height};
}

SdlWindow::SdlWindow(const std::string& title, int canvasWidth, int canvasHeight, Log& log, bool software) {
    if (software) {
        // Left to itself SDL makes a hidden GL context to decide how to back the window's surface,
        // which loads the whole GL stack this renderer is chosen to do without.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    const SDL_Point size = defaultSize(canvasWidth, canvasHeight);
    const int width = size.x;
    const int height = size.y;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, canvasWidth / 8, canvasHeight / 8);
    if (!software) {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    m_Software = software || !m_Renderer;
    if (!m_Renderer) {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_Renderer) {
        SDL_DestroyWindow(m_Window);
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    m_FrameRenderer = std::make_unique<SdlFrameRenderer>(m_Renderer, log, SdlFrameRenderer::Buffer::Window);
    SDL_AddEventWatch(&SdlWindow::watchEvent, this);
}

SdlWindow::~SdlWindow() {
    SDL_DelEventWatch(&SdlWindow::watchEvent, this);
    m_FrameRenderer.reset();
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
}

int SdlWindow::pixelWidth() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return h;
}

void SdlWindow::setVSync(bool on) {
    SDL_RenderSetVSync(m_Renderer, on ? 1 : 0);
}

SDL_Rect SdlWindow::windowedPlace() const {
    if (m_FullScreen) return m_WindowedPlace;
    SDL_Rect place{0, 0, 0, 0};
    SDL_GetWindowPosition(m_Window, &place.x, &place.y);
    SDL_GetWindowSize(m_Window, &place.w, &place.h);
    // SDL reports where the window's inside is but places the window manager's frame where it
    // is asked to: kept as the frame's place, the window comes back where it was rather than one
    // title bar lower at every start.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) == 0) {
        place.x -= left;
        place.y -= top;
    }
    return place;
}

void SdlWindow::restorePlace(const SDL_Rect& place) {
    // A display unplugged since the last start would leave the window out of sight.
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&bounds, &place, &overlap) &&
            overlap.w >= 32 && overlap.h >= 32) {
            SDL_SetWindowSize(m_Window, place.w, place.h);
            SDL_SetWindowPosition(m_Window, place.x, place.y);
            return;
        }
    }
}

void SdlWindow::setFullScreen(bool on) {
    if (on == m_FullScreen) return;
    if (on) m_WindowedPlace = windowedPlace();
    if (SDL_SetWindowFullscreen(m_Window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    m_FullScreen = on;
}

void SdlWindow::showFixedScreen(int width, int height) {
    SDL_RenderSetLogicalSize(m_Renderer, width, height);
}

bool SdlWindow::minimised() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

int SdlWindow::watchEvent(void* window, SDL_Event* event) {
    auto* self = static_cast<SdlWindow*>(window);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        self->m_Exposed = true;
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->m_Window)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                self->m_Exposed = true;
                break;
            default:
                break;
        }
    }
    return 1;
}

bool SdlWindow::present(const RenderFrame& frame, const std::function<void()>& drawContents,
                        bool contentsChanged) {
    // Most frames of a screen at rest show what the last one showed: drawing them again would
    // only spend the processor (and, on a software GL, most of the machine's).
    if (!contentsChanged && !m_Exposed && m_FrameRenderer->shows(frame)) return false;
    m_Exposed = false;
    // The frame is drawn straight into the window's back buffer; for the one frame after a
    // resize, before the game has seen the new size, a frame buffer is stretched to fit.
    m_FrameRenderer->render(frame);
    m_FrameRenderer->show();
    if (drawContents) drawContents();
    SDL_RenderPresent(m_Renderer);
    return true;
}

}  // namespace platform
