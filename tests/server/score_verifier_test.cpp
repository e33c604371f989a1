// The verifier on its own, with a day whose stage is a built-in one: a stage's verdict, the moves
// and frames it took, and the games that are not the day's stage.
#include "server/score_verifier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/replay_link.h"
#include "game/content/stage.h"

namespace {

class BuiltInStageDay final : public server::DayGames {
  public:
    explicit BuiltInStageDay(int stage) {
        Stage stages;
        const Stage::Table& table = stages.GetStageData(stage);
        std::copy(std::begin(table), std::end(table), m_Table.begin());
    }
    std::optional<PuzzleTable> stageOf(int, int, int) const override { return m_Table; }

  private:
    PuzzleTable m_Table{};
};

std::string fileText(const std::string& name) {
    std::ifstream in(std::string(PLATEWISE_SOURCE_DIR) + "/tests/replays/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr const char* k_StageTwoFailed =
    "screen 1080 1920\nclock 2026-12-22T12:00:00\nlang ja\nstore first 1\n"
    "20 down 300 820\n22 up 300 820\n50 down 310 1530\n52 up 310 1530\n70 down 140 140\n72 up 140 140\n"
    "90 down 465 935\n92 up 465 935\n100 down 615 785\n102 up 615 785\n";

TEST(ScoreVerifier, TakesOnlyTheDaysStageClearedAndCountsItsMovesAndFrames) {
    struct Case {
        const char* what;
        std::string replay;
        server::DayKind kind;
        int dayStage;
        int status;
        const char* reason;
        int moves;
    };
    const std::string stageOneCleared = fileText("puzzle_stages.txt");
    const Case cases[] = {
        {"stage 1 cleared in its one move", stageOneCleared, server::DayKind::Stage, 1, 200, "", 1},
        {"stage 1 when the day's is stage 2", stageOneCleared, server::DayKind::Stage, 2, 422,
         "another stage", 0},
        {"stage 2 failed", k_StageTwoFailed, server::DayKind::Stage, 2, 422, "does not clear", 0},
        {"a stage sent as Endless", stageOneCleared, server::DayKind::Endless, 1, 422, "not an Endless game",
         0},
        {"an Endless game sent as a stage", fileText("endless_autoplay.txt"), server::DayKind::Stage, 1, 422,
         "not a stage", 0},
    };
    for (const Case& c : cases) {
        const BuiltInStageDay day(c.dayStage);
        const server::Verdict v = server::verifyDayGame("2026-12-22", c.kind, app::replayLinkData(c.replay),
                                                        day, server::VerifierLimits{});
        EXPECT_EQ(v.status, c.status) << c.what << ": " << v.reason;
        EXPECT_NE(v.reason.find(c.reason), std::string::npos) << c.what << ": " << v.reason;
        if (c.status != 200) continue;
        EXPECT_EQ(v.moves, c.moves) << c.what;
        // The play button at frame 50 opens the stage; the clear's verdict comes once it has settled.
        EXPECT_GT(v.frames, 30) << c.what;
        EXPECT_LT(v.frames, 300) << c.what;
        EXPECT_EQ(v.id.size(), 32u);
    }
}

}  // namespace
