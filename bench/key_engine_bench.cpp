// Time the key engine spends on one frame with ten keys held while an eleventh goes down and up
// on alternate frames, and the heap allocations it makes per frame, which should be none.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"

namespace {

using platform::KeyCode;

void TenKeysHeldOneTapping(benchmark::State& state) {
    bench::BenchPlatform platform;
    Tessel::GameBase game(platform.services);
    game.Create();
    game.Enable();
    platform::FrameKeyInput& keys = platform.keyInput;
    // Room for every key the frames below report, made before the count starts.
    keys.pressed().reserve(16);
    keys.held().reserve(16);
    keys.released().reserve(16);
    for (int i = 0; i < 10; ++i)
        keys.pressed().push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
    keys.held() = keys.pressed();
    game.Loop().ResumeAtNextUpdate();
    keys.pressed().clear();

    auto& engine = game.Proxy().Context().InputKey();
    const Tessel::TsTimeStamp now{};
    long frames = 0;
    const long before = bench::allocationCount();
    for (auto _ : state) {
        const bool down = frames % 2 == 0;
        keys.pressed().clear();
        keys.released().clear();
        keys.held().resize(10);
        if (down) {
            keys.pressed().push_back(KeyCode::Space);
            keys.held().push_back(KeyCode::Space);
        } else {
            keys.released().push_back(KeyCode::Space);
        }
        engine.OnBeforeUpdate(now);
        benchmark::DoNotOptimize(engine.KeyEventList().size());
        engine.OnAfterDraw();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames) : 0.0;
    game.Disable();
}

}  // namespace

BENCHMARK(TenKeysHeldOneTapping)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
