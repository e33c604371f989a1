// Frame pacing at 60 frames per second: the game loop's own sleep-then-spin pacing (vertical sync
// off), the desktop's frame limiter, which sleeps to an absolute deadline, the limiter as it was
// before (sleep, then spin the last millisecond), and a naive loop that only sleeps whole
// milliseconds, side by side, with the processor time each took.
//
// Prints, for each, the median and 99th percentile of the frame intervals and the largest
// deviation from 16.667 ms over 600 frames. Aims: the game loop's 99th-percentile deviation under
// 0.5 ms; the limiter's within 1 ms of the spinning limiter's, for a fraction of its processor.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "platform/time/frame_limiter.h"
#include "platform/time/frame_rate.h"
#include "platform/time/system_clock.h"

namespace {

constexpr int k_Frames = 600;
constexpr double k_TargetMs = platform::k_GameFrameMilliseconds;

using SteadyClock = std::chrono::steady_clock;

// Stamps the clock once per update, so an interval runs from one update to the next and takes in
// the drawing and waiting between them.
class StampingGame : public Tessel::GameBase {
  public:
    using GameBase::GameBase;
    std::vector<SteadyClock::time_point> frames;

  protected:
    // Room for all 601 stamps up front, so that no reallocation disturbs an interval while the
    // loop runs.
    void InitGame() override { frames.reserve(k_Frames + 1); }
    void UpdateGame() override { frames.push_back(SteadyClock::now()); }
};

std::vector<double> intervalsMs(const std::vector<SteadyClock::time_point>& stamps) {
    std::vector<double> out;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        out.push_back(std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
    }
    return out;
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Run {
    std::vector<double> intervals;
    double cpuMs = 0.0;
};

void report(const char* name, std::vector<double> intervals, double cpuMs = -1.0) {
    std::vector<double> deviations;
    for (const double ms : intervals)
        deviations.push_back(std::fabs(ms - k_TargetMs));
    std::sort(intervals.begin(), intervals.end());
    std::sort(deviations.begin(), deviations.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<std::size_t>(q * (v.size() - 1))];
    };
    std::printf("%-30s median %7.3f ms   p99 deviation %6.3f ms   max deviation %6.3f ms", name,
                at(intervals, 0.5), at(deviations, 0.99), deviations.back());
    if (cpuMs >= 0.0)
        std::printf("   processor %5.1f %% of a core",
                    100.0 * cpuMs / (static_cast<double>(intervals.size()) * k_TargetMs));
    std::printf("\n");
}

/// The frame limiter as it was: sleep whole milliseconds to one before the moment, then read the
/// clock until it comes; the schedule starts again from each frame's start.
class SpinningLimiter {
  public:
    explicit SpinningLimiter(platform::Clock& clock) : m_Clock(clock) {}
    void setTargetFrameRate(int) { m_Started = false; }
    void waitForNextFrame() {
        std::int64_t now = m_Clock.steadyTicks();
        if (!m_Started) {
            m_Started = true;
            m_Next = now + k_Interval;
            return;
        }
        if (now < m_Next - platform::FrameLimiter::k_EarlyToleranceTicks) {
            const int sleepMs =
                static_cast<int>((m_Next - now) / platform::TimeStamp::k_TicksPerMillisecond) - 1;
            if (sleepMs > 0) m_Clock.sleepMilliseconds(sleepMs);
            while ((now = m_Clock.steadyTicks()) < m_Next) {
            }
        }
        m_Next = (now < m_Next ? m_Next : now) + k_Interval;
    }

  private:
    static constexpr std::int64_t k_Interval =
        platform::TimeStamp::k_TicksPerSecond / platform::k_GameFramesPerSecond;
    platform::Clock& m_Clock;
    std::int64_t m_Next = 0;
    bool m_Started = false;
};

/// Frames of a screen at rest (a little work, nothing presented, then the limiter), in rounds of
/// a second that take turns between the two limiters, so that a busy moment of the machine falls
/// on both alike. The first interval of a round (the limiter's start) is left out.
template <typename First, typename Second>
void runLimiters(First& first, Second& second, Run& firstRun, Run& secondRun) {
    constexpr int k_Rounds = 10;
    const auto round = [](auto& limiter, Run& run) {
        limiter.setTargetFrameRate(platform::k_GameFramesPerSecond);
        std::vector<SteadyClock::time_point> stamps;
        const double cpuStart = threadCpuMs();
        for (int i = 0; i <= k_Frames / k_Rounds + 1; ++i) {
            stamps.push_back(SteadyClock::now());
            limiter.waitForNextFrame();
        }
        run.cpuMs += threadCpuMs() - cpuStart;
        const std::vector<double> intervals = intervalsMs(stamps);
        run.intervals.insert(run.intervals.end(), intervals.begin() + 1, intervals.end());
    };
    for (int i = 0; i < k_Rounds; ++i) {
        round(first, firstRun);
        round(second, secondRun);
    }
}

std::vector<double> runFrameLoop() {
    bench::BenchPlatform platform;
    StampingGame game(platform.services);
    game.Create();
    game.Proxy().Context().Time().SetFrameRate(platform::k_GameFramesPerSecond, false);
    using Wait = Tessel::GameLoop::Wait;
    Wait wait = game.Enable();
    // Stops at 601 stamps, the number that bounds 600 intervals.
    while (static_cast<int>(game.frames.size()) <= k_Frames) {
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        wait = game.Loop().ResumeAtNextUpdate();
    }
    game.Disable();
    return intervalsMs(game.frames);
}

std::vector<double> runNaiveLoop() {
    std::vector<SteadyClock::time_point> stamps;
    auto target = SteadyClock::now();
    const auto interval = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(platform::k_GameFrameSeconds));
    for (int i = 0; i <= k_Frames; ++i) {
        stamps.push_back(SteadyClock::now());
        // Moves the deadline by a fixed step instead of starting again from now, so a late wake-up
        // shortens the next wait and does not add up.
        target += interval;
        const auto remaining = std::chrono::duration<double, std::milli>(target - SteadyClock::now()).count();
        // The cast drops the fraction: with 16.667 ms left it sleeps 16, so, overshoot aside, the
        // next frame has about 17.33 left and sleeps 17. A deadline already passed means no sleep.
        if (remaining > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(remaining)));
    }
    return intervalsMs(stamps);
}

}  // namespace

int main() {
    std::printf("Frame pacing, vertical sync off, 60 fps, %d frames each\n", k_Frames);
    report("frame loop (sleep + spin)", runFrameLoop());
    report("naive whole-ms sleep", runNaiveLoop());
    platform::SystemClock clock;
    platform::FrameLimiter limiter(clock);
    SpinningLimiter spinning(clock);
    Run sleeping;
    Run spun;
    runLimiters(limiter, spinning, sleeping, spun);
    report("limiter (absolute sleep)", sleeping.intervals, sleeping.cpuMs);
    report("limiter before (sleep + spin)", spun.intervals, spun.cpuMs);
    return 0;
}
