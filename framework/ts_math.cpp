/*
 * Compares floats with a tolerance relative to the larger magnitude and draws integers from a
 * shared xorshift state.
 */
#include "framework/ts_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessel {

bool TsMath::AlmostSame(float a, float b) {
    // Equal infinities must match here: their difference below is NaN.
    if (a == b) return true;
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

bool TsMath::AlmostSame(TsFloat2 a, TsFloat2 b) {
    return AlmostSame(a.x, b.x) && AlmostSame(a.y, b.y);
}

int TsMath::Random(int min, int max) {
    const std::uint32_t s = s_Random;
    std::uint32_t t = s ^ (s << 13);
    t ^= t >> 17;
    t ^= t << 5;
    s_Random = t;
    const std::uint32_t range = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min) + 1u;
    // Scales the state from before this step to 0..range-1: s = 2^31 with range 6 gives 3.
    const auto high = static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * range) >> 32);
    return static_cast<int>(static_cast<std::uint32_t>(min) + high);
}

}  // namespace Tessel
