// Time the pointer engine spends on one frame with ten fingers down (events, traces, taps), and
// the heap allocations it makes per frame once the fingers are down, which should be none.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"

namespace {

void TenFingersHeld(benchmark::State& state) {
    bench::BenchPlatform platform;
    platform.pointerInput =
        platform::FramePointerInput({.touch = true, .touchPressure = true, .multiTouch = true});
    Tessel::GameBase game(platform.services);
    game.Create();
    game.Enable();
    auto& touches = platform.pointerInput.touches();
    for (int id = 0; id < 10; ++id) {
        platform::Touch t;
        t.fingerId = id;
        t.x = 100.0f * static_cast<float>(id);
        t.y = 900.0f;
        t.phase = platform::TouchPhase::Began;
        touches.push_back(t);
    }
    game.Loop().ResumeAtNextUpdate();
    for (auto& t : touches)
        t.phase = platform::TouchPhase::Moved;

    auto& engine = game.Proxy().Context().InputPointer();
    const Tessel::TsTimeStamp now{};
    long frames = 0;
    const long before = bench::allocationCount();
    for (auto _ : state) {
        touches[0].x += 0.5f;
        engine.OnBeforeUpdate(now);
        benchmark::DoNotOptimize(engine.GetPointerFrameCount(0));
        engine.OnAfterDraw();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames) : 0.0;
    game.Disable();
}

}  // namespace

BENCHMARK(TenFingersHeld)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
