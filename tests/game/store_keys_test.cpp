/*
 * Checks which strings `isGameKey` accepts as the game's own store keys, and how `key` spells a
 * plain or numbered one. The table pairs the last number accepted with the first refused, as with
 * `highScore4` and `highScore5`.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/store_keys.h"

namespace {

TEST(StoreKeys, OnlyTheCataloguesKeysInTheirRangesAreTheGames) {
    // Both limits follow `k_MissionCount`, so these cases stay on the edge when missions are
    // added.
    const std::string lastMission = std::to_string(GameConstants::k_MissionCount - 1);
    const std::string pastMissions = std::to_string(GameConstants::k_MissionCount);
    struct Case {
        std::string key;
        bool game;
    };
    // A numbered key must be spelled exactly: `highScore01` is refused for its leading zero, and
    // `highScoreDates3` for lacking a part such as `Minute`.
    const Case cases[] = {
        {"first", true},
        {"eng", true},
        {"showDemo", true},
        {"firsts", false},
        {"highScore0", true},
        {"highScore4", true},
        {"highScore5", false},
        {"highScore01", false},
        {"highScore", false},
        {"highScoreDates3Minute", true},
        {"highScoreDates3", false},
        {"highComboDateSecond", true},
        {"highComboDate", false},
        {"highCombo", true},
        {"puzzleClear49", true},
        {"puzzleClear50", false},
        {"normaClear" + lastMission, true},
        {"normaClear" + pastMissions, false},
        {"normaClearDates" + lastMission + "Year", true},
        {"window.width", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store_keys::isGameKey(c.key), c.game) << c.key;
}

TEST(StoreKeys, KeysAreNamedAsTheStoreHasAlwaysHeldThem) {
    using store_keys::StoreKey;
    EXPECT_EQ(store_keys::key(StoreKey::highScore, 3), "highScore3");
    EXPECT_EQ(store_keys::key(StoreKey::normaClearDates, 12), "normaClearDates12");
    EXPECT_EQ(store_keys::key(StoreKey::showDemo), "showDemo");
}

}  // namespace
