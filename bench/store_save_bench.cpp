// Time of one save into a store file holding every key the game keeps (312), written atomically
// and flushed to the disk before it returns.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_platform.h"
#include "platform/file_preferences.h"

namespace {

void SaveIntoAFullStore(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "platewise-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    {
        bench::BenchPlatform::QuietLog log;
        platform::FilePreferences store(dir, log);
        for (int i = 0; i < 312; ++i)
            store.set("normaClearSecond" + std::to_string(i), static_cast<float>(i) * 1.5f);
        float value = 0.0f;
        for (auto _ : state) {
            store.set("highScore0", value += 10.0f);
            store.save();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(SaveIntoAFullStore)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
