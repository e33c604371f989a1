#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace testing_support {

/// A clip holding one constant value on both channels: its level in the mix is easy to read. The
/// value is held as the nearest 16-bit sample; a multiple of 1/32768 is held exactly.
inline std::shared_ptr<const platform::AudioClip> constantClip(std::size_t frames, float value) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->samples.assign(frames * 2, platform::sampleOfFloat(value));
    return clip;
}

/// A sine clip of `frequency` Hz and peak `amplitude`.
inline std::shared_ptr<const platform::AudioClip> sineClip(std::size_t frames, double frequency,
                                                           float amplitude) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v =
            amplitude * static_cast<float>(std::sin(2.0 * 3.14159265358979 * frequency * i / 48000.0));
        clip->samples[2 * i] = platform::sampleOfFloat(v);
        clip->samples[2 * i + 1] = platform::sampleOfFloat(v);
    }
    return clip;
}

/// The clip's samples as the mixer hears them.
inline std::vector<float> floatsOf(const platform::AudioClip& clip) {
    std::vector<float> result(clip.samples.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<float>(clip.samples[i]) * platform::k_AudioSampleUnit;
    return result;
}

inline float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::fmax(peak, std::fabs(s));
    return peak;
}

inline double rmsOf(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline double decibelOf(double linear) {
    return 20.0 * std::log10(linear);
}

}  // namespace testing_support
