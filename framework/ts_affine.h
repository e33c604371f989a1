#pragma once

#include "framework/ts_vector.h"

namespace Tessel {

/// A 2-by-3 affine matrix: a point (x, y) maps to c0·x + c1·y + c2.
struct TsAffineMatrix {
    TsFloat2 c0{1.0f, 0.0f};
    TsFloat2 c1{0.0f, 1.0f};
    TsFloat2 c2{0.0f, 0.0f};

    TsFloat2 Apply(TsFloat2 p) const { return c0 * p.x + c1 * p.y + c2; }
    friend bool operator==(const TsAffineMatrix&, const TsAffineMatrix&) = default;
};

/// Builders of affine matrices for placing images on the canvas.
class TsAffine {
  public:
    static constexpr TsAffineMatrix Identity{};

    static TsAffineMatrix FromScale(TsFloat2 scale);
    static TsAffineMatrix FromTranslate(TsFloat2 translate);
    static TsAffineMatrix FromTS(TsFloat2 translate, TsFloat2 scale);
    /// Scales, then rotates by `rotate` radians, then moves.
    static TsAffineMatrix FromTRS(TsFloat2 translate, float rotate, TsFloat2 scale);
    /// The matrix that applies `rhs` first and then `lhs`.
    static TsAffineMatrix Mul(const TsAffineMatrix& lhs, const TsAffineMatrix& rhs);
    static TsFloat4x4 ToFloat4x4(const TsAffineMatrix& mtx);
};

}  // namespace Tessel
