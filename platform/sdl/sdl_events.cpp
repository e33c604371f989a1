/*
 * Reduces an SDL event to the one host event it stands for, without keeping any state, so the
 * caller can pass in every event it polls and ignore None.
 */
#include "platform/sdl/sdl_events.h"

namespace platform {

HostEvent translateEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return HostEvent::Quit;
        case SDL_KEYDOWN:
            return event.key.keysym.sym == SDLK_ESCAPE ? HostEvent::Quit : HostEvent::None;
        // Window events share one type; the kind is in a second field.
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL also sends SDL_QUIT when the last window closes, so one click can give
                    // Quit twice.
                    return HostEvent::Quit;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return HostEvent::FocusGained;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return HostEvent::FocusLost;
                case SDL_WINDOWEVENT_MINIMIZED:
                    return HostEvent::Minimised;
                case SDL_WINDOWEVENT_RESTORED:
                    return HostEvent::Restored;
                default:
                    return HostEvent::None;
            }
        default:
            return HostEvent::None;
    }
}

}  // namespace platform
