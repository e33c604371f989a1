// Frame pacing with vertical sync off at 60 frames per second: the loop's sleep-then-spin pacing
// against a naive loop that only sleeps whole milliseconds, side by side.
//
// Prints, for each, the median and 99th percentile of the frame intervals and the largest
// deviation from 16.667 ms over 600 frames. Aim: 99th-percentile deviation under 0.5 ms.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "platform/time/frame_rate.h"

namespace {

constexpr int k_Frames = 600;
constexpr double k_TargetMs = platform::k_GameFrameMilliseconds;

using SteadyClock = std::chrono::steady_clock;

class StampingGame : public Tessel::GameBase {
  public:
    using GameBase::GameBase;
    std::vector<SteadyClock::time_point> frames;

  protected:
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

void report(const char* name, std::vector<double> intervals) {
    std::vector<double> deviations;
    for (const double ms : intervals)
        deviations.push_back(std::fabs(ms - k_TargetMs));
    std::sort(intervals.begin(), intervals.end());
    std::sort(deviations.begin(), deviations.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<std::size_t>(q * (v.size() - 1))];
    };
    std::printf("%-26s median %7.3f ms   p99 deviation %6.3f ms   max deviation %6.3f ms\n", name,
                at(intervals, 0.5), at(deviations, 0.99), deviations.back());
}

std::vector<double> runFrameLoop() {
    bench::BenchPlatform platform;
    StampingGame game(platform.services);
    game.Create();
    game.Proxy().Context().Time().SetFrameRate(platform::k_GameFramesPerSecond, false);
    using Wait = Tessel::GameLoop::Wait;
    Wait wait = game.Enable();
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
        target += interval;
        const auto remaining = std::chrono::duration<double, std::milli>(target - SteadyClock::now()).count();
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
    return 0;
}
