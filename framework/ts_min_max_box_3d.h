#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "framework/ts_vector.h"

namespace Tessel {

/// An axis-aligned box, built from two corners given in any order.
class TsMinMaxBox3D {
  public:
    constexpr TsMinMaxBox3D() = default;
    constexpr TsMinMaxBox3D(float x1, float y1, float z1, float x2, float y2, float z2)
        : MaxX(std::max(x1, x2)),
          MaxY(std::max(y1, y2)),
          MaxZ(std::max(z1, z2)),
          MinX(std::min(x1, x2)),
          MinY(std::min(y1, y2)),
          MinZ(std::min(z1, z2)) {}
    constexpr TsMinMaxBox3D(TsFloat3 a, TsFloat3 b) : TsMinMaxBox3D(a.x, a.y, a.z, b.x, b.y, b.z) {}

    constexpr float Width() const { return MaxX - MinX; }
    constexpr float Height() const { return MaxY - MinY; }

    /// "{x:[minX, maxX], y:[minY, maxY], z:[minZ, maxZ]}" with three decimals.
    std::string ToString() const;
    std::size_t Hash() const;

    friend constexpr bool operator==(const TsMinMaxBox3D&, const TsMinMaxBox3D&) = default;

    float MaxX = 0.0f;
    float MaxY = 0.0f;
    float MaxZ = 0.0f;
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MinZ = 0.0f;
};

}  // namespace Tessel
