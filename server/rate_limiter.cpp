#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

/// Past this many addresses, buckets that have filled up again are dropped: a full bucket is the
/// same as none, so forgetting it changes nothing but the memory held.
constexpr std::size_t k_BucketsKept = 10000;

}  // namespace

RateLimiter::RateLimiter(double perSecond, double burst)
    : m_PerSecond(perSecond), m_Burst(std::max(burst, 1.0)) {}

bool RateLimiter::allow(const std::string& address, int& retryAfter) {
    retryAfter = 0;
    if (m_PerSecond <= 0) return true;
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(m_Mutex);
    if (m_Buckets.size() > k_BucketsKept) forgetFullBuckets(now);
    auto [it, added] = m_Buckets.try_emplace(address, Bucket{m_Burst, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.filled).count();
    b.tokens = std::min(m_Burst, b.tokens + elapsed * m_PerSecond);
    b.filled = now;
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return true;
    }
    retryAfter = static_cast<int>(std::ceil((1 - b.tokens) / m_PerSecond));
    return false;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now) {
    for (auto it = m_Buckets.begin(); it != m_Buckets.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.filled).count();
        if (it->second.tokens + elapsed * m_PerSecond >= m_Burst)
            it = m_Buckets.erase(it);
        else
            ++it;
    }
}

}  // namespace server
