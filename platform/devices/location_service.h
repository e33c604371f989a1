#pragma once

namespace platform {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

/// A position fix of the location service.
struct LocationFix {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    /// Seconds since 1970-01-01 00:00:00 UTC.
    double timestamp = 0.0;
};

/// The device's location service. A machine without one is never enabled and stays stopped.
class LocationService {
  public:
    virtual ~LocationService() = default;
    /// Whether the user lets the application use the location.
    virtual bool enabledByUser() const = 0;
    virtual LocationServiceStatus status() const = 0;
    /// The latest fix; meaningful while the service runs.
    virtual LocationFix lastFix() const = 0;
};

}  // namespace platform
