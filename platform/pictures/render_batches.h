#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/pictures/render_frame.h"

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

/// The texture coordinates of a quad's four corners, in the order of its corners (u, v for each),
/// on a page of `pageWidth` by `pageHeight` pixels.
inline std::array<float, 8> pageCoordinates(const RenderQuad& q, float pageWidth, float pageHeight) {
    const float u0 = q.sourceX / pageWidth;
    const float v0 = q.sourceY / pageHeight;
    const float u1 = (q.sourceX + q.sourceWidth) / pageWidth;
    const float v1 = (q.sourceY + q.sourceHeight) / pageHeight;
    return {u0, v0, u1, v0, u1, v1, u0, v1};
}

}  // namespace platform
