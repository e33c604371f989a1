#pragma once

#include <cstddef>
#include <vector>

#include "platform/render_frame.h"

namespace platform {

/// Quads of one atlas page that can be drawn with one call.
struct RenderBatch {
    int page = 0;
    std::vector<const RenderQuad*> quads;
    // The bounding box of every quad in the batch, in device pixels.
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
};

/// Groups a frame's quads into as few single-page batches as the picture allows. A quad joins the
/// latest batch of its page when no quad drawn after that batch overlaps it: draws that do not
/// overlap may change places without changing the picture, and every overlapping pair keeps its
/// order. A board of tiles, plates and sushi from three pages thus becomes three batches instead
/// of one per picture.
///
/// `batches` is reused from frame to frame; only its first `count` entries (returned) are the
/// frame's.
std::size_t batchByPage(const std::vector<RenderQuad>& quads, std::vector<RenderBatch>& batches);

}  // namespace platform
