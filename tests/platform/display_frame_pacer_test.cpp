#include "platform/time/display_frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// How many game frames a second of display frames at `hz` gives, with each display frame
// `jitter` milliseconds early or late in turn.
int gameFramesInOneSecond(double hz, double jitter) {
    platform::DisplayFramePacer pacer;
    int frames = 0;
    const double interval = 1000.0 / hz;
    for (int i = 0; i < static_cast<int>(hz); ++i) {
        const double now = 1000.0 + i * interval + (i % 2 ? jitter : -jitter);
        if (pacer.due(now)) ++frames;
    }
    return frames;
}

TEST(DisplayFramePacer, RunsSixtyGameFramesASecondAtAnyDisplayRate) {
    struct Case {
        double hz;
        double jitter;
        int low;
        int high;
    };
    const std::vector<Case> cases = {
        {60.0, 0.0, 60, 60}, {60.0, 1.5, 60, 60},  {120.0, 0.0, 60, 60}, {120.0, 1.0, 59, 61},
        {90.0, 0.0, 59, 61}, {144.0, 0.5, 59, 61}, {30.0, 0.0, 30, 30},
    };
    for (const Case& c : cases) {
        const int frames = gameFramesInOneSecond(c.hz, c.jitter);
        EXPECT_GE(frames, c.low) << c.hz << " Hz";
        EXPECT_LE(frames, c.high) << c.hz << " Hz";
    }
}

TEST(DisplayFramePacer, OnEveryOtherFrameAt120HzAndNoCatchingUpAfterAStall) {
    platform::DisplayFramePacer pacer;
    std::vector<bool> due;
    for (int i = 0; i < 6; ++i)
        due.push_back(pacer.due(i * 1000.0 / 120.0));
    EXPECT_EQ(due, (std::vector<bool>{true, false, true, false, true, false}));

    // Half a second without display frames gives one frame, then the usual pace.
    EXPECT_TRUE(pacer.due(500.0));
    EXPECT_FALSE(pacer.due(500.0 + 1000.0 / 120.0));
    EXPECT_TRUE(pacer.due(500.0 + 2000.0 / 120.0));

    // After a restart (the page shown again) the first display frame runs a frame.
    pacer.restart();
    EXPECT_TRUE(pacer.due(9000.0));
}

}  // namespace
