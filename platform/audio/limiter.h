#pragma once

#include <array>
#include <cstddef>

namespace platform {

/// The mix's last stage: a look-ahead peak limiter on both channels together. The output never
/// exceeds the ceiling; the gain falls smoothly over the look-ahead before a peak, so that it
/// neither clicks nor clips, and recovers slowly afterwards. The signal is delayed by
/// k_LookAhead - 1 frames.
class Limiter {
  public:
    static constexpr std::size_t k_LookAhead = 64;

    /// `ceiling` in linear full scale; `releaseSeconds` the time constant of the recovery.
    explicit Limiter(float ceiling, float releaseSeconds = 0.15f, int sampleRate = 48000);

    /// Limits interleaved stereo frames in place.
    void process(float* interleaved, std::size_t frames);

    float ceiling() const { return m_Ceiling; }
    /// The gain applied to the last frame that came out (1 when idle).
    float currentGain() const { return m_LastGain; }

  private:
    float m_Ceiling;
    float m_Release;

    // The frames waiting to come out.
    std::array<float, 2 * k_LookAhead> m_Delay{};
    // The gain each waiting frame needs, with a monotonic queue of the smallest ones to come.
    std::array<float, k_LookAhead> m_Needed{};
    std::array<std::size_t, k_LookAhead> m_MinQueue{};
    std::size_t m_MinHead = 0;
    std::size_t m_MinCount = 0;
    // The running average that turns steps of the needed gain into ramps.
    std::array<float, k_LookAhead> m_Ramp{};
    double m_RampSum = k_LookAhead;
    float m_Held = 1.0f;
    std::size_t m_Written = 0;
    float m_LastGain = 1.0f;
};

}  // namespace platform
