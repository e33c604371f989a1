/*
 * Collects SDL's mouse or finger events between frames and turns them into one pointer state per
 * frame. handleEvent filters and queues them; latchFrame then works through the queue in order of
 * arrival, with latchFingers if touch is supported and latchMouse if not, and leaves the result in
 * m_Frame, which the getters read. An event that would change a button or finger a second time
 * stops the work, and it stays queued with all that follow it. Events therefore have to be handed
 * over before the latchFrame of the frame that should see them.
 */
#include "platform/sdl/sdl_pointer_input.h"

#include <algorithm>

namespace platform {
namespace {

bool hasTouchScreen() {
    return SDL_GetNumTouchDevices() > 0;
}

// SDL's buttons in the order the pointer engine counts them: primary, secondary, middle.
int buttonIndex(Uint8 button) {
    // SDL numbers the middle button 2 and the right one 3, hence the mapping by name. Further
    // buttons give -1, which latchMouse skips.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

TouchType touchTypeOf(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT ? TouchType::Direct
                                                                     : TouchType::Indirect;
}

}  // namespace

SdlPointerInput::SdlPointerInput(const SdlWindow& window)
    : m_Window(window),
      m_Frame({.touch = hasTouchScreen(), .touchPressure = hasTouchScreen(), .multiTouch = true}) {
    // With a touch screen the pointers are fingers; the mouse then stands in for one more, and
    // the mouse events SDL makes up from touches would count every finger twice.
    if (m_Frame.touchSupported()) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }
}

// True means that the event was a pointer event, even if it was dropped here instead of queued.
bool SdlPointerInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The hint set in the constructor has the mouse arrive as finger events, so its own
            // events are surplus.
            if (m_Frame.touchSupported()) return true;
            if (event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                              : event.button.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!m_Frame.touchSupported()) return true;
            break;
        default:
            return false;
    }
    // The queue holds mouse events or finger events, never both. The latch methods rely on it:
    // latchMouse reads whatever is not a motion as a button event.
    m_Pending.push_back(event);
    return true;
}

// Window coordinates can be coarser than pixels on a dense display. With a window of 540 x 960
// over 1080 x 1920 pixels the scale is 2, and the top-left point (0, 0) becomes x = 1, y = 1919. A
// window size of zero leaves the scale at 1 rather than dividing by it.
void SdlPointerInput::toPixels(int windowX, int windowY, float& x, float& y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_Window.window(), &windowWidth, &windowHeight);
    const auto pixelWidth = static_cast<float>(m_Window.pixelWidth());
    const auto pixelHeight = static_cast<float>(m_Window.pixelHeight());
    const float scaleX = windowWidth > 0 ? pixelWidth / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? pixelHeight / static_cast<float>(windowHeight) : 1.0f;
    // The middle of the pointed-at window pixel; rows counted from the bottom.
    x = (static_cast<float>(windowX) + 0.5f) * scaleX;
    y = pixelHeight - (static_cast<float>(windowY) + 0.5f) * scaleY;
}

// SDL gives finger positions as fractions of the window from its top-left: a y of 0.25 at 1920
// pixels high becomes 1440.
void SdlPointerInput::fingerToPixels(float normalisedX, float normalisedY, float& x, float& y) const {
    x = normalisedX * static_cast<float>(m_Window.pixelWidth());
    y = (1.0f - normalisedY) * static_cast<float>(m_Window.pixelHeight());
}

void SdlPointerInput::latchFrame() {
    if (m_Frame.touchSupported()) {
        latchFingers();
    } else {
        latchMouse();
    }
}

void SdlPointerInput::latchMouse() {
    MouseState& state = m_Frame.mouseState();
    // A release shows for one frame, while m_ButtonDown carries over from frame to frame.
    state.released = {};
    std::array<bool, MouseState::k_ButtonNum> changed{};
    while (!m_Pending.empty()) {
        const SDL_Event& e = m_Pending.front();
        if (e.type == SDL_MOUSEMOTION) {
            toPixels(e.motion.x, e.motion.y, m_MouseX, m_MouseY);
        } else {
            const int b = buttonIndex(e.button.button);
            if (b >= 0) {
                const auto i = static_cast<std::size_t>(b);
                // Leaving before the position is taken keeps the pointer where this frame's change
                // happened. Press, release and press in one batch give down, released and down
                // over three frames.
                if (changed[i]) break;  // this button's next change belongs to the next frame
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                toPixels(e.button.x, e.button.y, m_MouseX, m_MouseY);
                // An event that repeats the known state moves the pointer but does not use up the
                // button's change for this frame.
                if (down != m_ButtonDown[i]) {
                    m_ButtonDown[i] = down;
                    state.released[i] = !down;
                    changed[i] = true;
                }
            }
        }
        m_Pending.pop_front();
    }
    state.x = m_MouseX;
    state.y = m_MouseY;
    state.down = m_ButtonDown;
}

// Finger ids are told apart per device, so both must match. The pointer leads into m_Fingers and
// is void once that vector grows or shrinks.
SdlPointerInput::Finger* SdlPointerInput::findFinger(SDL_TouchID device, SDL_FingerID finger) {
    for (Finger& f : m_Fingers) {
        if (f.device == device && f.finger == finger) return &f;
    }
    return nullptr;
}

// The lowest number not in use: with 0 and 2 taken it is 1. An ended touch holds its number until
// the next latch erases it, so no two touches of a frame share one.
int SdlPointerInput::freeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(m_Fingers.begin(), m_Fingers.end(),
                                      [&](const Finger& f) { return f.state.fingerId == id; });
        if (!used) return id;
    }
}

void SdlPointerInput::latchFingers() {
    // Touches that ended were shown for one frame and go now. This must come before the reset to
    // Stationary, which would bring them back to life.
    m_Fingers.erase(std::remove_if(m_Fingers.begin(), m_Fingers.end(),
                                   [](const Finger& f) { return f.state.phase == TouchPhase::Ended; }),
                    m_Fingers.end());
    for (Finger& f : m_Fingers)
        f.state.phase = TouchPhase::Stationary;

    while (!m_Pending.empty()) {
        const SDL_TouchFingerEvent& e = m_Pending.front().tfinger;
        Finger* f = findFinger(e.touchId, e.fingerId);
        const bool changedThisFrame =
            f && (f->state.phase == TouchPhase::Began || f->state.phase == TouchPhase::Ended);
        if (m_Pending.front().type == SDL_FINGERDOWN) {
            if (changedThisFrame) break;
            if (f) {
                // Down again without having come up: end the old touch now, start the new one
                // in the next frame.
                f->state.phase = TouchPhase::Ended;
                // The event stays queued: the next latch erases the old touch first, then finds no
                // finger and adds a new one.
                break;
            }
            Finger added;
            added.device = e.touchId;
            added.finger = e.fingerId;
            added.state.fingerId = freeFingerId();
            added.state.phase = TouchPhase::Began;
            added.state.type = touchTypeOf(e.touchId);
            added.state.pressure = e.pressure;
            fingerToPixels(e.x, e.y, added.state.x, added.state.y);
            m_Fingers.push_back(added);
        } else if (f) {
            const bool up = m_Pending.front().type == SDL_FINGERUP;
            // A tap shorter than a frame shows as Began now and Ended in the next frame.
            if (up && changedThisFrame) break;
            fingerToPixels(e.x, e.y, f->state.x, f->state.y);
            f->state.pressure = e.pressure;
            if (up) {
                // Motion in the frame of the press updates the position but leaves the phase at
                // Began, so the game does not miss the start.
                f->state.phase = TouchPhase::Ended;
            } else if (f->state.phase == TouchPhase::Stationary) {
                f->state.phase = TouchPhase::Moved;
            }
        }
        // Motion or release of a finger that is not in the list is dropped here without effect.
        m_Pending.pop_front();
    }

    std::vector<Touch>& touches = m_Frame.touches();
    touches.clear();
    for (const Finger& f : m_Fingers)
        touches.push_back(f.state);
}

}  // namespace platform
