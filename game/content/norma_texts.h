/*
 * Holds the mission texts as two parallel tables of string literals, one for each language, so
 * that one mission number picks the same mission in both. The goals stand here only as words, so a
 * goal that changes has to be reworded in both tables.
 */
#pragma once

#include <array>

/// The thirty missions' texts, as the missions list and the playing screen's banner show them,
/// indexed by mission number.
namespace NormaTexts {

// Sizes both tables: a 31st text does not compile, while a text left out would leave a null
// pointer at the end.
inline constexpr int k_Count = 30;

// Numbers start at 0: entry 7 is the mission of 2000 points here and in k_English.
inline constexpr std::array<const char*, k_Count> k_Japanese{
    "2コンボをする",
    "お寿司を30個消す",
    "あとづけをする",
    "お寿司4個以上同時消しを3回する",
    "違う種類のお寿司を同時に消す",
    "2コンボを3回する",
    "お寿司を50個消す",
    "2000点稼ぐ",
    "エビと玉子を同時に消す",
    "イクラとウニを出す",
    "3コンボをする",
    "十字かＬ字に3回消す(あとづけ無効)",
    "3回あとづけをする",
    "大トロを出す",
    "イクラとウニを消す",
    "4コンボをする",
    "横一列消しを3回する(あとづけ無効)",
    "5000点稼ぐ",
    "6個以上同時消しを3回する",
    "エビを50個消す",
    "5コンボをする",
    "合計50コンボする",
    "10個同時に消す",
    "レベル10まで到達する",
    "イクラとウニの同時消し",
    "5コンボ以上を3回する",
    "マグロ エビ 玉子 の同時消し",
    "12個以上同時消しをする",
    "10000点稼ぐ",
    "大トロを消す",
};

// Keeps the order of k_Japanese. Nothing compares the two, so a text moved in one table must be
// moved in the other.
inline constexpr std::array<const char*, k_Count> k_English{
    "Do 2 Combo",
    "Eat 30 Sushi",
    "Do Add-After",
    "Eat 4 Sushi at once x 3 times",
    "Eat differnt Sushi at once",
    "Do 2 Combo x 3 times",
    "Eat 50 Sushi",
    "Earn 2000 Points",
    "Eat Shrimp & Egg at once",
    "Order Ikura & Sea Urchin",
    "Do 3 Combo",
    "Eat with Cross or L shape",
    "Do Add-After x 3 times",
    "Order Fatty-Tuna",
    "Eat Ikura & Sea Urchin",
    "Do 4 Combo",
    "Eat with whole horizontal row",
    "Earn 5000 Points",
    "Eat 6 Sushi at once x 3 times",
    "Eat 50 Shrimps",
    "Do 5 Combo",
    "Do total 50 Combos",
    "Eat 10 Sushi at once",
    "Reach level 10",
    "Eat Ikura & Sea Urchin at once",
    "Do 5 Combo x 3 times",
    "Eat Tuna & Shrimp & Egg at once",
    "Eat 12 Sushi at once",
    "Earn 10000 Points",
    "Eat Fatty-Tuna",
};

}  // namespace NormaTexts
