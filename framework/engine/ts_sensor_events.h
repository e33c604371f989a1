#pragma once

#include <cstddef>
#include <string>

#include "framework/i_engine.h"
#include "framework/ts_vector.h"

namespace Tessel::Engine {

/// One accelerometer reading.
struct TsAccelerationEvent {
    /// The reading with y and z turned round: (raw x, -raw y, -raw z).
    TsFloat3 Acceleration;
    /// Seconds the reading covers, as the platform reports it.
    float DeltaTime = 0.0f;
    TsFloat3 RawAcceleration;

    static const TsAccelerationEvent Null;

    static TsAccelerationEvent FromRaw(TsFloat3 raw, float deltaTime) {
        return {{raw.x, -raw.y, -raw.z}, deltaTime, raw};
    }

    /// `Acceleration` follows from the raw reading, so only that and the time span count.
    friend bool operator==(const TsAccelerationEvent& a, const TsAccelerationEvent& b) {
        return a.RawAcceleration == b.RawAcceleration && a.DeltaTime == b.DeltaTime;
    }
    std::size_t Hash() const;
    std::string ToString() const;
};

/// One position fix of the location service.
struct TsGeolocationEvent {
    float AccuracyHorizontal = 0.0f;
    float AccuracyVertical = 0.0f;
    float Altitude = 0.0f;
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    /// When the fix was taken.
    TsTimeStamp Time = k_ZeroTime;

    /// 0001-01-01 00:00:00 with no offset, earlier than any fix can be.
    static constexpr TsTimeStamp k_ZeroTime{-62'135'596'800LL * TsTimeStamp::k_TicksPerSecond, 0};
    /// 1970-01-01 00:00:00 UTC, from which fixes count their time.
    static constexpr TsTimeStamp EpocTime{0, 0};
    static const TsGeolocationEvent Null;

    /// The same place at the same moment; how accurate the fixes are does not count.
    friend bool operator==(const TsGeolocationEvent& a, const TsGeolocationEvent& b) {
        return a.Time == b.Time && a.Longitude == b.Longitude && a.Latitude == b.Latitude &&
               a.Altitude == b.Altitude;
    }
    std::size_t Hash() const;
    std::string ToString() const;
};

}  // namespace Tessel::Engine
