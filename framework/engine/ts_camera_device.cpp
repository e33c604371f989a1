#include "framework/engine/ts_camera_device.h"

namespace Tessel::Engine {

std::string TsResolution::ToString() const {
    // The text form has always spelt it "RefrashRate"; it stays so.
    return "TsResolution: { Size: " + std::to_string(Size.x) + "x" + std::to_string(Size.y) +
           ", RefrashRate: " + std::to_string(RefreshRate) + "Hz }";
}

}  // namespace Tessel::Engine
