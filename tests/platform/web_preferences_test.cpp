/*
 * Runs the browser-backed preferences natively against a fake of the page's storage. The store
 * calls the pw_ functions defined here, which act on the FakeStorage that the fixture publishes
 * through a global pointer. A test prepares the stored item or a failure flag, opens a store, then
 * compares the item, the copy kept aside, the log and the messages to the player. The flags must
 * be set before the call that is meant to fail.
 */
#include "platform/web/web_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/file_preferences.h"
#include "platform/web/web_bridge.h"
#include "tests/support/temp_dir.h"

namespace {

// The browser's storage as the page's functions see it, for one test at a time.
struct FakeStorage {
    std::map<std::string, std::string> items;
    // Makes reads report status -1 and writes return 2, whatever the items hold.
    bool refused = false;
    // Fails writes only: what was stored earlier can still be read.
    bool full = false;
    bool asideFails = false;
    // The text of the last successful read. Keeping aside takes no text of its own and copies
    // this, so it only makes sense after a read.
    std::string lastRead;
    std::vector<std::string> messages;
};
// The pw_ functions have no context parameter, so they find the current test's storage here. It is
// null outside a running test.
FakeStorage* g_Storage = nullptr;

// Copies by length, not up to the first NUL, so that damaged text holding a NUL arrives whole. The
// extra byte is the terminator. The buffer comes from malloc and goes with the returned pointer.
char* copyOf(const std::string& text) {
    char* p = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(p, text.data(), text.size() + 1);
    return p;
}

class Lines final : public platform::Log {
  public:
    // Copies the message, because a string_view does not own its text. The level is dropped.
    void write(Level, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

constexpr const char* k_Item = "platewise-store";

}  // namespace

extern "C" {
// Status is -1 for refused, 0 for no item and 1 for found. The length is set only when found, and
// is needed because the text may hold a NUL.
char* pw_store_read(int* status, int* length) {
    if (g_Storage->refused) {
        *status = -1;
        return nullptr;
    }
    const auto it = g_Storage->items.find(k_Item);
    *status = it == g_Storage->items.end() ? 0 : 1;
    if (!*status) return nullptr;
    g_Storage->lastRead = it->second;
    *length = static_cast<int>(it->second.size());
    return copyOf(it->second);
}
// Returns 0 when stored, 1 when full and 2 when refused. A failed write leaves the earlier item as
// it was.
int pw_store_write(const char* text) {
    if (g_Storage->refused) return 2;
    if (g_Storage->full) return 1;
    g_Storage->items[k_Item] = text;
    return 0;
}
// Returns the name under which the copy was kept, or null when it could not be kept.
char* pw_store_keep_aside() {
    if (g_Storage->asideFails) return nullptr;
    g_Storage->items["platewise-store.damaged-1"] = g_Storage->lastRead;
    return copyOf("platewise-store.damaged-1");
}
void pw_show_message(const char* message) {
    g_Storage->messages.emplace_back(message);
}
}

namespace {

class WebPreferencesTest : public ::testing::Test {
  protected:
    // The pointer stays good when a test assigns a new FakeStorage to the member, since the object
    // keeps its address.
    void SetUp() override { g_Storage = &storage; }
    void TearDown() override { g_Storage = nullptr; }
    // Opening a second store on the same fixture stands for loading the page again: only what
    // reached the storage carries over.
    platform::WebPreferences openStore(platform::Language device = platform::Language::English) {
        return platform::WebPreferences(platform::WebPreferences::Backing::BrowserStorage, log, device);
    }
    FakeStorage storage;
    Lines log;
};

TEST_F(WebPreferencesTest, EverySaveWritesTheWholeStoreAsOneItemThatReadsBack) {
    {
        platform::WebPreferences store = openStore();
        store.set("score0", 1234.5f);
        store.set("first", 1.0f);
        store.save();
    }
    // Records come out sorted by name, "first" ahead of "score0" although it was set later, and
    // the last line counts them.
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nscore0\t1234.5\nend 2\n");
    platform::WebPreferences again = openStore();
    EXPECT_FLOAT_EQ(again.get("score0"), 1234.5f);
    EXPECT_TRUE(again.has("first"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebPreferencesTest, ADamagedStoreIsKeptAsideAndWhatCouldBeReadIsKept) {
    // Damaged twice over: "broken" has no tab and value, and the closing count line is missing.
    const std::string damaged = "platewise-store 1\nfirst\t1\nbroken\n";
    storage.items[k_Item] = damaged;
    platform::WebPreferences store = openStore();
    EXPECT_EQ(storage.items.at("platewise-store.damaged-1"), damaged);
    EXPECT_TRUE(store.has("first"));
    // The sound part is written back at once.
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nend 1\n");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("kept aside"), std::string::npos);
}

TEST_F(WebPreferencesTest, ADamagedStoreThatCannotBeKeptAsideIsNeverWrittenOver) {
    // The closing line promises seven records and only one is there. With no copy kept aside, this
    // item is the only evidence left, so a save must not replace it, while the values in memory
    // still change.
    const std::string damaged = "platewise-store 1\nfirst\t1\nend 7\n";
    storage.items[k_Item] = damaged;
    storage.asideFails = true;
    platform::WebPreferences store = openStore();
    store.set("first", 2.0f);
    store.save();
    EXPECT_EQ(storage.items.at(k_Item), damaged);
    EXPECT_FLOAT_EQ(store.get("first"), 2.0f);
}

TEST_F(WebPreferencesTest, ADamagedStoreHoldingANulIsReadAndKeptAsideWhole) {
    using namespace std::string_literals;
    // The s suffix keeps the text beyond the NUL. The record with the NUL in its name is dropped,
    // and the two good ones match the count of 2. A reader that stopped at the NUL would lose
    // highScore0 as well.
    const std::string damaged = "platewise-store 1\nfirst\t1\nbro\0ken\t3\nhighScore0\t500\nend 2\n"s;
    storage.items[k_Item] = damaged;
    platform::WebPreferences store = openStore();
    EXPECT_EQ(storage.items.at("platewise-store.damaged-1"), damaged);
    EXPECT_FLOAT_EQ(store.get("highScore0"), 500.0f);
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nhighScore0\t500\nend 2\n");
    // Every value it counts was read: nothing was lost, and nothing is said.
    EXPECT_TRUE(storage.messages.empty());
}

TEST_F(WebPreferencesTest, ALostRecordIsToldToThePlayerAndThePageKeepsWhatTheDesktopKeeps) {
    using namespace std::string_literals;
    // Four ways to end up with fewer than the three records counted: a NUL inside a value, a
    // letter inside a value, a NUL inside a name, and a missing line. The first literal is split
    // after \0 because "\034" would be read as a single octal escape.
    const std::string damagedTexts[] = {
        "platewise-store 1\nfirst\t1\nhighScore0\t12\0"
        "34\nscore1\t7\nend 3\n"s,
        "platewise-store 1\nfirst\t1\nhighScore0\t12x34\nscore1\t7\nend 3\n",
        "platewise-store 1\nfirst\t1\nhigh\0Score0\t1234\nscore1\t7\nend 3\n"s,
        "platewise-store 1\nfirst\t1\nhighScore0\t1234\nend 3\n",
    };
    for (const std::string& damaged : damagedTexts) {
        SCOPED_TRACE(damaged);
        storage = FakeStorage();
        storage.items[k_Item] = damaged;
        platform::WebPreferences store = openStore();
        ASSERT_EQ(storage.messages.size(), 1u);
        EXPECT_NE(storage.messages[0].find("damaged"), std::string::npos) << storage.messages[0];
        EXPECT_EQ(storage.items.at("platewise-store.damaged-1"), damaged);
        // The desktop's store file of the same bytes keeps the same values.
        testing_support::TempDir dir;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before FilePreferences opens them.
        std::ofstream(dir.path() / "store.txt", std::ios::binary) << damaged;
        Lines fileLog;
        const platform::FilePreferences file(dir.path(), fileLog);
        EXPECT_FALSE(file.damagedCopy().empty());
        EXPECT_EQ(store.values(), file.values());
        EXPECT_TRUE(store.has("first"));
    }
}

TEST_F(WebPreferencesTest, APlayerWhoseRecordsWillNotBeKeptIsToldOnceInTheGamesLanguage) {
    struct Case {
        const char* what;
        const char* stored;
        platform::Language device;
        // The language the message is expected in. A stored "eng" choice outweighs the device's
        // language, which decides only when nothing was chosen.
        bool english;
    };
    const Case cases[] = {
        {"English chosen on a Japanese device", "eng\t1\n", platform::Language::Japanese, true},
        {"Japanese chosen on an English device", "eng\t0\n", platform::Language::English, false},
        {"no choice, a Japanese device", "", platform::Language::Japanese, false},
        {"no choice, another device", "", platform::Language::Other, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage = FakeStorage();
        // The closing count has to match, or the store would count as damaged: 2 with an "eng"
        // record, 1 without.
        storage.items[k_Item] = std::string("platewise-store 1\nfirst\t1\n") + c.stored + "end " +
                                (c.stored[0] ? "2" : "1") + "\n";
        storage.full = true;
        platform::WebPreferences store = openStore(c.device);
        // Three saves fail in a row, yet one message is expected, so the player is not told again
        // at each save.
        for (int i = 0; i < 3; ++i) {
            store.set("highScore0", static_cast<float>(100 + i));
            store.save();
        }
        ASSERT_EQ(storage.messages.size(), 1u);
        // Tells the languages apart without fixing the wording: Japanese text in UTF-8 has bytes
        // of 0x80 and above, plain English has none.
        const bool ascii = std::all_of(storage.messages[0].begin(), storage.messages[0].end(),
                                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        EXPECT_EQ(ascii, c.english) << storage.messages[0];
    }
}

TEST_F(WebPreferencesTest, EveryWayOfLosingRecordsIsToldToThePlayer) {
    struct Case {
        const char* what;
        void (*spoil)(FakeStorage&);
    };
    const Case cases[] = {
        {"storage refused", [](FakeStorage& s) { s.refused = true; }},
        {"a damaged store with no room to keep it aside",
         [](FakeStorage& s) {
             // Lacks the closing count line, which is what makes it damaged.
             s.items[k_Item] = "platewise-store 1\nfirst\t1\n";
             s.asideFails = true;
         }},
        {"a full storage", [](FakeStorage& s) { s.full = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage = FakeStorage();
        c.spoil(storage);
        platform::WebPreferences store = openStore();
        store.set("highScore0", 100.0f);
        store.save();
        EXPECT_EQ(storage.messages.size(), 1u);
    }
}

TEST_F(WebPreferencesTest, RefusedOrFullStorageIsReportedAndTheGameGoesOn) {
    storage.full = true;
    storage.items[k_Item] = "platewise-store 1\nfirst\t1\nend 1\n";
    {
        platform::WebPreferences store = openStore();
        store.set("score0", 10.0f);
        store.save();
        EXPECT_FLOAT_EQ(store.get("score0"), 10.0f);
    }
    // The failed save left the last good item in place, while the new score lived on in memory
    // only.
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nend 1\n");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("full"), std::string::npos);

    // Forgets the message from the full storage, so that the count below is for the refused store
    // alone.
    storage.messages.clear();
    storage.refused = true;
    platform::WebPreferences refused = openStore();
    refused.set("score0", 5.0f);
    refused.save();
    EXPECT_FLOAT_EQ(refused.get("score0"), 5.0f);
    EXPECT_EQ(storage.messages.size(), 1u);
}

TEST_F(WebPreferencesTest, ATestRunNeverTouchesThePlayersStorage) {
    storage.items[k_Item] = "platewise-store 1\nscore0\t99\nend 1\n";
    platform::WebPreferences store(platform::WebPreferences::Backing::MemoryOnly, log,
                                   platform::Language::English);
    // The stored score0 of 99 is not seen: this backing neither reads the player's item nor, as
    // the last check shows, writes it.
    EXPECT_FALSE(store.has("score0"));
    store.set("score0", 1.0f);
    store.save();
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nscore0\t99\nend 1\n");
}

}  // namespace
