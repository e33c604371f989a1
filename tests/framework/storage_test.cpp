#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "framework/behaviour_base.h"
#include "platform/file_preferences.h"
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
          m_Services{m_Platform.clock,
                     m_Platform.log,
                     m_Store,
                     m_Platform.timing,
                     m_Platform.display,
                     m_Platform.urlOpener,
                     m_Platform.language,
                     m_Platform.textLabels,
                     m_Platform.audio,
                     m_Platform.pointerInput,
                     m_Platform.keyInput,
                     m_Platform.devices.accelerometer,
                     m_Platform.devices.location,
                     m_Platform.devices.cameras,
                     m_Platform.devices.webDownloads},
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
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "store.txt.tmp"));
}

TEST(Storage, DeletingAMissingKeyWritesNothing) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    game.services().Save("missing", std::nullopt);
    EXPECT_EQ(platform.preferences.saves, 0);
    game.services().Save("present", 1.0f);
    game.services().Save("present", std::nullopt);
    EXPECT_EQ(platform.preferences.saves, 2);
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
    ::testing::Values(DamageCase{"CutShort", "platewise-store 1\na\t1\nb\t2\n", 2},
                      DamageCase{"GarbledLine", "platewise-store 1\na\t1\n\x01\x02garbage\nb\t2\nend 2\n", 2},
                      DamageCase{"BadNumber", "platewise-store 1\na\t1x\nb\t2\nend 2\n", 1},
                      DamageCase{"NoHeader", "\x89PNG not a store", 0}, DamageCase{"Empty", "", 0},
                      DamageCase{"WrongCount", "platewise-store 1\na\t1\nend 5\n", 1}),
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
    // A directory where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(dir.path() / "store.txt.tmp");
    store.set("a", 2.0f);
    store.save();
    std::filesystem::remove(dir.path() / "store.txt.tmp");
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().rfind("error: ", 0), 0u);
    platform::FilePreferences reopened(dir.path(), log);
    EXPECT_EQ(reopened.get("a"), 1.0f);
}
