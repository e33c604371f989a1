// The guide character: one frame of its mood per drawn frame, and the mood changes it makes itself.
#include <gtest/gtest.h>

#include "tests/game/draw_probe.h"

namespace {

using testing_support::DrawList;
using testing_support::Drawn;

// One call of DrawAnimation: the mood, its count and the danger going in, then the pictures drawn
// and the mood and count left behind.
struct MoodCase {
    int face;
    int faceCount;
    int isDanger;
    DrawList expected;
    int faceAfter;
    int faceCountAfter;
};

TEST(GuideCharacter, EachMoodDrawsItsFrameAndMovesOn) {
    const Drawn small46{"img46", 775, 1335}, small47{"img47", 775, 1335};
    // A mood change through danger takes effect in the same frame: NORMAL with danger 2 already
    // draws the first crying picture and leaves count 1, and CRY without danger goes straight back
    // to the idle picture. CRY loops from 299 to 25, so its opening pictures come only once. HAPPY
    // and HAPPY2 end in NORMAL, at counts 0 and 39. VERYHAPPY, OVER and mood 6 stop at their last
    // count and hold that picture. Mood 4 draws nothing but still counts.
    const MoodCase cases[] = {
        {Game::NORMAL, 0, 0, {small47}, Game::NORMAL, 1},
        {Game::NORMAL, 40, 0, {small46}, Game::NORMAL, 41},
        {Game::NORMAL, 280, 0, {small46, {"img48", 775, 1335}}, Game::NORMAL, 281},  // a blink
        {Game::NORMAL, 286, 0, {small46, {"img49", 775, 1335}}, Game::NORMAL, 287},
        {Game::NORMAL, 319, 0, {small47}, Game::NORMAL, 1},  // the idle loop starts again
        {Game::NORMAL, 100, 2, {{"img60", 520, 1335}}, Game::CRY, 1},
        {Game::CRY, 5, 0, {small47}, Game::NORMAL, 1},
        {Game::CRY, 10, 1, {{"img56", 520, 1335}}, Game::CRY, 11},
        {Game::CRY, 25, 1, {{"img59", 520, 1335}}, Game::CRY, 26},
        {Game::CRY, 299, 1, {{"img59", 520, 1335}}, Game::CRY, 25},
        {Game::HAPPY, 0, 0, {{"img50", 775, 1335}}, Game::HAPPY, 1},
        {Game::HAPPY, 25, 0, {{"img52", 775, 1335}}, Game::HAPPY, 26},
        {Game::HAPPY, 59, 0, {{"img50", 775, 1335}}, Game::NORMAL, 0},
        {Game::HAPPY2, 37, 0, {{"img55", 775, 1335}}, Game::HAPPY2, 38},
        {Game::HAPPY2, 60, 0, {{"img50", 775, 1335}}, Game::NORMAL, 39},
        {Game::VERYHAPPY, 14, 0, {{"img64", 775, 1335}}, Game::VERYHAPPY, 15},
        {Game::VERYHAPPY, 40, 0, {{"img66", 775, 1335}}, Game::VERYHAPPY, 40},
        {Game::OVER, 0, 0, {{"img56", 520, 1335}}, Game::OVER, 1},
        {Game::OVER, 22, 0, {{"img61", 520, 1335}}, Game::OVER, 23},
        {Game::OVER, 45, 0, {{"img63", 520, 1335}}, Game::OVER, 45},
        {6, 0, 0, {{"img60", 520, 1335}}, 6, 1},
        {6, 40, 0, {{"img63", 520, 1335}}, 6, 40},
        {4, 0, 0, {}, 4, 1},
    };
    testing_support::HostedGame host;
    host.step();
    Game& g = host.game;
    // Both settings matter: the pictures stand at y 1335 only while playing, and danger changes
    // the mood only in Endless.
    g.gameState = Game::PLAYING;
    g.gameMode = Game::ENDLESS;
    for (const MoodCase& c : cases) {
        // DrawAnimation writes the mood and the count back, so each row has to set all its inputs
        // again.
        g.face = c.face;
        g.faceCount = c.faceCount;
        g.isDanger = c.isDanger;
        EXPECT_EQ(testing_support::drawsDuring(host, [&] { g.DrawAnimation(); }), c.expected)
            << "mood " << c.face << " at " << c.faceCount;
        EXPECT_EQ(g.face, c.faceAfter) << "mood " << c.face << " at " << c.faceCount;
        EXPECT_EQ(g.faceCount, c.faceCountAfter) << "mood " << c.face << " at " << c.faceCount;
    }
}

TEST(GuideCharacter, StandsLowerOffThePlayingScreenAndIgnoresNumbersWithoutAPicture) {
    testing_support::HostedGame host;
    host.step();
    Game& g = host.game;
    g.gameState = Game::TITLE;
    // The numbers 19, 30 and 67 have no picture and must leave no draw, so only two of the five
    // calls show. Both stand at 1485, 150 below their place during play.
    const DrawList list = testing_support::drawsDuring(host, [&] {
        g.DrawCharacter(50);
        g.DrawBigCharacter(60);
        g.DrawCharacter(19);
        g.DrawCharacter(30);
        g.DrawBigCharacter(67);
    });
    EXPECT_EQ(list, (DrawList{{"img50", 775, 1485}, {"img60", 520, 1485}}));
}

TEST(GuideCharacter, DangerOutsideEndlessPlayLeavesTheMoodAlone) {
    testing_support::HostedGame host;
    host.step();
    Game& g = host.game;
    g.gameState = Game::PLAYING;
    g.gameMode = Game::PUZZLE;
    g.face = Game::NORMAL;
    // In Endless a danger of 2 turns NORMAL into CRY, so a mood that stays here is due to the
    // puzzle mode.
    g.isDanger = 3;
    g.DrawAnimation();
    EXPECT_EQ(g.face, Game::NORMAL);
}

}  // namespace
