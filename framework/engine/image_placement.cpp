#include "framework/engine/image_placement.h"

#include <cmath>

namespace Tessel::Engine {

TsFloat2 AnchorOffset(TsAnchor anchor) {
    switch (anchor) {
        case TsAnchor::UpperLeft:
            return {0.0f, 0.0f};
        case TsAnchor::UpperCenter:
            return {-0.5f, 0.0f};
        case TsAnchor::UpperRight:
            return {-1.0f, 0.0f};
        case TsAnchor::MiddleLeft:
            return {0.0f, -0.5f};
        case TsAnchor::MiddleCenter:
            return {-0.5f, -0.5f};
        case TsAnchor::MiddleRight:
            return {-1.0f, -0.5f};
        case TsAnchor::LowerLeft:
            return {0.0f, -1.0f};
        case TsAnchor::LowerCenter:
            return {-0.5f, -1.0f};
        case TsAnchor::LowerRight:
            return {-1.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

TsAffineMatrix PlaceImage(const TsAffineMatrix& m, TsFloat2 position, float degree, TsAnchor anchor,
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
