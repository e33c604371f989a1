#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int k_Rate = 48000;
inline constexpr double k_Pi = 3.14159265358979323846;

/// A stereo sound being made. A looping buffer wraps everything written past its end round to its
/// beginning, so that the tails of the last notes sound under the first ones, as they do when the
/// loop repeats: the loop point is then seamless by construction.
class StereoBuffer {
  public:
    StereoBuffer(std::size_t frames, bool looping)
        : m_Left(frames, 0.0f), m_Right(frames, 0.0f), m_Looping(looping) {}

    std::size_t frames() const { return m_Left.size(); }
    bool looping() const { return m_Looping; }

    void add(std::size_t frame, float left, float right) {
        if (frame >= m_Left.size()) {
            if (!m_Looping) return;
            frame %= m_Left.size();
        }
        m_Left[frame] += left;
        m_Right[frame] += right;
    }
    /// Adds a mono sample placed at `pan` (-1 left … +1 right) with equal power.
    void addPanned(std::size_t frame, float value, float pan);

    std::vector<float>& left() { return m_Left; }
    std::vector<float>& right() { return m_Right; }
    const std::vector<float>& left() const { return m_Left; }
    const std::vector<float>& right() const { return m_Right; }

    /// Interleaved, as the clips are stored.
    std::vector<float> interleaved() const;

  private:
    std::vector<float> m_Left;
    std::vector<float> m_Right;
    bool m_Looping;
};

/// The fixed noise source of the synthesiser: every build makes the same sounds.
class Noise {
  public:
    explicit Noise(unsigned seed) : m_State(seed ? seed : 1u) {}
    /// Uniform in [-1, 1).
    float next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }

  private:
    unsigned m_State;
};

double frequencyOf(double midiNote);
/// Seconds as frames.
inline std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(seconds * k_Rate + 0.5);
}

}  // namespace synth
