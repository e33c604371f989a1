/*
 * Formats a box's bounds as text and combines them into one hash.
 */
#include "framework/ts_min_max_box_3d.h"

#include <cstdio>
#include <functional>

namespace Tessel {

std::string TsMinMaxBox3D::ToString() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "{x:[%.3f, %.3f], y:[%.3f, %.3f], z:[%.3f, %.3f]}", MinX, MaxX, MinY,
                  MaxY, MinZ, MaxZ);
    return buffer;
}

std::size_t TsMinMaxBox3D::Hash() const {
    std::size_t h = 0;
    // The order counts: each step mixes in the previous h, so swapped bounds generally hash
    // differently.
    for (const float v : {MaxX, MaxY, MaxZ, MinX, MinY, MinZ}) {
        h ^= std::hash<float>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

}  // namespace Tessel
