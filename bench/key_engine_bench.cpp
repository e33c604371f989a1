// Time the key engine spends on one frame with ten keys held while an eleventh goes down and up
// on alternate frames, and the heap allocations it makes per frame, which should be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"

namespace {

std::atomic<long> g_Allocations{0};

}  // namespace

// Counting every allocation of the process; the pairs of malloc and free are ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    const long before = g_Allocations.load();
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
        frames ? static_cast<double>(g_Allocations.load() - before) / static_cast<double>(frames) : 0.0;
    game.Disable();
}

}  // namespace

BENCHMARK(TenKeysHeldOneTapping)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
