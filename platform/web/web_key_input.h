#pragma once

#include <optional>
#include <string_view>

#include "platform/input/latched_key_input.h"

namespace platform {

/// The key that a KeyboardEvent's `key` (and, for the keypad, its `code`) stands for; none for
/// keys the game's enumeration lacks.
std::optional<KeyCode> keyCodeOfWebKey(std::string_view key, std::string_view code);

/// The page's keyboard events, latched frame by frame as on the desktop. The page has no
/// on-screen keyboard of its own.
using WebKeyInput = LatchedKeyInput;

}  // namespace platform
