#pragma once

#include <optional>

#include "framework/ts_sound.h"
#include "tools/synth/stereo_buffer.h"

namespace synth {

/// Loudness of the clips as stored. The game plays music at +40 dB (track and master at +20 dB)
/// and effects at +25 dB; the mixer's reference takes 30 dB away. Music stored at -37 dBFS RMS
/// thus plays at about -27 dBFS, well under the effects, whose peaks (stored at -2 … -10 dBFS)
/// play at -7 … -15 dBFS.
inline constexpr double k_MusicRmsDb = -37.0;

/// The three seamless loops: the playing tune, the menu tune and the danger tune.
StereoBuffer playingTune();
StereoBuffer menuTune();
StereoBuffer dangerTune();

/// The samples of a catalogue sound, or none when it has no recipe yet.
std::optional<StereoBuffer> synthesise(const Tessel::TsSound& sound);

}  // namespace synth
