// The verifier on its own: which replays are the day's stage, and the moves and frames that
// cleared it.
#include "server/score_verifier.h"

#include <gtest/gtest.h>

#include "app/replay/replay_link.h"
#include "tests/server/day_replays.h"

namespace {

using board_test::k_Day;

TEST(ScoreVerifier, TakesOnlyTheDaysStageClearedAndCountsItsMovesAndFrames) {
    struct Case {
        const char* what;
        std::string replay;
        server::DayKind kind;
        int status;
        const char* reason;
    };
    const std::string dayStage = board_test::dayStageReplay(k_Day);
    const Case cases[] = {
        {"the day's stage cleared", dayStage, server::DayKind::Stage, 200, ""},
        {"the stage of the day before, from the day picker", board_test::dayStageReplay(k_Day, 1),
         server::DayKind::Stage, 422, "another day"},
        {"a built-in stage cleared",
         board_test::withClock(board_test::testFile("replays/puzzle_stages.txt"),
                               std::string(k_Day) + "T12:00:00"),
         server::DayKind::Stage, 422, "built-in stage"},
        {"the day's stage sent as Endless", dayStage, server::DayKind::Endless, 422, "not an Endless game"},
        {"the day's Endless sent as a stage", board_test::dayEndless(), server::DayKind::Stage, 422,
         "not a stage"},
        {"the day's stage with its last swap left out", board_test::cutAfter(dayStage, 250),
         server::DayKind::Stage, 422, "does not end within"},
    };
    const std::unique_ptr<server::DayGames> games = server::gameDayGames();
    server::VerifierLimits limits;
    limits.maxFrames = 8000;
    for (const Case& c : cases) {
        const server::Verdict v =
            server::verifyDayGame(k_Day, c.kind, app::replayLinkData(c.replay), *games, limits);
        EXPECT_EQ(v.status, c.status) << c.what << ": " << v.reason;
        EXPECT_NE(v.reason.find(c.reason), std::string::npos) << c.what << ": " << v.reason;
        if (c.status != 200) continue;
        // 2027-01-04 is a Monday: its stage needs one swap.
        EXPECT_EQ(v.moves, 1) << c.what;
        // Play is pressed at frame 200, the swap made at 310; the verdict comes once the board settles.
        EXPECT_GT(v.frames, 110) << c.what;
        EXPECT_LT(v.frames, 400) << c.what;
        EXPECT_EQ(v.id.size(), 32u);
    }
}

}  // namespace
