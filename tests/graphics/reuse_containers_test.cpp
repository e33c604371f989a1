/*
 * Exercises the pool and the keyed cache that hand back old values instead of making new ones,
 * then the graphics engine that services them on each update. Release does not clear a value, so
 * the tests write a text through the returned reference and later read it to tell which object
 * came back. A cache entry lives for a number of DecrementLife calls, and being used spares it one
 * of them. Values go back to the pool in a fixed order, which the reuse checks rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/behaviour_base.h"
#include "framework/dict_with_life.h"
#include "framework/object_pool.h"
#include "framework/text_gen_key.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::DictWithLife;
using Tessel::ObjectPool;

TEST(ReuseContainers, EmptyContainersIgnoreServicing) {
    DictWithLife<int, std::string> dict(4, 0);
    dict.DecrementLife();
    dict.ReleaseAll();
    EXPECT_EQ(dict.AliveCount(), 0u);
    EXPECT_EQ(dict.PooledCount(), 0u);
    ObjectPool<std::string> pool(4, 0);
    pool.ReleaseAll();
    EXPECT_EQ(pool.PooledCount(), 0u);
}

TEST(ReuseContainers, ASmallCapacityGrowsToTheInitialSize) {
    // Capacity comes first, then the number of values pooled at once: 2 is below 5, so the
    // capacity rises to 5 and five values wait.
    ObjectPool<std::string> pool(2, 5);
    EXPECT_EQ(pool.Capacity(), 5);
    EXPECT_EQ(pool.PooledCount(), 5u);
    DictWithLife<int, std::string> dict(2, 5);
    EXPECT_EQ(dict.Capacity(), 5u);
    EXPECT_EQ(dict.PooledCount(), 5u);
}

TEST(ReuseContainers, PoolLendsAndTakesEverythingBack) {
    ObjectPool<std::string> pool(2, 1);
    // This takes the one value pooled at construction, so the pool is empty for the next call.
    pool.Lend() = "first";
    pool.Lend() = "second";  // more than were pooled: a new one is made
    EXPECT_EQ(pool.LentCount(), 2u);
    EXPECT_EQ(pool.PooledCount(), 0u);
    pool.ReleaseAll();
    EXPECT_EQ(pool.LentCount(), 0u);
    EXPECT_EQ(pool.PooledCount(), 2u);
    EXPECT_EQ(pool.Lend(), "first");  // reused, oldest first
}

TEST(ReuseContainers, UnusedEntriesDieAfterTheirLifeAndUsedOnesKeepIt) {
    DictWithLife<std::string, std::string> dict(8, 0);
    dict.Add("idle", 1) = "idle value";
    dict.Add("used", 1) = "used value";
    dict.Add("long", 3) = "long value";

    // The mark of use covers one DecrementLife only; without another Use the entry ages like the
    // rest.
    ASSERT_NE(dict.Use("used"), nullptr);
    dict.DecrementLife();
    EXPECT_FALSE(dict.Alive("idle"));  // life 1, unused: gone
    EXPECT_TRUE(dict.Alive("used"));
    EXPECT_EQ(dict.Life("used"), 1);  // used: kept its life
    EXPECT_EQ(dict.Life("long"), 2);
    EXPECT_EQ(dict.PooledCount(), 1u);

    // "used" goes from 1 to 0 in the first call, "long" from 2 through 1 to 0 in the second. Both
    // join the pool behind "idle".
    dict.DecrementLife();
    dict.DecrementLife();
    EXPECT_FALSE(dict.Alive("used"));
    EXPECT_FALSE(dict.Alive("long"));
    EXPECT_EQ(dict.AliveCount(), 0u);
    EXPECT_EQ(dict.PooledCount(), 3u);

    // A dead entry's value is reused for the next key.
    EXPECT_EQ(dict.Add("next", 2), "idle value");
}

TEST(ReuseContainers, ReleaseAllPoolsEveryValueInTheOrderAdded) {
    DictWithLife<int, std::string> dict(2, 0);
    dict.Add(7, 5) = "seven";
    dict.Add(3, 5) = "three";
    dict.Use(7);
    dict.ReleaseAll();
    EXPECT_EQ(dict.AliveCount(), 0u);
    EXPECT_EQ(dict.Add(1, 1), "seven");
    EXPECT_EQ(dict.Add(2, 1), "three");
    // The mark of use went too: nothing keeps key 7's old life.
    dict.DecrementLife();
    EXPECT_EQ(dict.AliveCount(), 0u);
}

TEST(ReuseContainers, TextKeysCompareEveryField) {
    Tessel::TextGenKey a{Tessel::k_ColorBlack, nullptr, 25, std::string("score"), 0};
    Tessel::TextGenKey b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // A key without a string differs from one with a string, so the optional itself takes part in
    // the comparison.
    b.Str = std::nullopt;
    EXPECT_NE(a, b);
    b = a;
    b.FontSize = 26;
    EXPECT_NE(a, b);
    b = a;
    b.Color = Tessel::k_ColorWhite;
    EXPECT_NE(a, b);
}

TEST(ReuseContainers, TheGraphicsEngineServicesItsCachesEveryFrame) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    game.Enable();
    auto& graphics = game.Proxy().Context().Graphics();
    const Tessel::TextGenKey key{Tessel::k_ColorBlack, nullptr, 25, std::string("hi"), 0};
    graphics.TextMesh().Add(key, 2);
    graphics.MeshPool().Lend();

    // One update takes the lent mesh back and lowers the key's life from 2 to 1; the second brings
    // it to 0.
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(graphics.MeshPool().LentCount(), 0u);
    EXPECT_EQ(graphics.TextMesh().Life(key), 1);
    game.Loop().ResumeAtNextUpdate();
    EXPECT_FALSE(graphics.TextMesh().Alive(key));

    // A life of 9 with no update in between leaves the rebuild as the only reason for the entry to
    // go.
    graphics.TextGenerator().Add(key, 9);
    graphics.OnFontTextureRebuild();
    EXPECT_EQ(graphics.TextGenerator().AliveCount(), 0u);
}
