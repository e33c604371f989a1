#pragma once

#include <string>

namespace platform {

/// What the game may ask of the device it runs on. Every request is a wish, not a command: a
/// device without the means (no vibration motor, no share sheet) or a run without a device
/// (headless, the tests) does nothing, which is what these defaults do. Nothing here reaches the
/// game's state, so a replay plays the same whatever the device did.
class DeviceRequests {
  public:
    virtual ~DeviceRequests() = default;
    /// A short vibration, in milliseconds.
    virtual void vibrate(int milliseconds) { (void)milliseconds; }
    /// Offers `text` and `link` to the player's share sheet (or the clipboard where there is none).
    virtual void share(const std::string& text, const std::string& link) {
        (void)text;
        (void)link;
    }
    /// Opens a web address in the player's browser. Never goes through a shell.
    virtual void openAddress(const std::string& url) { (void)url; }
};

}  // namespace platform
