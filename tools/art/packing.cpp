#include "tools/art/packing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace art {
namespace {

// Renderers address a page with texture coordinates x / side in single precision, and SDL's
// software renderer, which draws the headless pictures, turns them back into texels by
// truncating u * side. For some sides an edge then lands one texel short and the picture is drawn
// shifted by a pixel, so a page's side is chosen where every edge on it comes back exact.
bool edgeComesBack(int edge, int side) {
    const float u = static_cast<float>(edge) / static_cast<float>(side);
    return static_cast<int>(u * static_cast<float>(side)) == edge;
}

int exactSide(int used, int limit, const std::vector<int>& edges) {
    for (int side = used; side <= limit; side += 4) {
        bool exact = true;
        for (int edge : edges)
            exact = exact && edgeComesBack(edge, side);
        if (exact) return side;
    }
    return limit;  // a power of two: every edge is exact
}

}  // namespace

PackResult packSprites(const std::vector<std::pair<int, int>>& sizes, const PackSettings& settings) {
    const int border = settings.extrude + settings.padding;  // padding shared between the two sides
    const int cellExtra = 2 * settings.extrude + settings.padding;
    PackResult result;
    result.placements.resize(sizes.size());

    std::vector<int> waiting;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        if (w <= 0 || h <= 0 || w + cellExtra + settings.padding > settings.pageSize ||
            h + cellExtra + settings.padding > settings.pageSize) {
            throw std::runtime_error("sprite " + std::to_string(i) + " of " + std::to_string(w) + " x " +
                                     std::to_string(h) + " does not fit on a page");
        }
        waiting.push_back(static_cast<int>(i));
    }

    std::vector<stbrp_node> nodes(settings.pageSize);
    while (!waiting.empty()) {
        stbrp_context context;
        // The page keeps `padding` free pixels at its right and bottom, so sprites on the edge of
        // the page are spaced from it like from a neighbour.
        const int usable = settings.pageSize - settings.padding / 2;
        stbrp_init_target(&context, usable, usable, nodes.data(), static_cast<int>(nodes.size()));
        std::vector<stbrp_rect> rects;
        for (int index : waiting) {
            stbrp_rect rect{};
            rect.id = index;
            rect.w = sizes[index].first + cellExtra;
            rect.h = sizes[index].second + cellExtra;
            rects.push_back(rect);
        }
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        const int page = static_cast<int>(result.pageWidths.size());
        int usedW = 0;
        int usedH = 0;
        std::vector<int> left;
        for (const stbrp_rect& rect : rects) {
            if (!rect.was_packed) {
                left.push_back(rect.id);
                continue;
            }
            Placement& place = result.placements[rect.id];
            place.page = page;
            place.x = rect.x + border - settings.padding / 2;
            place.y = rect.y + border - settings.padding / 2;
            place.w = sizes[rect.id].first;
            place.h = sizes[rect.id].second;
            usedW = std::max(usedW, rect.x + rect.w);
            usedH = std::max(usedH, rect.y + rect.h);
        }
        if (left.size() == waiting.size())
            throw std::runtime_error("the packer placed nothing on a new page");
        // Trim the page to what it holds (rounded up to a multiple of 4), which keeps the last pages small.
        auto roundUp = [&](int v) {
            return std::min(settings.pageSize, (v + settings.padding / 2 + 3) / 4 * 4);
        };
        std::vector<int> xEdges;
        std::vector<int> yEdges;
        for (const Placement& place : result.placements) {
            if (place.page != page || place.w == 0) continue;
            xEdges.insert(xEdges.end(), {place.x, place.x + place.w});
            yEdges.insert(yEdges.end(), {place.y, place.y + place.h});
        }
        result.pageWidths.push_back(exactSide(roundUp(usedW), settings.pageSize, xEdges));
        result.pageHeights.push_back(exactSide(roundUp(usedH), settings.pageSize, yEdges));
        std::sort(left.begin(), left.end());
        waiting = left;
    }
    return result;
}

PackResult packSpritesByGroup(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& groups,
                              const PackSettings& settings) {
    PackResult result;
    result.placements.resize(sizes.size());
    int lastGroup = -1;
    for (int group : groups)
        lastGroup = std::max(lastGroup, group);
    for (int group = 0; group <= lastGroup; ++group) {
        std::vector<std::size_t> members;
        std::vector<std::pair<int, int>> memberSizes;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (groups[i] != group) continue;
            members.push_back(i);
            memberSizes.push_back(sizes[i]);
        }
        if (members.empty()) continue;
        const PackResult part = packSprites(memberSizes, settings);
        const int firstPage = static_cast<int>(result.pageWidths.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
            Placement place = part.placements[k];
            place.page += firstPage;
            result.placements[members[k]] = place;
        }
        result.pageWidths.insert(result.pageWidths.end(), part.pageWidths.begin(), part.pageWidths.end());
        result.pageHeights.insert(result.pageHeights.end(), part.pageHeights.begin(), part.pageHeights.end());
    }
    return result;
}

}  // namespace art
