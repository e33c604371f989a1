// Text forms and hashes of the trace and tap settings.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "framework/engine/ts_pointer_trace.h"
#include "framework/engine/ts_tap_settings.h"

namespace Tessel::Engine {
namespace {

// The shortest decimal that reads back as the same float, as a number prints by default.
std::string shortest(float value) {
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

const TsTapSettings TsTapSettings::Default{25.0f, 0.125f};

std::size_t TsTapSettings::Hash() const {
    return std::hash<float>()(MaxDistance) * 31 + std::hash<float>()(MaxDuration);
}

std::string TsTapSettings::ToString() const {
    return "TsTapSettings: { MaxDistance: " + shortest(MaxDistance) +
           ", MaxDuration: " + shortest(MaxDuration) + " }";
}

std::string TsPointerTrace::ToString() const {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "TsPointerTrace: { x: %.1f, y: %.1f, frame: %d, phase: %s, frameCount: %d, distance: %.1f, "
                  "duration: %.3f }",
                  static_cast<double>(Current.Point.x), static_cast<double>(Current.Point.y), Current.Frame,
                  NameOf(Current.Phase), FrameCount, static_cast<double>(Distance),
                  static_cast<double>(Duration));
    return buffer;
}

}  // namespace Tessel::Engine
