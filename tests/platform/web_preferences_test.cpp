#include "platform/web/web_preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/web_bridge.h"

namespace {

// The browser's storage as the page's functions see it, for one test at a time.
struct FakeStorage {
    std::map<std::string, std::string> items;
    bool refused = false;
    bool full = false;
    bool asideFails = false;
    std::vector<std::string> messages;
};
FakeStorage* g_Storage = nullptr;

char* copyOf(const std::string& text) {
    char* p = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

class Lines final : public platform::Log {
  public:
    void write(Level, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

constexpr const char* k_Item = "platewise-store";

}  // namespace

extern "C" {
char* pw_store_read(int* status) {
    if (g_Storage->refused) {
        *status = -1;
        return nullptr;
    }
    const auto it = g_Storage->items.find(k_Item);
    *status = it == g_Storage->items.end() ? 0 : 1;
    return *status ? copyOf(it->second) : nullptr;
}
int pw_store_write(const char* text) {
    if (g_Storage->refused) return 2;
    if (g_Storage->full) return 1;
    g_Storage->items[k_Item] = text;
    return 0;
}
char* pw_store_keep_aside(const char* text) {
    if (g_Storage->asideFails) return nullptr;
    g_Storage->items["platewise-store.damaged-1"] = text;
    return copyOf("platewise-store.damaged-1");
}
void pw_show_message(const char* message) {
    g_Storage->messages.emplace_back(message);
}
}

namespace {

class WebPreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override { g_Storage = &storage; }
    void TearDown() override { g_Storage = nullptr; }
    FakeStorage storage;
    Lines log;
};

TEST_F(WebPreferencesTest, EverySaveWritesTheWholeStoreAsOneItemThatReadsBack) {
    {
        platform::WebPreferences store(platform::WebPreferences::Backing::BrowserStorage, log);
        store.set("score0", 1234.5f);
        store.set("first", 1.0f);
        store.save();
    }
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nscore0\t1234.5\nend 2\n");
    platform::WebPreferences again(platform::WebPreferences::Backing::BrowserStorage, log);
    EXPECT_FLOAT_EQ(again.get("score0"), 1234.5f);
    EXPECT_TRUE(again.has("first"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebPreferencesTest, ADamagedStoreIsKeptAsideAndWhatCouldBeReadIsKept) {
    const std::string damaged = "platewise-store 1\nfirst\t1\nbroken\n";
    storage.items[k_Item] = damaged;
    platform::WebPreferences store(platform::WebPreferences::Backing::BrowserStorage, log);
    EXPECT_EQ(storage.items.at("platewise-store.damaged-1"), damaged);
    EXPECT_TRUE(store.has("first"));
    // The sound part is written back at once.
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nend 1\n");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("kept aside"), std::string::npos);
}

TEST_F(WebPreferencesTest, ADamagedStoreThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string damaged = "platewise-store 1\nfirst\t1\nend 7\n";
    storage.items[k_Item] = damaged;
    storage.asideFails = true;
    platform::WebPreferences store(platform::WebPreferences::Backing::BrowserStorage, log);
    store.set("first", 2.0f);
    store.save();
    EXPECT_EQ(storage.items.at(k_Item), damaged);
    EXPECT_FLOAT_EQ(store.get("first"), 2.0f);
}

TEST_F(WebPreferencesTest, RefusedOrFullStorageIsReportedAndTheGameGoesOn) {
    storage.full = true;
    storage.items[k_Item] = "platewise-store 1\nfirst\t1\nend 1\n";
    {
        platform::WebPreferences store(platform::WebPreferences::Backing::BrowserStorage, log);
        store.set("score0", 10.0f);
        store.save();
        EXPECT_FLOAT_EQ(store.get("score0"), 10.0f);
    }
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nfirst\t1\nend 1\n");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("full"), std::string::npos);

    storage.refused = true;
    platform::WebPreferences refused(platform::WebPreferences::Backing::BrowserStorage, log);
    refused.set("score0", 5.0f);
    refused.save();
    EXPECT_FLOAT_EQ(refused.get("score0"), 5.0f);
    EXPECT_EQ(storage.messages.size(), 1u);
}

TEST_F(WebPreferencesTest, ATestRunNeverTouchesThePlayersStorage) {
    storage.items[k_Item] = "platewise-store 1\nscore0\t99\nend 1\n";
    platform::WebPreferences store(platform::WebPreferences::Backing::MemoryOnly, log);
    EXPECT_FALSE(store.has("score0"));
    store.set("score0", 1.0f);
    store.save();
    EXPECT_EQ(storage.items.at(k_Item), "platewise-store 1\nscore0\t99\nend 1\n");
}

}  // namespace
