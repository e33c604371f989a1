#pragma once

/// How long the device vibrates (milliseconds) for what the player should feel as well as hear.
/// A device without a motor, or with the game's sound off, does nothing; the state never knows.
namespace device_feedback {

/// Each further match of a running chain: a tick, short enough for a chain of ten in a row.
inline constexpr int k_ChainStepMs = 25;
/// The board has filled to the top: one long buzz.
inline constexpr int k_GameOverMs = 300;

}  // namespace device_feedback
