#pragma once

#include <cstddef>
#include <vector>

namespace platform {

inline constexpr int k_AudioSampleRate = 48000;
inline constexpr int k_AudioChannels = 2;

/// A sound in memory: interleaved stereo float samples (left, right, …) at k_AudioSampleRate,
/// full scale ±1.
struct AudioClip {
    std::vector<float> samples;

    std::size_t frameCount() const { return samples.size() / k_AudioChannels; }
};

}  // namespace platform
