#pragma once

#include <cstddef>

namespace platform {

/// One reading of the accelerometer, in units of g along the device's axes.
struct AccelerationSample {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    /// Seconds the reading covers.
    float deltaTime = 0.0f;
};

/// The accelerometer's readings collected since the previous frame, oldest first. A machine
/// without one reports none.
class AccelerationInput {
  public:
    virtual ~AccelerationInput() = default;
    virtual std::size_t sampleCount() const = 0;
    virtual AccelerationSample sample(std::size_t index) const = 0;
};

}  // namespace platform
