/*
 * Plain value types for coordinates and matrices, zero unless set; where == is defined, it
 * compares components exactly, without tolerance.
 */
#pragma once

namespace Tessel {

struct TsFloat2 {
    float x = 0.0f;
    float y = 0.0f;

    friend TsFloat2 operator+(TsFloat2 a, TsFloat2 b) { return {a.x + b.x, a.y + b.y}; }
    friend TsFloat2 operator*(TsFloat2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(TsFloat2 a, TsFloat2 b) = default;
};

struct TsFloat3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(TsFloat3 a, TsFloat3 b) = default;
};

struct TsInt2 {
    int x = 0;
    int y = 0;

    friend bool operator==(TsInt2 a, TsInt2 b) = default;
};

/// A 4-by-4 matrix stored as four columns of four floats.
struct TsFloat4x4 {
    // The first index picks the column: c[3][1] is the second float of the fourth column.
    float c[4][4] = {};
};

}  // namespace Tessel
