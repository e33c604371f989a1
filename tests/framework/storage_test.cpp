#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/behaviour_base.h"
#include "platform/store/file_preferences.h"
#include "platform/services_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"
#include "tests/support/temp_dir.h"

using testing_support::FakePlatform;
using testing_support::RecordingGame;
using testing_support::TempDir;

namespace {

/// A host whose store is a real store file, so that a "restart" can read what an earlier host wrote.
class StoredHost {
  public:
    explicit StoredHost(const std::filesystem::path& dir)
        : m_Store(dir, m_Platform.log),
          m_Services(platform::ServicesBuilder(m_Platform.services).preferences(m_Store).build()),
          m_Game(m_Services) {
        m_Game.Create();
    }
    Tessel::ITessel& ts() { return m_Game.services(); }
    const Tessel::FrameJournal& journal() { return m_Game.Proxy().Context().Journal(); }

  private:
    FakePlatform m_Platform;
    platform::FilePreferences m_Store;
    platform::Services m_Services;
    RecordingGame m_Game;
};

float loaded(Tessel::ITessel& ts, const std::string& key, bool& found) {
    float value = -1.0f;
    found = ts.TryLoad(key, value);
    return value;
}

}  // namespace

TEST(Storage, AKeyNeverWrittenIsAbsentAndZero) {
    TempDir dir;
    StoredHost host(dir.path());
    bool found = true;
    EXPECT_EQ(loaded(host.ts(), "never", found), 0.0f);
    EXPECT_FALSE(found);
}

TEST(Storage, ValuesAndDeletionsSurviveARestart) {
    TempDir dir;
    {
        StoredHost host(dir.path());
        host.ts().Save("score", 3.0f);
        host.ts().Save("zero", 0.0f);
        host.ts().Save("gone", 7.5f);
        host.ts().Save("gone", std::nullopt);
        host.ts().Save("never", std::nullopt);
        EXPECT_EQ(host.journal().saves.size(), 5u);
    }
    StoredHost restarted(dir.path());
    bool found = false;
    EXPECT_EQ(loaded(restarted.ts(), "score", found), 3.0f);
    EXPECT_TRUE(found);
    EXPECT_EQ(loaded(restarted.ts(), "zero", found), 0.0f);
    EXPECT_TRUE(found);  // a stored 0 is not a deleted key
    EXPECT_EQ(loaded(restarted.ts(), "gone", found), 0.0f);
    EXPECT_FALSE(found);
    // No temporary file is left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"store.txt"});
}

/// A game whose update runs what the test asks of the frame.
class SavingGame final : public Tessel::GameBase {
  public:
    using GameBase::GameBase;
    std::function<void(Tessel::ITessel&)> onUpdate;
    Tessel::ITessel& services() { return ts(); }

  protected:
    void UpdateGame() override {
        if (onUpdate) onUpdate(ts());
    }
};

TEST(Storage, WhatAFrameSavedIsWrittenOnceAsTheFrameEnds) {
    FakePlatform platform;
    SavingGame game(platform.services);
    game.Create();
    int writesDuringTheFrame = -1;
    // The first frame has no after-draw step, yet its saves are written as it ends.
    game.onUpdate = [&](Tessel::ITessel& ts) {
        ts.Save("first", 1.0f);
        ts.Save("eng", 0.0f);
        writesDuringTheFrame = platform.preferences.saves;
    };
    game.Enable();
    EXPECT_EQ(writesDuringTheFrame, 0);
    EXPECT_EQ(platform.preferences.saves, 1);

    // Read back at once within the frame, written once at its end.
    float seen = 0.0f;
    game.onUpdate = [&](Tessel::ITessel& ts) {
        for (int i = 0; i < 49; ++i)
            ts.Save("highScore" + std::to_string(i), static_cast<float>(i));
        ts.TryLoad("highScore48", seen);
        writesDuringTheFrame = platform.preferences.saves;
    };
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(seen, 48.0f);
    EXPECT_EQ(writesDuringTheFrame, 1);
    EXPECT_EQ(platform.preferences.saves, 2);
    EXPECT_EQ(game.Proxy().Context().Journal().saves.size(), 49u);

    game.onUpdate = [](Tessel::ITessel& ts) { ts.Save("missing", std::nullopt); };
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(platform.preferences.saves, 2);  // deleting what is not stored changes nothing

    game.onUpdate = [](Tessel::ITessel& ts) { ts.Save("first", std::nullopt); };
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(platform.preferences.saves, 3);

    game.onUpdate = nullptr;
    game.services().Save("late", 1.0f);  // after the last frame: written when the host goes
    game.Disable();
    EXPECT_EQ(platform.preferences.saves, 4);
}

TEST(FilePreferences, FloatsReadBackExactly) {
    TempDir dir;
    FakePlatform::MemoryLog log;
    const float values[] = {0.1f, -123456.789f, 9999999.0f, 1e-30f, 3.4e38f};
    {
        platform::FilePreferences store(dir.path(), log);
        for (int i = 0; i < 5; ++i)
            store.set("k" + std::to_string(i), values[i]);
        store.save();
    }
    platform::FilePreferences again(dir.path(), log);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(again.get("k" + std::to_string(i)), values[i]);
    EXPECT_TRUE(log.lines.empty());
}

struct DamageCase {
    const char* name;
    const char* contents;
    std::size_t readable;
    const char* mentioned = "damaged";  // what the warning names, besides the word "damaged"
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const DamageCase& d, std::ostream* os) {
    *os << d.name;
}

TEST_P(DamagedStoreTest, IsKeptAsideAndWhatCanBeReadIsKept) {
    TempDir dir;
    const std::string contents = GetParam().contents;
    {
        std::FILE* f = std::fopen((dir.path() / "store.txt").c_str(), "wb");
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    EXPECT_EQ(store.size(), GetParam().readable);
    ASSERT_FALSE(store.damagedCopy().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos);
    EXPECT_NE(log.lines[0].find(GetParam().mentioned), std::string::npos) << log.lines[0];

    // The damaged file is kept byte for byte, and a sound store now stands in its place.
    std::FILE* f = std::fopen(store.damagedCopy().c_str(), "rb");
    std::string kept(contents.size() + 16, '\0');
    kept.resize(std::fread(kept.data(), 1, kept.size(), f));
    std::fclose(f);
    EXPECT_EQ(kept, contents);
    FakePlatform::MemoryLog secondLog;
    platform::FilePreferences reopened(dir.path(), secondLog);
    EXPECT_TRUE(reopened.damagedCopy().empty());
    EXPECT_EQ(reopened.size(), GetParam().readable);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"CutShort", "platewise-store 1\na\t1\nb\t2\n", 2},
        DamageCase{"GarbledLine", "platewise-store 1\na\t1\n\x01\x02garbage\nb\t2\nend 2\n", 2},
        DamageCase{"BadNumber", "platewise-store 1\na\t1x\nb\t2\nend 2\n", 1},
        DamageCase{"NoHeader", "\x89PNG not a store", 0}, DamageCase{"Empty", "", 0},
        DamageCase{"WrongCount", "platewise-store 1\na\t1\nend 5\n", 1},
        // Values the store never writes: the key is named and its value not read.
        DamageCase{"NotANumber", "platewise-store 1\na\t1\nhighScore0\tnan\nend 2\n", 1, "highScore0"},
        DamageCase{"Infinite", "platewise-store 1\nhighCombo\t-inf\na\t1\nend 2\n", 1, "highCombo"},
        DamageCase{"BeyondFloat", "platewise-store 1\na\t1\nhighLevel\t1e309\nend 2\n", 1, "highLevel"},
        // A key with a space was read as the end line, dropping every later value.
        DamageCase{"KeyLikeTheEndLine", "platewise-store 1\nend 1\t1\nb\t2\nend 2\n", 1, "line 2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FilePreferences, KeysThatWouldBreakTheFileAreRefused) {
    TempDir dir;
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    store.set("bad\tkey", 1.0f);
    store.set("bad\nkey", 1.0f);
    store.set("", 1.0f);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(FilePreferences, AFailedWriteLeavesThePreviousStoreAndSaysSo) {
    TempDir dir;
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    store.set("a", 1.0f);
    store.save();
    // A bound on the size of files makes the write fail, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    store.set("a", 2.0f);
    store.save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().rfind("error: ", 0), 0u);
    platform::FilePreferences reopened(dir.path(), log);
    EXPECT_EQ(reopened.get("a"), 1.0f);
    // Nothing is left behind but the store.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"store.txt"});
}
