#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/time/frame_rate.h"

namespace platform {

inline constexpr int k_AudioSampleRate = 48000;
inline constexpr int k_AudioChannels = 2;
/// The mix of one game frame: 800 sample frames at 48 kHz and 60 frames a second.
inline constexpr std::size_t k_AudioFramesPerGameFrame = k_AudioSampleRate / k_GameFramesPerSecond;
static_assert(k_AudioSampleRate % k_GameFramesPerSecond == 0, "a game frame's mix is a whole number of samples");

/// A sound in memory: interleaved stereo 16-bit samples (left, right, …) at k_AudioSampleRate, the
/// sample s standing for s × k_AudioSampleUnit, so full scale is ±1. The game's sounds are 16-bit
/// files, and held so they take half the memory that float samples would.
struct AudioClip {
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const { return samples.size() / k_AudioChannels; }
};

/// The value of one step of a 16-bit sample: 1/32768, a power of two, so that a sample scaled by
/// it, or a gain scaled by it before it meets a sample, rounds exactly as the sample alone would.
inline constexpr float k_AudioSampleUnit = 1.0f / 32768.0f;

/// The 16-bit sample nearest to a float one (halves away from zero), clipped to full scale; a NaN
/// is silence.
inline std::int16_t sampleOfFloat(float value) {
    if (!(value == value)) return 0;
    const float scaled = value * 32768.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32768.0f) return -32768;
    return static_cast<std::int16_t>(std::lround(scaled));
}

/// A clip of interleaved stereo float samples, each made the nearest 16-bit one.
inline AudioClip clipOfFloats(const float* interleaved, std::size_t frames) {
    AudioClip clip;
    clip.samples.resize(frames * k_AudioChannels);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = sampleOfFloat(interleaved[i]);
    return clip;
}

}  // namespace platform
