#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/screen/renderer_choice.h"

namespace app {

/// Where the desktop window was, in screen coordinates, while it was not full screen.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

/// What the desktop remembers between starts, beside (never inside) the game's store: the window's
/// place and size, full screen, whether the sound is off, and how the window draws (written only
/// by hand: "renderer gl" or "renderer software"; the game keeps the line).
struct DesktopSettings {
    std::optional<WindowGeometry> window;
    bool fullScreen = false;
    bool muted = false;
    platform::RendererChoice renderer = platform::RendererChoice::Auto;
    bool operator==(const DesktopSettings&) const = default;
};

/// Far more than the few lines the file holds: anything larger is not this game's.
constexpr std::size_t k_DesktopSettingsMaxBytes = 64 * 1024;

/// The settings file in a data directory.
std::filesystem::path desktopSettingsPath(const std::filesystem::path& dataDirectory);

/// The file's text.
std::string formatDesktopSettings(const DesktopSettings& settings);
/// The settings of a file's text; false with `error` naming the line and what is wrong.
bool parseDesktopSettings(const std::string& text, DesktopSettings& settings, std::string& error);

struct DesktopSettingsRead {
    DesktopSettings settings;
    /// Empty when the file was read or was not there; otherwise why the defaults are used.
    std::string warning;
};
/// The settings in `file`: the defaults when there is none, or when it cannot be read (with a
/// warning: a damaged file costs the window its place, nothing more). Only a regular file of at
/// most `k_DesktopSettingsMaxBytes` is read, never through a link, never waiting on a pipe.
DesktopSettingsRead readDesktopSettings(const std::filesystem::path& file);
/// Writes the settings atomically (a temporary file of its own beside it, flushed, then renamed
/// over it); false with `error` when it cannot, or when the name holds anything but a regular file
/// (a link, a pipe, a device), which is left as it is.
bool writeDesktopSettings(const std::filesystem::path& file, const DesktopSettings& settings,
                          std::string& error);

}  // namespace app
