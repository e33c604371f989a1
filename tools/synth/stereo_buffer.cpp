/*
 * Pans mono samples, interleaves the two channels and turns note numbers into pitches.
 */
#include "tools/synth/stereo_buffer.h"

#include <cmath>

namespace synth {

void StereoBuffer::addPanned(std::size_t frame, float value, float pan) {
    // Maps pan to 0…π/2: the centre gives each side 0.707, so the squared gains still sum to 1.
    const double angle = (static_cast<double>(pan) + 1.0) * k_Pi / 4.0;
    add(frame, value * static_cast<float>(std::cos(angle)), value * static_cast<float>(std::sin(angle)));
}

std::vector<float> StereoBuffer::interleaved() const {
    std::vector<float> result(2 * frames());
    for (std::size_t i = 0; i < frames(); ++i) {
        result[2 * i] = m_Left[i];
        result[2 * i + 1] = m_Right[i];
    }
    return result;
}

double frequencyOf(double midiNote) {
    // Twelve notes double the pitch: 69 is 440 Hz, 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace synth
