#pragma once

/// The missions of an Endless game, one line a mission, in the order of their numbers (the number
/// the store keys `normaClear`N and `normaClearDates`N carry, and the list screen's order):
///
///     MISSION(name, japanese, english, achievedPicture, pictureInset)
///
/// - `name`: the mission's constant is `GameConstants::k_Mission` + name; its check (missions.cpp)
///   achieves it by that constant, at the moment of play that tests it.
/// - `japanese`, `english`: its text on the missions list and on the playing screen's banner.
/// - `achievedPicture`: the catalogue picture (`Tessel::TsImage`) of its achieved mark on the list;
///   the open mark is one picture for all.
/// - `pictureInset`: how far right of its cell's left edge the achieved mark is drawn.
///
/// The count, the state record's mission arrays, the store keys, the texts and the list screen's
/// layout all follow from this list.
// clang-format off
#define PLATEWISE_MISSIONS(MISSION) \
    MISSION(Combo2, "2コンボをする", "Do 2 Combo", Img10_2, 5)                                            \
    MISSION(Eat30, "お寿司を30個消す", "Eat 30 Sushi", Img10_2, 5)                                         \
    MISSION(AddAfter, "あとづけをする", "Do Add-After", Img10_2, 5)                                        \
    MISSION(Eat4AtOnce3Times, "お寿司4個以上同時消しを3回する", "Eat 4 Sushi at once x 3 times", Img10_2, 5)      \
    MISSION(DifferentKindsAtOnce, "違う種類のお寿司を同時に消す", "Eat differnt Sushi at once", Img10_2, 5)       \
    MISSION(Combo2Times3, "2コンボを3回する", "Do 2 Combo x 3 times", Img10_3, 5)                          \
    MISSION(Eat50, "お寿司を50個消す", "Eat 50 Sushi", Img10_3, 5)                                         \
    MISSION(Score2000, "2000点稼ぐ", "Earn 2000 Points", Img10_3, 5)                                   \
    MISSION(ShrimpAndEggAtOnce, "エビと玉子を同時に消す", "Eat Shrimp & Egg at once", Img10_3, 5)              \
    MISSION(OrderIkuraAndUrchin, "イクラとウニを出す", "Order Ikura & Sea Urchin", Img10_3, 5)               \
    MISSION(Combo3, "3コンボをする", "Do 3 Combo", Img10_4, 0)                                            \
    MISSION(CrossOrL3Times, "十字かＬ字に3回消す(あとづけ無効)", "Eat with Cross or L shape", Img10_4, 0)          \
    MISSION(AddAfter3Times, "3回あとづけをする", "Do Add-After x 3 times", Img10_4, 0)                      \
    MISSION(OrderFattyTuna, "大トロを出す", "Order Fatty-Tuna", Img10_4, 0)                               \
    MISSION(EatIkuraAndUrchin, "イクラとウニを消す", "Eat Ikura & Sea Urchin", Img10_4, 0)                   \
    MISSION(Combo4, "4コンボをする", "Do 4 Combo", Img10_5, 5)                                            \
    MISSION(WholeRow3Times, "横一列消しを3回する(あとづけ無効)", "Eat with whole horizontal row", Img10_5, 5)      \
    MISSION(Score5000, "5000点稼ぐ", "Earn 5000 Points", Img10_5, 5)                                   \
    MISSION(Eat6AtOnce3Times, "6個以上同時消しを3回する", "Eat 6 Sushi at once x 3 times", Img10_5, 5)         \
    MISSION(Eat50Shrimps, "エビを50個消す", "Eat 50 Shrimps", Img10_5, 5)                                 \
    MISSION(Combo5, "5コンボをする", "Do 5 Combo", Img10_6, 5)                                            \
    MISSION(Total50Combos, "合計50コンボする", "Do total 50 Combos", Img10_6, 5)                           \
    MISSION(Eat10AtOnce, "10個同時に消す", "Eat 10 Sushi at once", Img10_6, 5)                            \
    MISSION(Level10, "レベル10まで到達する", "Reach level 10", Img10_6, 5)                                   \
    MISSION(IkuraAndUrchinAtOnce, "イクラとウニの同時消し", "Eat Ikura & Sea Urchin at once", Img10_6, 5)      \
    MISSION(Combo5Times3, "5コンボ以上を3回する", "Do 5 Combo x 3 times", Img10_7, 5)                        \
    MISSION(TunaShrimpEggAtOnce, "マグロ エビ 玉子 の同時消し", "Eat Tuna & Shrimp & Egg at once", Img10_7, 5)  \
    MISSION(Eat12AtOnce, "12個以上同時消しをする", "Eat 12 Sushi at once", Img10_7, 5)                        \
    MISSION(Score10000, "10000点稼ぐ", "Earn 10000 Points", Img10_7, 5)                                \
    MISSION(EatFattyTuna, "大トロを消す", "Eat Fatty-Tuna", Img10_7, 5)
// clang-format on
