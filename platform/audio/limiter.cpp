/*
 * Finds for each incoming frame the gain that brings its louder channel down to the ceiling, and
 * applies a smoothed gain to the frame that entered 63 frames earlier. The smallest gain in the
 * window is held, released slowly and averaged over 64 frames. The buffers are rings indexed by a
 * frame count that runs on across calls, so block sizes do not affect the result.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

Limiter::Limiter(float ceiling, float releaseSeconds, int sampleRate)
    : m_Ceiling(ceiling),
      m_Release(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) * static_cast<float>(sampleRate)))) {
    m_Needed.fill(1.0f);
    // Must agree with `m_RampSum`, which starts at 64: the sum is only adjusted by differences, so
    // a mismatch would stay.
    m_Ramp.fill(1.0f);
}

void Limiter::process(float* interleaved, std::size_t frames) {
    constexpr std::size_t L = k_LookAhead;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = interleaved + 2 * f;
        const std::size_t n = m_Written++;
        const std::size_t slot = n % L;

        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        // With a ceiling of 0.8, a peak of 1.6 needs a gain of 0.5.
        const float needed = peak > m_Ceiling ? m_Ceiling / peak : 1.0f;
        m_Needed[slot] = needed;
        m_Delay[2 * slot] = frame[0];
        m_Delay[2 * slot + 1] = frame[1];

        // The smallest gain needed by any frame from the one about to leave to the one just in.
        while (m_MinCount > 0 && m_Needed[m_MinQueue[(m_MinHead + m_MinCount - 1) % L] % L] >= needed)
            --m_MinCount;
        if (m_MinCount == L) {  // cannot happen with a window of L, kept for safety
            m_MinHead = (m_MinHead + 1) % L;
            --m_MinCount;
        }
        m_MinQueue[(m_MinHead + m_MinCount) % L] = n;
        ++m_MinCount;
        while (m_MinQueue[m_MinHead] + L <= n) {
            m_MinHead = (m_MinHead + 1) % L;
            --m_MinCount;
        }
        const float windowMin = m_Needed[m_MinQueue[m_MinHead] % L];

        m_Held = windowMin < m_Held ? windowMin : m_Held + (windowMin - m_Held) * m_Release;
        m_RampSum += static_cast<double>(m_Held) - m_Ramp[slot];
        m_Ramp[slot] = m_Held;

        // The oldest slot, written at n - 63 and overwritten next.
        const std::size_t out = (n + 1) % L;
        const float gain = std::min(static_cast<float>(m_RampSum / L), m_Needed[out]);
        frame[0] = m_Delay[2 * out] * gain;
        frame[1] = m_Delay[2 * out + 1] * gain;
        m_LastGain = gain;
    }
}

}  // namespace platform
