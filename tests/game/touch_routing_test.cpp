// How pointer 0's frames become touch situations and reach the screens.
#include <gtest/gtest.h>

#include "tests/game/finger.h"

namespace {

TEST(TouchRouting, SituationFollowsThePreviousAndTheCurrentFrameCount) {
    struct Case {
        int previous, current, situation;
    };
    // An earlier count of 0 or -1 means no touch, so 0 then 1 and -1 then 3 are both a touch going
    // down. Two counts above 0 are a touch going on, and a drop from 5 to 0 is a lift.
    const Case
        cases[] =
            {
                {0, 0, Game::NOT_TOUCHED}, {0, 1, Game::TOUCHED},  {-1, 3, Game::TOUCHED},
                {1, 2, Game::TOUCHING},    {4, 5, Game::TOUCHING}, {5, 0, Game::RELEASED},
                {5, 1, Game::TOUCHING},  // a new touch in the frame after a lift is not seen going down
            };
    testing_support::HostedGame host;
    for (const Case& c : cases) {
        host.game.existingPointerFrameCount = c.previous;
        EXPECT_EQ(host.game.GetTouchSituation(c.current), c.situation) << c.previous << " then " << c.current;
    }
}

TEST(TouchRouting, TheTouchDownPointStaysAndTheLaterPointsFollowTheFinger) {
    testing_support::HostedGame host;
    testing_support::Finger finger(host);
    Game& g = host.game;
    finger.idle(2);
    finger.down(500, 700);
    finger.move(510, 720);
    finger.up(530, 760);
    // The two idle frames add nothing, and down, move and up add one each, so the frame of the
    // lift still counts as touched; the idle frame after it brings the count back to 0.
    EXPECT_EQ(g.existingPointerFrameCount, 3);
    EXPECT_EQ(std::pair(g.touchedPointX, g.touchedPointY), std::pair(500, 700));
    EXPECT_EQ(std::pair(g.touchingPointX, g.touchingPointY), std::pair(530, 760));
    finger.idle();
    EXPECT_EQ(g.existingPointerFrameCount, 0);
}

TEST(TouchRouting, TheListScreensReturnButtonDisarmsWhenTheFingerSlidesOff) {
    for (int screen : {Game::NORMA, Game::RECORD}) {
        SCOPED_TRACE(screen);
        testing_support::HostedGame host;
        testing_support::Finger finger(host);
        Game& g = host.game;
        g.gameState = screen;
        g.isTouchingReturnBotton = true;
        finger.down(140, 1780);
        finger.move(78, 1721);  // the box's top-left corner
        EXPECT_TRUE(g.isTouchingReturnBotton);
        finger.move(203, 1845);  // its bottom-right corner
        EXPECT_TRUE(g.isTouchingReturnBotton);
        // x is still inside, but y 1720 is one above the box's first row at 1721. The corners
        // tried before show that the edges themselves belong to the box.
        finger.move(140, 1720);
        EXPECT_FALSE(g.isTouchingReturnBotton);
    }
}

}  // namespace
