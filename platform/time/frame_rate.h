#pragma once

namespace platform {

/// The game's frames a second, on every backend. Durations in the game are counted in frames, the
/// headless clock pins frame n at n of these, the browser's pacer picks display frames to match and
/// the mix renders one frame's worth of samples per game frame: the desktop, headless and browser
/// runs agree only while they all read this one number.
inline constexpr int k_GameFramesPerSecond = 60;
inline constexpr double k_GameFrameSeconds = 1.0 / k_GameFramesPerSecond;
inline constexpr double k_GameFrameMilliseconds = 1000.0 / k_GameFramesPerSecond;

}  // namespace platform
