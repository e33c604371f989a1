#pragma once

namespace Tessel {

struct TsFloat2 {
    float x = 0.0f;
    float y = 0.0f;

    friend TsFloat2 operator+(TsFloat2 a, TsFloat2 b) { return {a.x + b.x, a.y + b.y}; }
    friend TsFloat2 operator*(TsFloat2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(TsFloat2 a, TsFloat2 b) = default;
};

/// A 4-by-4 matrix stored as four columns of four floats.
struct TsFloat4x4 {
    float c[4][4] = {};
};

}  // namespace Tessel
