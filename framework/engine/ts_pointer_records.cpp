// Text forms and hashes of the trace and tap settings.
#include <cstdio>
#include <functional>

#include "framework/engine/ts_pointer_trace.h"
#include "framework/engine/ts_tap_settings.h"
#include "framework/ts_number_text.h"

namespace Tessel::Engine {

const TsTapSettings TsTapSettings::Default{25.0f, 0.125f};

// The factor 31 makes the fields' places count, so swapped limits usually hash apart. std::hash
// gives 0.0 and -0.0 the same value, in keeping with their being equal.
std::size_t TsTapSettings::Hash() const {
    return std::hash<float>()(MaxDistance) * 31 + std::hash<float>()(MaxDuration);
}

std::string TsTapSettings::ToString() const {
    return "TsTapSettings: { MaxDistance: " + ShortestText(MaxDistance) +
           ", MaxDuration: " + ShortestText(MaxDuration) + " }";
}

// Shows the position of the latest event, while distance and duration cover the path since the
// pointer went down.
std::string TsPointerTrace::ToString() const {
    char buffer[200];
    // Very large values are cut off at 199 characters, since snprintf never writes past the size
    // it is given.
    std::snprintf(buffer, sizeof buffer,
                  "TsPointerTrace: { x: %.1f, y: %.1f, frame: %d, phase: %s, frameCount: %d, distance: %.1f, "
                  "duration: %.3f }",
                  static_cast<double>(Current.Point.x), static_cast<double>(Current.Point.y), Current.Frame,
                  NameOf(Current.Phase), FrameCount, static_cast<double>(Distance),
                  static_cast<double>(Duration));
    return buffer;
}

}  // namespace Tessel::Engine
