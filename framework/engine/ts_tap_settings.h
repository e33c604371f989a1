#pragma once

#include <cstddef>
#include <string>

#include "framework/engine/ts_pointer_trace.h"

namespace Tessel::Engine {

/// How short and how still a press must be to count as a tap. Both bounds are inclusive.
struct TsTapSettings {
    /// Canvas units.
    float MaxDistance = 0.0f;
    /// Seconds.
    float MaxDuration = 0.0f;

    static const TsTapSettings Default;

    constexpr TsTapSettings() = default;
    constexpr TsTapSettings(float maxDistance, float maxDuration)
        : MaxDistance(maxDistance), MaxDuration(maxDuration) {}

    bool IsTap(const TsPointerTrace& trace) const {
        return trace.Duration <= MaxDuration && trace.Distance <= MaxDistance;
    }
    std::size_t Hash() const;
    std::string ToString() const;

    friend bool operator==(const TsTapSettings& a, const TsTapSettings& b) {
        return a.MaxDistance == b.MaxDistance && a.MaxDuration == b.MaxDuration;
    }
};

}  // namespace Tessel::Engine
