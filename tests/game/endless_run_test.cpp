#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/game/hosted_game.h"

namespace {

struct EndlessRun {
    std::vector<std::size_t> frameStates;  // the serialised state of each frame, hashed
    int framesToGameOver = 0;
    int highestRowCreated = 0;
    bool chained = false;
    int finishCount = 0;
};

// An Endless game as the title starts it, with the guide already declined, and no input at all.
EndlessRun playUntouched() {
    auto host = std::make_unique<testing_support::HostedGame>();
    Game& g = host->game;
    g.showDemo = 2;
    g.InitState(1);
    g.SetLevel();
    EndlessRun run;
    for (int frame = 0; frame < 20000 && g.playState != Game::GAMEOVER; ++frame) {
        host->step();
        run.frameStates.push_back(std::hash<std::string>()(host->serialisedState()));
        run.chained = run.chained || g.eraseFlag == 0 || g.erasePanels != 0;
        ++run.framesToGameOver;
    }
    host->step(100);
    run.finishCount = g.finishCount;
    return run;
}

TEST(EndlessRunTest, AnUntouchedGameRisesChainsNothingAndEndsTheSameWayTwice) {
    const EndlessRun first = playUntouched();
    // 30 frames of opening, whose last frame already counts towards the first rise; then one row
    // every 150 units at 5 frames a unit until seven rows are full, seen by the next danger step.
    EXPECT_EQ(first.framesToGameOver, 30 + 6 * 150 * 5);
    EXPECT_FALSE(first.chained);
    EXPECT_EQ(first.finishCount, 70);

    const EndlessRun second = playUntouched();
    ASSERT_EQ(second.frameStates.size(), first.frameStates.size());
    for (std::size_t n = 0; n < first.frameStates.size(); ++n) {
        ASSERT_EQ(second.frameStates[n], first.frameStates[n]) << "frame " << n + 1 << " differs";
    }
}

}  // namespace
