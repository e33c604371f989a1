#pragma once

#include <cstddef>

#include "tools/synth/stereo_buffer.h"

namespace synth {

/// The soft timbres the game's sounds are made of. Each adds one note to a buffer, starting at
/// frame `start`, with peak amplitude about `amp` and placed at `pan`; every note begins and ends
/// at zero, so none clicks.

/// A frequency-modulated bell: a bright strike that mellows as it rings. `ratio` 3.5 rings like
/// a bell, 1 like a soft electric piano.
void bell(StereoBuffer& out, std::size_t start, double freq, double decay, float amp, float pan,
          double ratio = 3.5, double index = 2.0);
/// A wooden bar struck with a soft mallet: a few inharmonic modes, the upper ones dying fast.
void marimba(StereoBuffer& out, std::size_t start, double freq, float amp, float pan);
/// A plucked string (Karplus-Strong), damped after `length` seconds.
void pluck(StereoBuffer& out, std::size_t start, double freq, double length, float amp, float pan,
           unsigned seed, double brightness = 0.5);
/// A gentle pad of detuned sines with slow attack and release; `length` is the held time.
void pad(StereoBuffer& out, std::size_t start, double freq, double length, float amp, double attack = 0.4,
         double release = 0.9);
/// A soft, round kick drum.
void kick(StereoBuffer& out, std::size_t start, float amp);
/// A light shaker: a short puff of high noise.
void shaker(StereoBuffer& out, std::size_t start, float amp, float pan, unsigned seed, double decay = 0.025);
/// A sine whose pitch glides from `from` to `to` Hz over `length` seconds, with a soft envelope.
void glide(StereoBuffer& out, std::size_t start, double from, double to, double length, float amp, float pan,
           double vibrato = 0.0);

/// A small stereo room (parallel combs into all-passes) added under the dry sound with `wet`.
/// On a looping buffer the room runs through the loop twice and keeps the second pass, so the
/// reverberation across the loop point is continuous too.
void addRoom(StereoBuffer& buffer, float wet, float size = 0.8f);

/// Scales the buffer so that its peak is `peakDb` dBFS; returns the gain applied.
float normalisePeak(StereoBuffer& buffer, double peakDb);
/// Scales the buffer so that its RMS over both channels is `rmsDb` dBFS; returns the gain applied.
float normaliseRms(StereoBuffer& buffer, double rmsDb);

}  // namespace synth
