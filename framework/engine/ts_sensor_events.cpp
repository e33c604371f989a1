/*
 * Hashes and prints accelerometer readings and position fixes. Each hash takes in the same fields
 * as the type's ==, so a field added to one comparison belongs in the hash only if equal events
 * still hash alike.
 */
#include "framework/engine/ts_sensor_events.h"

#include <cstdio>
#include <functional>

#include "framework/ts_number_text.h"

namespace Tessel::Engine {
namespace {

// The order of the values counts: 1 followed by 2 gives 33, but 2 followed by 1 gives 63.
std::size_t combine(std::size_t h, std::size_t value) {
    return h * 31 + value;
}

std::size_t hashOf(float value) {
    return std::hash<float>()(value);
}

}  // namespace

const TsAccelerationEvent TsAccelerationEvent::Null{};
const TsGeolocationEvent TsGeolocationEvent::Null{};

std::size_t TsAccelerationEvent::Hash() const {
    std::size_t h = hashOf(RawAcceleration.x);
    h = combine(h, hashOf(RawAcceleration.y));
    h = combine(h, hashOf(RawAcceleration.z));
    return combine(h, hashOf(DeltaTime));
}

std::string TsAccelerationEvent::ToString() const {
    char buffer[160];
    // The text shows the turned-round values, although == and Hash use the raw ones. The string
    // behind c_str() is a temporary that lives until the whole call has ended.
    std::snprintf(buffer, sizeof buffer, "TsAccelerationEvent: { x: %.2f, y: %.2f, z: %s, dt: %.2f }",
                  static_cast<double>(Acceleration.x), static_cast<double>(Acceleration.y),
                  ShortestText(Acceleration.z).c_str(), static_cast<double>(DeltaTime));
    return buffer;
}

std::size_t TsGeolocationEvent::Hash() const {
    std::size_t h = hashOf(Altitude);
    h = combine(h, hashOf(Latitude));
    h = combine(h, hashOf(Longitude));
    return combine(h, std::hash<std::int64_t>()(Time.utcTicks()));
}

std::string TsGeolocationEvent::ToString() const {
    return "TsGeolocationEvent: { Lat: " + ShortestText(Latitude) + ", Lng: " + ShortestText(Longitude) +
           ", Alt: " + ShortestText(Altitude) + " }";
}

}  // namespace Tessel::Engine
