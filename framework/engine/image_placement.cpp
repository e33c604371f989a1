/*
 * Maps an anchor to the shift, in fractions of the image's size, that brings that point of the
 * image onto the draw position: a 200 by 100 image at MiddleCenter moves by (-100, -50).
 */
#include "framework/engine/image_placement.h"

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
    // Reached only by a value outside the listed anchors, which then acts as the upper left.
    return {0.0f, 0.0f};
}

}  // namespace Tessel::Engine
