#pragma once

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
TsAffineMatrix PlaceImage(const TsAffineMatrix& current, TsFloat2 position, float degree, TsAnchor anchor,
                          float width, float height);

}  // namespace Tessel::Engine
