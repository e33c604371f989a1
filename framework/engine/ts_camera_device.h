#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/ts_vector.h"

namespace Tessel::Engine {

/// A picture size a camera offers, with its rate.
struct TsResolution {
    /// Hz.
    int RefreshRate = 0;
    /// Width and height in pixels.
    TsInt2 Size;

    friend bool operator==(const TsResolution& a, const TsResolution& b) = default;
    std::size_t Hash() const { return static_cast<std::size_t>(Size.x ^ Size.y ^ RefreshRate); }
    std::string ToString() const;
};

/// One camera of the device.
class TsCameraDevice {
  public:
    bool CanFocusPoint = false;
    std::string DeviceName;
    bool IsDepth = false;
    bool IsFront = false;
    std::vector<TsResolution> Resolutions;
};

}  // namespace Tessel::Engine
