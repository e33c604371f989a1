/*
 * Reads the system's real-time and monotonic clocks as 100 ns ticks and sleeps either for a
 * duration or until a monotonic deadline. It also finds the zone offset that applies to a given
 * local time.
 */
#include "platform/time/system_clock.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

TimeStamp SystemClock::now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    const time_t seconds = ts.tv_sec;
    localtime_r(&seconds, &local);
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * TimeStamp::k_TicksPerSecond;
    const std::int64_t utc =
        static_cast<std::int64_t>(ts.tv_sec) * TimeStamp::k_TicksPerSecond + ts.tv_nsec / 100;
    return {utc + offset, offset};
}

// Must read the same clock as `sleepUntilSteady`, whose targets are built from these ticks.
std::int64_t SystemClock::steadyTicks() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * TimeStamp::k_TicksPerSecond + ts.tv_nsec / 100;
}

void SystemClock::sleepMilliseconds(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemClock::sleepUntilSteady(std::int64_t target) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(target / TimeStamp::k_TicksPerSecond);
    // The remainder becomes nanoseconds: a target of 25,000,000 ticks is 2 s and 500,000,000 ns.
    until.tv_nsec = static_cast<long>((target % TimeStamp::k_TicksPerSecond) * 100);
    // Interrupted by a signal, it sleeps on to the same moment.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

TimeStamp localStampOf(const CalendarFields& f) {
    std::tm local{};
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    // A negative value makes mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    std::mktime(&local);
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * TimeStamp::k_TicksPerSecond;
    // Only the offset comes from mktime; the local ticks are computed from the fields as given,
    // not from its normalised copy.
    return {localTicksOf(f), offset};
}

}  // namespace platform
