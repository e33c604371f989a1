/*
 * Builds and combines affine matrices stored as columns: c0 and c1 are where the x and y unit
 * vectors land, and c2 is the translation.
 */
#include "framework/ts_affine.h"

#include <cmath>

namespace Tessel {

TsAffineMatrix TsAffine::FromScale(TsFloat2 s) {
    return {{s.x, 0.0f}, {0.0f, s.y}, {0.0f, 0.0f}};
}

TsAffineMatrix TsAffine::FromTranslate(TsFloat2 t) {
    return {{1.0f, 0.0f}, {0.0f, 1.0f}, t};
}

TsAffineMatrix TsAffine::FromTS(TsFloat2 t, TsFloat2 s) {
    return {{s.x, 0.0f}, {0.0f, s.y}, t};
}

TsAffineMatrix TsAffine::FromTRS(TsFloat2 t, float r, TsFloat2 s) {
    const float c = std::cos(r);
    const float n = std::sin(r);
    // This is the rotation times the scale, worked out by hand. With a quarter turn and scale (2,
    // 3), c0 is about (0, 2) and c1 about (-3, 0), so the point (1, 0) lands at t + (0, 2).
    return {{s.x * c, s.x * n}, {-s.y * n, s.y * c}, t};
}

TsAffineMatrix TsAffine::Mul(const TsAffineMatrix& l, const TsAffineMatrix& r) {
    // Each column of r goes through l, but only c2 also gains l.c2, as it is a position and not a
    // direction. Scaling by 2 after moving by (5, 0) gives c2 = (10, 0).
    return {l.c0 * r.c0.x + l.c1 * r.c0.y, l.c0 * r.c1.x + l.c1 * r.c1.y,
            l.c0 * r.c2.x + l.c1 * r.c2.y + l.c2};
}

// The first index is the column and the second the row, so the translation sits in column 3.
// Entries not assigned here keep what TsFloat4x4 starts with.
TsFloat4x4 TsAffine::ToFloat4x4(const TsAffineMatrix& m) {
    TsFloat4x4 out;
    out.c[0][0] = m.c0.x;
    out.c[0][1] = m.c0.y;
    out.c[1][0] = m.c1.x;
    out.c[1][1] = m.c1.y;
    out.c[2][2] = 1.0f;
    out.c[3][0] = m.c2.x;
    out.c[3][1] = m.c2.y;
    out.c[3][3] = 1.0f;
    return out;
}

}  // namespace Tessel
