// The cost of saving on the disk: one save into a store file holding every key the game keeps (312),
// and whole frames that save as the game does: an Endless game over (49 keys) and an achieved
// mission (7 keys). Every value is on the disk before its frame ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "platform/store/file_preferences.h"
#include "platform/services_builder.h"

namespace {

constexpr const char* k_StampParts[6] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

std::vector<std::string> stampKeys(const std::string& name) {
    std::vector<std::string> keys;
    for (const char* part : k_StampParts)
        keys.push_back(name + part);
    return keys;
}

/// The 312 keys the game keeps.
std::vector<std::string> everyGameKey() {
    std::vector<std::string> keys = {"first", "showDemo", "eng", "highCombo", "highLevel"};
    for (int i = 0; i < 5; ++i) {
        keys.push_back("highScore" + std::to_string(i));
        for (const std::string& k : stampKeys("highScoreDates" + std::to_string(i)))
            keys.push_back(k);
    }
    for (const char* name : {"highComboDate", "highLevelDate"}) {
        for (const std::string& k : stampKeys(name))
            keys.push_back(k);
    }
    for (int n = 0; n < 50; ++n)
        keys.push_back("puzzleClear" + std::to_string(n));
    for (int n = 0; n < 30; ++n) {
        keys.push_back("normaClear" + std::to_string(n));
        for (const std::string& k : stampKeys("normaClearDates" + std::to_string(n)))
            keys.push_back(k);
    }
    return keys;
}

/// What an Endless game over writes when it beats every record while the demo setting is still 0.
std::vector<std::string> gameOverKeys() {
    std::vector<std::string> keys = {"showDemo"};
    for (int i = 4; i >= 0; --i) {
        keys.push_back("highScore" + std::to_string(i));
        for (const std::string& k : stampKeys("highScoreDates" + std::to_string(i)))
            keys.push_back(k);
    }
    keys.push_back("highCombo");
    for (const std::string& k : stampKeys("highComboDate"))
        keys.push_back(k);
    keys.push_back("highLevel");
    for (const std::string& k : stampKeys("highLevelDate"))
        keys.push_back(k);
    return keys;
}

std::vector<std::string> missionKeys() {
    std::vector<std::string> keys = {"normaClear7"};
    for (const std::string& k : stampKeys("normaClearDates7"))
        keys.push_back(k);
    return keys;
}

/// A game whose every frame saves the given keys, each with a value that changes from frame to frame.
class SavingGame final : public Tessel::GameBase {
  public:
    SavingGame(platform::Services& services, std::vector<std::string> keys)
        : GameBase(services), m_Keys(std::move(keys)) {}

  protected:
    void UpdateGame() override {
        ++m_Frame;
        for (const std::string& key : m_Keys)
            ts().Save(key, static_cast<float>(m_Frame));
    }

  private:
    std::vector<std::string> m_Keys;
    int m_Frame = 0;
};

std::filesystem::path freshDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "platewise-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void SaveIntoAFullStore(benchmark::State& state) {
    const std::filesystem::path dir = freshDirectory();
    {
        bench::BenchPlatform::QuietLog log;
        platform::FilePreferences store(dir, log);
        for (const std::string& key : everyGameKey())
            store.set(key, 1.0f);
        float value = 0.0f;
        for (auto _ : state) {
            store.set("highScore0", value += 10.0f);
            store.save();
        }
    }
    std::filesystem::remove_all(dir);
}

void runSavingFrames(benchmark::State& state, std::vector<std::string> keys, const char* aim) {
    const std::filesystem::path dir = freshDirectory();
    {
        bench::BenchPlatform platform;
        platform::FilePreferences store(dir, platform.log);
        for (const std::string& key : everyGameKey())
            store.set(key, 1.0f);
        store.save();
        platform::Services withStore =
            platform::ServicesBuilder(platform.services).preferences(store).build();
        SavingGame game(withStore, std::move(keys));
        game.Create();
        game.Enable();
        for (auto _ : state)
            game.Loop().ResumeAtNextUpdate();
        game.Disable();
    }
    std::filesystem::remove_all(dir);
    state.SetLabel(aim);
}

void GameOverFrame(benchmark::State& state) {
    runSavingFrames(state, gameOverKeys(), "49 saves; aim: under 2 ms");
}

void MissionFrame(benchmark::State& state) {
    runSavingFrames(state, missionKeys(), "7 saves; aim: under 1 ms");
}

}  // namespace

BENCHMARK(SaveIntoAFullStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameOverFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MissionFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
