/*
 * Sorts a frame's quads into batches that each use one atlas page, without changing how
 * overlapping quads stack. For each quad, batchByPage walks back from the newest batch until it
 * finds the same page or a batch the quad overlaps. The batches hold pointers into the caller's
 * `quads`, so that vector must stay alive and unresized while they are used.
 */
#include "platform/pictures/render_batches.h"

#include <algorithm>

namespace platform {
namespace {

struct Box {
    float minX, minY, maxX, maxY;
};

Box boxOf(const RenderQuad& q) {
    Box b{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
    for (const RenderPoint& c : q.corners) {
        b.minX = std::min(b.minX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxX = std::max(b.maxX, c.x);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

// Boxes that only touch along an edge share no pixel.
bool overlap(const Box& a, float minX, float minY, float maxX, float maxY) {
    return a.minX < maxX && minX < a.maxX && a.minY < maxY && minY < a.maxY;
}

// The batch's bounding box rules out most work cheaply; since it may span gaps between quads, a
// hit still has to be confirmed quad by quad.
bool overlapsAny(const Box& box, const RenderBatch& batch) {
    if (!overlap(box, batch.minX, batch.minY, batch.maxX, batch.maxY)) return false;
    for (const RenderQuad* q : batch.quads) {
        const Box other = boxOf(*q);
        if (overlap(box, other.minX, other.minY, other.maxX, other.maxY)) return true;
    }
    return false;
}

void add(RenderBatch& batch, const RenderQuad& quad, const Box& box) {
    // The first quad sets the box outright, because a reused batch still carries the bounds of an
    // earlier frame.
    if (batch.quads.empty()) {
        batch.minX = box.minX, batch.minY = box.minY, batch.maxX = box.maxX, batch.maxY = box.maxY;
    } else {
        batch.minX = std::min(batch.minX, box.minX), batch.minY = std::min(batch.minY, box.minY);
        batch.maxX = std::max(batch.maxX, box.maxX), batch.maxY = std::max(batch.maxY, box.maxY);
    }
    batch.quads.push_back(&quad);
}

}  // namespace

std::size_t batchByPage(const std::vector<RenderQuad>& quads, std::vector<RenderBatch>& batches) {
    std::size_t count = 0;
    for (const RenderQuad& quad : quads) {
        const Box box = boxOf(quad);
        RenderBatch* target = nullptr;
        // Pages 0, 1, 0: the third quad passes the page 1 batch and joins the first if it overlaps
        // nothing there; if it does overlap, the walk stops and a third batch is made.
        for (std::size_t i = count; i-- > 0;) {
            if (batches[i].page == quad.page) {
                target = &batches[i];
                break;
            }
            if (overlapsAny(box, batches[i])) break;
        }
        if (!target) {
            // The vector grows only when all its entries are taken; otherwise an old entry is
            // reused and its quad list keeps its capacity.
            if (count == batches.size()) batches.emplace_back();
            target = &batches[count++];
            target->page = quad.page;
            target->quads.clear();
        }
        add(*target, quad, box);
    }
    return count;
}

}  // namespace platform
