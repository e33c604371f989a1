/*
 * Turns the `key` and `code` strings of a browser keyboard event into the game's key codes. The
 * keypad is tried first by `code`, then `key` is matched as a printable character, a function key,
 * a named key and finally a modifier. Whatever matches nothing gives an empty result.
 */
#include "platform/web/web_key_input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

// The keypad, told apart from the main keys only by the event's `code`.
std::optional<KeyCode> keypadKey(std::string_view code) {
    constexpr std::string_view k_Prefix = "Numpad";
    if (code.substr(0, k_Prefix.size()) != k_Prefix) return std::nullopt;
    const std::string_view rest = code.substr(k_Prefix.size());
    // Relies on the keypad digits being consecutive in KeyCode: "Numpad7" gives Keypad0 + 7.
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (rest[0] - '0'));
    constexpr std::array<std::pair<std::string_view, KeyCode>, 6> k_Keypad{{
        {"Decimal", KeyCode::KeypadPeriod},
        {"Divide", KeyCode::KeypadDivide},
        {"Multiply", KeyCode::KeypadMultiply},
        {"Subtract", KeyCode::KeypadMinus},
        {"Add", KeyCode::KeypadPlus},
        {"Enter", KeyCode::KeypadEnter},
    }};
    for (const auto& [name, key] : k_Keypad) {
        if (rest == name) return key;
    }
    // The caller then goes on to judge the key by its `key` string.
    return std::nullopt;
}

}  // namespace

std::optional<KeyCode> keyCodeOfWebKey(std::string_view key, std::string_view code) {
    // Has to come first: a keypad 7 also has the `key` "7" and would otherwise pass for the main
    // key.
    if (auto keypad = keypadKey(code)) return keypad;
    // Printable keys carry their ASCII code, letters in lower case.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 128) {
        char c = key[0];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto k = static_cast<KeyCode>(c);
        // Only characters that `nameOf` knows are let through.
        if (k != KeyCode::None && nameOf(k)) return k;
        return std::nullopt;
    }
    // "F5" gives F1 + 4. "F13" is out of range and "Fn" stops at the letter, so both give nothing.
    // A lone "F" was already handled as a printable key.
    if (key.size() >= 2 && key[0] == 'F' && key.size() <= 3) {
        int n = 0;
        for (const char c : key.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
        return std::nullopt;
    }
    constexpr std::array<std::pair<std::string_view, KeyCode>, 14> k_Named{{
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Enter", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Delete", KeyCode::Delete},
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {"Insert", KeyCode::Insert},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"PageUp", KeyCode::PageUp},
        {"PageDown", KeyCode::PageDown},
    }};
    for (const auto& [name, k] : k_Named) {
        if (key == name) return k;
    }
    // The side comes from `code`; anything but the right-hand name, an empty `code` included,
    // counts as left.
    if (key == "Shift") return code == "ShiftRight" ? KeyCode::RightShift : KeyCode::LeftShift;
    if (key == "Control") return code == "ControlRight" ? KeyCode::RightControl : KeyCode::LeftControl;
    if (key == "Alt") return code == "AltRight" ? KeyCode::RightAlt : KeyCode::LeftAlt;
    if (key == "CapsLock") return KeyCode::CapsLock;
    return std::nullopt;
}

}  // namespace platform
