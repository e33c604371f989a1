/*
 * Turns SDL's keyboard events into the game's key codes. observeEvent lets through first presses
 * and releases, has keyCodeOf translate the symbol and queues the result in the base class; a key
 * without a code goes no further. keyCodeOf keeps no state: it tries the ASCII range, then two
 * runs of consecutive symbols, then single cases.
 */
#include "platform/sdl/sdl_key_input.h"

#include <algorithm>

namespace platform {
std::optional<KeyCode> keyCodeOf(SDL_Keycode symbol) {
    // Printable keys share their ASCII codes with SDL's symbols.
    if (symbol >= 0 && symbol < 128) {
        const auto key = static_cast<KeyCode>(symbol);
        // The cast can yield a number that no key has, so a value must have a name to get out.
        // None is refused by itself, or it would pass for a real key.
        if (nameOf(key) && key != KeyCode::None) return key;
        return std::nullopt;
    }
    // Goes by the distance from the first key, so both enumerations must keep these keys in one
    // unbroken run: F5 is 4 past SDLK_F1 and becomes KeyCode::F1 + 4.
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (symbol - SDLK_F1));
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (symbol - SDLK_KP_1));
    switch (symbol) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        // SDL numbers keypad 0 after keypad 9, so it cannot join the run from 1 to 9 above.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_AC_BACK:
            return KeyCode::Back;
        default:
            return std::nullopt;
    }
}

void SdlKeyInput::observeEvent(const SDL_Event& event) {
    // SDL_Event is a union: its key member may be read for these two types only.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    // A held key repeats its press; it is still one press.
    if (event.key.repeat != 0) return;
    const std::optional<KeyCode> key = keyCodeOf(event.key.keysym.sym);
    if (key) queue(*key, event.type == SDL_KEYDOWN);
}

}  // namespace platform
