#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

/// A token bucket for every client address, in memory only: addresses are never written anywhere.
/// Each address may make `burst` requests at once and `perSecond` a second after that.
class RateLimiter {
  public:
    RateLimiter(double perSecond, double burst);
    /// Whether a request from `address` may go ahead now; when not, in `retryAfter` the whole
    /// seconds until it may. A rate of 0 lets everything through.
    bool allow(const std::string& address, int& retryAfter);

  private:
    using Clock = std::chrono::steady_clock;
    struct Bucket {
        double tokens = 0;
        Clock::time_point filled;
    };
    void forgetFullBuckets(Clock::time_point now);

    double m_PerSecond;
    double m_Burst;
    std::mutex m_Mutex;
    std::unordered_map<std::string, Bucket> m_Buckets;
};

}  // namespace server
