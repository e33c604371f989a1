#include "app/trace/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string standardText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The trace must read the same whichever standard library wrote it: the text is held against
// the native library's own shortest form over values of every kind.
TEST(FloatText, MatchesTheStandardShortestForm) {
    const float fixedCases[] = {0.0f,        -0.0f,   1.0f,          -1.0f,           0.5f,      0.1f,
                                1.0f / 3.0f, 100.0f,  1e6f,          1.5e7f,          1e10f,     123456789.0f,
                                1e-5f,       0.0001f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f,  16777216.0f,
                                16777217.0f, 540.0f,  966.0f,        2.0f / 60.0f,    8388608.5f};
    for (const float v : fixedCases)
        EXPECT_EQ(app::shortestFloatText(v), standardText(v)) << standardText(v);

    std::mt19937 random(12345);
    int mismatches = 0;
    for (int i = 0; i < 50000 && mismatches < 10; ++i) {
        const std::uint32_t bits = static_cast<std::uint32_t>(random());
        float v = 0.0f;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        const std::string expected = standardText(v);
        if (app::shortestFloatText(v) != expected) {
            ++mismatches;
            ADD_FAILURE() << "bits " << bits << ": " << app::shortestFloatText(v) << " != " << expected;
        }
    }
    // Powers of two, where the interval that reads back is lopsided, and game-like values.
    for (int e = -149; e <= 127; ++e) {
        const float v = std::ldexp(1.0f, e);
        EXPECT_EQ(app::shortestFloatText(v), standardText(v));
    }
    for (int n = -20000; n <= 20000; ++n) {
        const float v = static_cast<float>(n) / 60.0f;
        EXPECT_EQ(app::shortestFloatText(v), standardText(v));
    }
}

}  // namespace
