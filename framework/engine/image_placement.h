#pragma once

#include <cmath>

#include "framework/ts_affine.h"
#include "framework/ts_style.h"
#include "framework/ts_vector.h"

namespace Tessel::Engine {

/// The offset of `anchor` as fractions of an image's width (x) and height (y).
TsFloat2 AnchorOffset(TsAnchor anchor);

/// Where an image of `width` × `height` canvas units lands: the matrix that takes a point of the
/// image (origin at its top-left corner, y down) to the canvas. The current matrix applies first,
/// then the turn by `degree` (clockwise on the screen, since canvas y points down) about
/// `position`; an anchor other than the top-left moves the origin inside the turned image.
/// Inline: it runs for every picture of every frame.
inline TsAffineMatrix PlaceImage(const TsAffineMatrix& m, TsFloat2 position, float degree, TsAnchor anchor,
                                 float width, float height) {
    const float theta = degree * 0.017453292f;
    // Most pictures are not turned. At a zero angle the sine is the angle itself (keeping the sign
    // of a -0) and the cosine is 1, exactly what the functions give, so the result is the same to
    // the bit without them.
    const bool turned = degree != 0.0f;
    const float s = turned ? std::sin(theta) : theta;
    const float c = turned ? std::cos(theta) : 1.0f;
    TsAffineMatrix r;
    r.c0 = {m.c0.x * c - m.c0.y * s, m.c0.y * c + m.c0.x * s};
    r.c1 = {m.c1.x * c - m.c1.y * s, m.c1.y * c + m.c1.x * s};
    r.c2 = {position.x + m.c2.x * c - m.c2.y * s, position.y + m.c2.y * c + m.c2.x * s};
    if (anchor != TsAnchor::UpperLeft) {
        const TsFloat2 offset = AnchorOffset(anchor);
        r.c2 = r.c2 + r.c0 * (offset.x * width) + r.c1 * (offset.y * height);
    }
    return r;
}

}  // namespace Tessel::Engine
