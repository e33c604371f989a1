#pragma once

#include <cstdint>

#include "framework/ts_vector.h"

namespace Tessel {

/// Tolerant float comparison and the framework's one random-number generator.
class TsMath {
  public:
    /// The shared xorshift state. Every run starts from the same value, so the same calls draw the
    /// same numbers.
    static constexpr std::uint32_t k_InitialRandomState = 0xD12310CDu;
    static inline std::uint32_t s_Random = k_InitialRandomState;

    static bool AlmostSame(float a, float b);
    static bool AlmostSame(TsFloat2 a, TsFloat2 b);

    /// A uniformly drawn integer from min to max, both included. Advances the shared state once,
    /// even when min equals max.
    static int Random(int min, int max);
};

}  // namespace Tessel
